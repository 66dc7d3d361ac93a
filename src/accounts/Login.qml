import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Accounts

// Sign-in: user name and password on the white panel over the background picture,
// the connectivity-aware "Login" button and the links to the password reset and
// the registration.
Page {
    id: page
    objectName: "Login"
    title: "Login"

    readonly property bool windowsLayout: Platform.isWindows
    readonly property real windowWidth: width
    readonly property real windowHeight: height
    // The page area: the window height, a fifth more after some window events.
    readonly property real pageHeight: windowState.revision >= 0 ? windowState.pageHeight(windowHeight) : windowHeight
    readonly property alias isResized: windowState.isResized
    readonly property alias heightFactor: windowState.heightFactor

    property alias userName: userField.text
    property alias password: passwordField.text

    LoginState {
        id: loginState
        window: page.Window.window
    }

    AccountWindowState {
        id: windowState
        window: page.Window.window
    }

    function signIn() {
        loginState.signIn(userField.text, passwordField.text, page)
    }

    Flickable {
        id: scroller
        objectName: "loginScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: background.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Image {
            id: background
            objectName: "loginBackground"
            width: page.windowWidth
            height: page.pageHeight
            source: "qrc:/assets/images/login_bg.png"
            fillMode: Image.Stretch

            // 3 : 7 : 1
            Item {
                id: logoPart
                anchors.top: parent.top
                width: parent.width
                height: parent.height * 3 / 11
                Image {
                    objectName: "loginLogo"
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
                    objectName: "loginPanel"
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
                                id: userField
                                objectName: "userNameField"
                                width: parent.width
                                placeholderText: "Username"
                                inputMethodHints: Qt.ImhNoPredictiveText
                                Accessible.name: "Username"
                                onAccepted: passwordField.forceActiveFocus()
                            }
                            Rectangle { width: parent.width; height: 1; color: "#22000000" }

                            AccountPasswordField {
                                id: passwordField
                                width: parent.width
                                placeholderText: "Password"
                                Accessible.name: "Password"
                                onAccepted: page.signIn()
                            }
                            Rectangle { width: parent.width; height: 1; color: "#22000000" }

                            Text {
                                objectName: "forgotPasswordLink"
                                anchors.right: parent.right
                                text: "Forgot your password?"
                                textFormat: Text.PlainText
                                color: "#0F5A56"
                                font.bold: true
                                font.pixelSize: 14
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: Navigator.push("ForgetPassword")
                                }
                            }
                        }

                        Item { width: 1; height: page.windowHeight * 0.02 }

                        ConnectivityActionButton {
                            id: loginButton
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width
                            windowWidth: page.windowWidth
                            label: "Login"
                            busy: GetQuestionProvider.loggedInStatus === AuthStatus.LoginAuthenticating
                            onActivated: page.signIn()
                        }

                        Item { width: 1; height: page.windowHeight * 0.03 }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 0
                            Rectangle { width: 70; height: 1; color: "grey"; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                text: "  Login with  "
                                textFormat: Text.PlainText
                                color: "#666666"
                                font.pixelSize: 14
                            }
                            Rectangle { width: 70; height: 1; color: "grey"; anchors.verticalCenter: parent.verticalCenter }
                        }

                        Item { width: 1; height: page.windowHeight * 0.02 }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text {
                                text: "Don't have an account? "
                                textFormat: Text.PlainText
                                color: "#666666"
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
