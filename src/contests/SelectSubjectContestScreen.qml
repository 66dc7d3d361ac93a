import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets

// The phone contest subject choice: the student's subjects and the start of the
// contest. The rules (start gate, loading, failures) are the backend's.
Page {
    id: page
    objectName: "SelectSubjectContestScreen"

    property string contestId
    property ContestStartState backend: ContestStartState {
        layout: ContestStartState.Phone
    }

    Component.onCompleted: {
        backend.contestId = contestId
        backend.open()
    }
    Component.onDestruction: backend.cancel()
    // A popped screen may live on for a moment: nothing it started may navigate after that.
    StackView.onRemoved: backend.cancel()

    Connections {
        target: page.backend
        function onAlreadyPlayed(message) { Utility.toastMessage(page, "", message) }
        function onTooFewSubjects(message) { Utility.toastMessage(page, "", message) }
        // The message stays open over the hub until its "Ok".
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
        function onGameReady(screen, properties) { Navigator.replaceTop(screen, properties) }
    }

    background: Image {
        source: "qrc:/assets/images/login_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    MyAppbar {
        id: appbar
        title: "Select Subjects"
        width: page.width
    }

    Flickable {
        anchors.top: appbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: Math.max(height, column.implicitHeight + 40)
        clip: true

        Column {
            id: column
            width: parent.width - 40
            x: 20
            y: Math.max(20, (parent.height - implicitHeight) / 2)
            spacing: 30

            Text {
                objectName: "noSubjectText"
                font.family: "Inter"
                visible: !page.backend.subjectsLoaded
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No Subject Selected"
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
            }

            Grid {
                id: grid
                objectName: "subjectGrid"
                visible: page.backend.subjectsLoaded
                columns: 3
                spacing: 12
                readonly property real tile: (column.width - 2 * spacing) / 3
                Repeater {
                    model: page.backend.subjects
                    delegate: Item {
                        required property int index
                        objectName: "subjectTile_" + index
                        width: grid.tile
                        height: grid.tile
                        Rectangle {
                            x: 1; y: 3
                            width: parent.width; height: parent.height
                            radius: 15
                            color: "#40000000"
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 15
                            color: "white"
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 12
                                spacing: 6
                                Image {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 25; height: 25
                                    source: "qrc:/assets/images/naira.png"
                                    fillMode: Image.PreserveAspectFit
                                }
                                Text {
                                    objectName: "subjectName"
                                    font.family: "Inter"
                                    width: parent.width
                                    text: page.backend.subjectText(index)
                                    textFormat: Text.PlainText
                                    color: "black"
                                    height: grid.tile / 2
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                    fontSizeMode: Text.Fit
                                    // small enough for a long word of a narrow tile
                                    minimumPixelSize: 9
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }

            ContestStartButton {
                width: column.width
                backend: page.backend
                onBackRequested: Navigator.pop()
            }
        }
    }
}
