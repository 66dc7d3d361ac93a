import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// The password change of the signed-in student: the new password and its confirmation
// (masked by the one visibility flag of the run), the link to the password reset and
// the connectivity-aware "Change Password" button.
Page {
    id: page
    objectName: "ChangePasswordScreen"
    title: "Change Password"

    readonly property bool windowsLayout: Platform.isWindows
    readonly property real windowWidth: width
    readonly property real windowHeight: height
    // The area under the app bar: the window height, a fifth more after some window events.
    readonly property real pageHeight: windowState.revision >= 0 ? windowState.pageHeight(windowHeight) : windowHeight
    readonly property alias isResized: windowState.isResized
    readonly property alias heightFactor: windowState.heightFactor
    readonly property alias windowState: windowState
    readonly property alias change: changeState

    property alias password: passwordField.text
    property alias confirmation: confirmField.text

    ChangePasswordState {
        id: changeState
        window: page.Window.window
        topOfStack: page.StackView.view ? page.StackView.status === StackView.Active : true
    }

    AccountWindowState {
        id: windowState
        window: page.Window.window
    }

    function changePassword() {
        changeState.change(passwordField.text, confirmField.text, page)
    }

    background: Image {
        source: "qrc:/assets/images/login_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    header: MyAppbar {
        objectName: "changePasswordAppbar"
        title: "Change Password"
    }

    Flickable {
        id: scroller
        objectName: "changeScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: area.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Item {
            id: area
            objectName: "changeArea"
            width: page.windowWidth
            height: page.pageHeight

            Image {
                id: panel
                objectName: "changePanel"
                anchors.centerIn: parent
                width: Math.min(page.windowsLayout ? page.windowWidth / 3 : page.windowWidth, area.width - 80)
                height: form.implicitHeight + 60
                source: "qrc:/assets/images/login_bg_white.png"
                fillMode: Image.PreserveAspectCrop
                clip: true

                // The picture's dot pattern would show behind the fields and texts; a white wash
                // over it keeps the panel plain white.
                Rectangle { objectName: "panelWash"; anchors.fill: parent; color: "white"; opacity: 0.92 }

                Column {
                    id: form
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: page.windowHeight * 0.01

                    Column {
                        x: 40
                        width: parent.width - 80
                        spacing: 0

                        // Each field keeps its name above the text once typed into.
                        AccountPasswordField {
                            id: passwordField
                            objectName: "newPasswordField"
                            width: parent.width
                            placeholderText: "Password"
                            Accessible.name: "Password"
                            onAccepted: confirmField.forceActiveFocus()
                        }
                        Item { width: 1; height: page.windowHeight * 0.08 }
                        AccountPasswordField {
                            id: confirmField
                            objectName: "confirmPasswordField"
                            width: parent.width
                            placeholderText: "Confirm Password"
                            Accessible.name: "Confirm Password"
                            onAccepted: page.changePassword()
                        }
                        Rectangle { width: parent.width; height: 1; color: "#22000000" }
                        Item { width: 1; height: page.windowHeight * 0.01 }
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
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width
                        windowWidth: page.windowWidth
                        label: "Change Password"
                        busy: changeState.busy
                        onActivated: page.changePassword()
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
