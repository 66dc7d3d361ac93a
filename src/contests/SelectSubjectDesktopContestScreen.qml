import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The Windows contest subject choice: title bar, and a card with the header
// "Educational Contest", the student's subjects and the start of the contest.
Page {
    id: page
    objectName: "SelectSubjectDesktopContestScreen"

    property string contestId
    property int hoveredIndex: -1
    property ContestStartState backend: ContestStartState {
        layout: ContestStartState.Windows
    }

    Component.onCompleted: {
        DesktopWindow.restore()
        WindowSizeService.checkWindosw()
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
        function onSelectSubjectsRequested() { Navigator.push("SelectSubjects") }
        // The message stays open over the hub until its "Ok".
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
        function onGameReady(screen, properties) { Navigator.replaceTop(screen, properties) }
    }

    background: Rectangle { color: "#E0EFFF" }

    GameTitleBar {
        id: titleBar
        width: page.width
    }

    Rectangle {
        id: card
        objectName: "subjectCard"
        width: page.width / 1.4
        height: page.height / 1.4
        anchors.horizontalCenter: parent.horizontalCenter
        y: titleBar.height + Math.max(0, (page.height - titleBar.height - height) / 2)
        radius: 40
        color: "white"
        clip: true

        Item {
            id: header
            width: parent.width
            height: 100
            ContestRoundedPicture {
                anchors.fill: parent
                radius: 40
                source: "qrc:/assets/images/login_bg.png"
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                IconButton {
                    objectName: "headerBack"
                    text: "Back"
                    iconName: "arrow_back"
                    iconSize: 30
                    background: Item {}
                    onClicked: Navigator.pop()
                }
                Text {
                    font.family: "Inter"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Educational Contest"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 24
                    font.bold: true
                }
                IconButton {
                    objectName: "headerHome"
                    text: "Contests"
                    iconName: "home"
                    iconSize: 30
                    background: Item {}
                    onClicked: Navigator.pop()
                }
            }
        }

        Flickable {
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 30
            contentHeight: Math.max(height, body.implicitHeight)
            clip: true

            Column {
                id: body
                width: parent.width
                y: Math.max(0, (parent.height - implicitHeight) / 2)
                spacing: 30

                Text {
                    objectName: "noSubjectText"
                    font.family: "Inter"
                    visible: !page.backend.subjectsLoaded
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "No Subject Selected"
                    textFormat: Text.PlainText
                    color: "#0F5A56"
                    font.pixelSize: 16
                }

                Grid {
                    id: grid
                    objectName: "subjectGrid"
                    visible: page.backend.subjectsLoaded
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Ten tiles a row where they fit at a readable size; fewer on a narrow window.
                    readonly property int fitting: Math.max(1, Math.floor((body.width + columnSpacing) / (104 + columnSpacing)))
                    columns: Math.min(10, fitting)
                    columnSpacing: 10
                    rowSpacing: 10
                    readonly property real tile: Math.min(110, (body.width - (columns - 1) * columnSpacing) / columns)
                    // One line of a tile's name, in the names' font: each tile keeps two.
                    readonly property real nameLine: nameMetrics.lineSpacing
                    FontMetrics {
                        id: nameMetrics
                        font.family: "Inter"
                        font.pixelSize: AppTheme.bodySize
                        font.bold: true
                    }
                    Repeater {
                        model: page.backend.subjects
                        delegate: Item {
                            id: tile
                            required property int index
                            objectName: "subjectTile_" + index
                            width: grid.tile
                            height: grid.tile
                            Rectangle {
                                x: 1; y: 3
                                width: parent.width; height: parent.height
                                radius: 15
                                color: "#33000000"
                            }
                            // The hovered tile lets half of the card through; its sign and
                            // name turn dark to stay readable on the paler tile.
                            readonly property bool hovered: page.hoveredIndex === tile.index
                            readonly property color ink: hovered ? "#062E2B" : "white"
                            Rectangle {
                                anchors.fill: parent
                                radius: 15
                                color: tile.hovered ? Qt.rgba(0x0F / 255, 0x5A / 255, 0x56 / 255, 0.5) : "#0F5A56"
                                // The trophy above two lines kept for the name, the
                                // block centred in the tile: the icon stands at one
                                // height in every tile, the name from just under it,
                                // whether it takes one line or two.
                                Column {
                                    objectName: "subjectBlock"
                                    anchors.centerIn: parent
                                    width: parent.width - 8
                                    spacing: 4
                                    TintedImage {
                                        objectName: "subjectIcon"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 20; height: 20
                                        asset: "assets/images/ic_trophy.png"
                                        color: tile.ink
                                    }
                                    Text {
                                        objectName: "subjectName"
                                        font.family: "Inter"
                                        width: parent.width
                                        text: page.backend.subjectText(tile.index)
                                        textFormat: Text.PlainText
                                        color: tile.ink
                                        height: 2 * grid.nameLine
                                        font.pixelSize: AppTheme.bodySize
                                        font.bold: true
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignTop
                                        wrapMode: Text.WordWrap
                                        fontSizeMode: Text.Fit
                                        minimumPixelSize: AppTheme.captionSize
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: page.hoveredIndex = tile.index
                            }
                        }
                    }
                }

                ContestStartButton {
                    width: Math.min(body.width, 420)
                    anchors.horizontalCenter: parent.horizontalCenter
                    backend: page.backend
                    onBackRequested: Navigator.pop()
                }
            }
        }
    }
}
