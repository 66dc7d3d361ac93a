import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// The password reset request: an e-mail address on the white panel over the background
// picture, the connectivity-aware "Send" button and the links to the sign-in and the
// registration.
Page {
    id: page
    objectName: "ForgetPassword"
    title: "Forget Password"

    readonly property bool windowsLayout: Platform.isWindows
    readonly property real windowWidth: width
    readonly property real windowHeight: height
    // The page area: the window height, a fifth more after some window events.
    readonly property real pageHeight: windowState.revision >= 0 ? windowState.pageHeight(windowHeight) : windowHeight
    readonly property alias isResized: windowState.isResized
    readonly property alias heightFactor: windowState.heightFactor
    readonly property alias windowState: windowState
    readonly property alias reset: resetState

    property alias email: emailField.text

    ForgetPasswordState {
        id: resetState
        window: page.Window.window
        topOfStack: page.StackView.view ? page.StackView.status === StackView.Active : true
    }

    AccountWindowState {
        id: windowState
        window: page.Window.window
    }

    function send() {
        resetState.send(emailField.text, page)
    }

    Flickable {
        id: scroller
        objectName: "forgetScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: background.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Image {
            id: background
            objectName: "forgetBackground"
            width: page.windowWidth
            height: page.pageHeight
            source: "qrc:/assets/images/login_bg.png"
            fillMode: Image.Stretch

            // A way back to the screen that opened this one.
            IconButton {
                objectName: "forgetBack"
                x: 12
                y: 12
                z: 1
                visible: page.StackView.view ? page.StackView.index > 0 : false
                iconName: "arrow_back"
                iconColor: "white"
                iconSize: 28
                text: "Back"
                onClicked: Navigator.pop()
            }

            // 3 : 7 : 1
            Item {
                id: logoPart
                anchors.top: parent.top
                width: parent.width
                height: parent.height * 3 / 11
                Image {
                    anchors.top: parent.top
                    anchors.topMargin: 70
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/assets/images/logowhite.png"
                    fillMode: Image.PreserveAspectFit
                }
            }

            Item {
                id: panelPart
                anchors.top: logoPart.bottom
                width: parent.width
                height: parent.height * 7 / 11

                Image {
                    id: panel
                    objectName: "forgetPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: page.windowsLayout ? page.windowWidth / 3 : page.windowWidth
                    // On phones the panel spans the whole width, so it also runs on over the
                    // empty part to the bottom; its contents stay centred in their own part.
                    // On Windows it is a card as high as its contents, under the logo.
                    height: page.windowsLayout ? Math.min(parent.height, content.height + 80) : parent.height * 8 / 7
                    source: "qrc:/assets/images/login_bg_white.png"
                    fillMode: Image.PreserveAspectCrop
                    clip: true

                    // The picture's dot pattern would show behind the fields and texts; a white wash
                    // over it keeps the panel plain white.
                    Rectangle { objectName: "panelWash"; anchors.fill: parent; color: "white"; opacity: 0.92 }

                    Column {
                        id: content
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: page.windowsLayout ? 0 : -panelPart.height / 14
                        width: parent.width
                        spacing: page.windowHeight * 0.01

                        Column {
                            x: 40
                            width: parent.width - 80
                            spacing: page.windowHeight * 0.01

                            AccountTextField {
                                id: emailField
                                objectName: "emailField"
                                width: parent.width
                                placeholderText: "Email Address"
                                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                                Accessible.name: "Email Address"
                                onAccepted: page.send()
                            }
                            Rectangle { width: parent.width; height: 1; color: "#22000000" }
                        }

                        Item { width: 1; height: page.windowHeight * 0.02 }

                        ConnectivityActionButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width
                            windowWidth: page.windowWidth
                            label: "Send"
                            busy: resetState.busy
                            onActivated: page.send()
                        }

                        Item { width: 1; height: page.windowHeight * 0.03 }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            Rectangle { width: 70; height: 1; color: "#616161"; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                text: "  Login with  "
                                textFormat: Text.PlainText
                                color: "#616161"
                                font.pixelSize: 14
                            }
                            Rectangle { width: 70; height: 1; color: "#616161"; anchors.verticalCenter: parent.verticalCenter }
                        }

                        Item { width: 1; height: page.windowHeight * 0.02 }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text {
                                text: "Already have an account? "
                                textFormat: Text.PlainText
                                color: "#616161"
                            }
                            Text {
                                objectName: "loginLink"
                                text: "Login"
                                textFormat: Text.PlainText
                                color: "#0F5A56"
                                font.bold: true
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: Navigator.push("Login")
                                }
                            }
                        }

                        Item { width: 1; height: page.windowHeight * 0.01 }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text {
                                text: "Don't have an account? "
                                textFormat: Text.PlainText
                                color: "#616161"
                            }
                            Text {
                                objectName: "signUpLink"
                                text: "Sign Up"
                                textFormat: Text.PlainText
                                color: "#0F5A56"
                                font.bold: true
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: Navigator.push("Register")
                                }
                            }
                        }
                    }
                }
            }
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
        ConnectivityProvider.startMonitoring()
    }
}
