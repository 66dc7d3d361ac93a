import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// The subject choice: the subjects of the student's class as chips, the chosen entries
// below them and "Register Subjects", which saves exactly five and gives way to the hub.
Page {
    id: page
    objectName: "SelectSubjects"
    title: "Nigeria Schools Quillmere 2023"

    readonly property alias choice: subjectsState

    SelectSubjectsState { id: subjectsState }

    AccountWindowState {
        id: windowState
        keepMinimumSize: true
        window: page.Window.window
    }

    background: Image {
        source: "qrc:/assets/images/login_bg_white.png"
        fillMode: Image.PreserveAspectCrop
        // A white wash keeps the picture's dot pattern from showing behind the texts.
        Rectangle { anchors.fill: parent; color: "white"; opacity: 0.92 }
    }

    // The page's column: as wide as its chips need on a wide window, centred.
    readonly property real columnWidth: Math.min(width - 2 * AppTheme.pageMargin, 880)
    readonly property bool firstPage: page.StackView.view ? page.StackView.index === 0 : true

    Flickable {
        id: pageScroll
        anchors.fill: parent
        anchors.topMargin: AppTheme.pageMargin
        anchors.bottomMargin: AppTheme.pageMargin
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: column
            x: (pageScroll.width - width) / 2
            width: page.columnWidth

            Item { width: 1; height: page.height * 0.03 }

            // The prompt, with a way back to the screen that opened this one when it was
            // pushed (the contest subject choice); opened in place of the splash or the
            // sign-in, the way back is the sign-in, and the student is signed out on the
            // way (a student left signed in would come back here at the next start).
            Row {
                width: parent.width
                spacing: 8
                IconButton {
                    id: subjectsBack
                    objectName: "subjectsBack"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "arrow_back"
                    iconColor: "#0F5A56"
                    iconSize: 28
                    text: page.firstPage ? "Back to the sign-in" : "Back"
                    onClicked: page.firstPage ? StudentSession.signOutToLogin() : Navigator.pop()
                }
                Text {
                    objectName: "subjectsPrompt"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - subjectsBack.width - parent.spacing
                    text: "Select your Subjects below"
                    textFormat: Text.PlainText
                    color: "black"
                    font.bold: true
                    font.pixelSize: AppTheme.subtitleSize
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }

            Item { width: 1; height: 20 }

            Rectangle {
                id: chipBox
                objectName: "chipBox"
                width: parent.width
                height: page.height / 4
                border.color: "grey"
                border.width: 2
                radius: 5
                color: "transparent"

                Flickable {
                    id: chipScroll
                    anchors.fill: parent
                    anchors.margins: 4
                    contentWidth: width
                    contentHeight: flow.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                    Flow {
                        id: flow
                        width: chipScroll.width - 12
                        spacing: 5
                        Repeater {
                            model: subjectsState.subjects
                            delegate: Rectangle {
                                id: chip
                                required property var modelData
                                readonly property bool marked: subjectsState.chosenSubjects.indexOf(modelData.entry) >= 0
                                objectName: "chip_" + modelData.id
                                width: chipText.implicitWidth + 24
                                height: chipText.implicitHeight + 10
                                radius: 18
                                color: "white"
                                border.width: 2
                                // Darker than plain red and grey, which do not read on white (as on the profile update).
                                border.color: marked ? "#D32F2F" : "#6B6B6B"
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: chip.modelData.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    color: chip.marked ? "#D32F2F" : "#5A5A5A"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: subjectsState.tapChip(chip.modelData.entry)
                                }
                            }
                        }
                    }
                }

                // An asset that failed to decode: say so, and offer to read it again.
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 8
                    visible: subjectsState.loadError !== ""
                    Text {
                        objectName: "subjectsLoadError"
                        width: parent.width
                        text: subjectsState.loadError
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: "red"
                    }
                    Button {
                        objectName: "subjectsRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Try again"
                        onClicked: subjectsState.getCategoryData()
                    }
                }
            }

            Item { width: 1; height: page.height * 0.03 }

            Repeater {
                model: subjectsState.chosenSubjects
                delegate: Text {
                    required property string modelData
                    required property int index
                    objectName: "chosenEntry_" + index
                    width: column.width
                    text: modelData
                    textFormat: Text.PlainText
                    color: "black"
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 14
                    topPadding: 2
                    bottomPadding: 2
                }
            }

            Item { width: 1; height: 12 }
            Rectangle { width: parent.width; height: 0.5; color: "#33000000" }
            Item { width: 1; height: 12 }

            Item {
                width: parent.width
                height: 45
                Button {
                    id: registerButton
                    objectName: "registerSubjectsButton"
                    anchors.centerIn: parent
                    visible: !subjectsState.isSaving
                    height: 45
                    width: Math.min(Math.max(implicitWidth, page.width / 1.4), parent.width)
                    text: "Register Subjects"
                    contentItem: Text {
                        text: registerButton.text
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: height / 2; color: "#0F5A56" }
                    onClicked: subjectsState.registerSubjects(page)
                }
                BusyIndicator {
                    objectName: "savingIndicator"
                    anchors.centerIn: parent
                    visible: subjectsState.isSaving
                    running: visible
                }
            }

            Item { width: 1; height: 10 }
        }
    }

    // Whenever it comes into view, also back from a screen above it, the window is
    // named after it.
    StackView.onActivated: {
        if (Platform.isWindows)
            WindowSizeService.retitle(page.title)
    }

    Component.onCompleted: {
        if (Platform.isWindows)
            WindowSizeService.checkWinsdow(page.title)
        subjectsState.getCategoryData()
    }
}
