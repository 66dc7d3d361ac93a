import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell

// The band above the hub's page: greeting with the class, the name and the account menu.
Item {
    id: bar
    property string nameLabel: ""
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property string classLabel: ShellRules.classLabel(ScoreBox.get("level_id"))
    implicitHeight: 100

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        Text {
            objectName: "welcomeLine"
            visible: ShellRules.isDesktop(bar.windowWidth)
            text: "Welcome Back " + bar.nameLabel + ", Class: " + bar.classLabel
            textFormat: Text.PlainText
            color: "white"; font.pixelSize: 26; font.bold: true
        }
        Item { Layout.fillWidth: true }
        Text {
            text: bar.nameLabel
            textFormat: Text.PlainText
            color: "white"; font.pixelSize: 16; font.bold: true
        }
        ToolButton {
            objectName: "accountMenuButton"
            text: "\u2304"
            palette.buttonText: "white"
            onClicked: accountMenu.open()
            Menu {
                id: accountMenu
                objectName: "accountMenu"
                MenuItem { text: "My Account/Profile" }
                MenuItem { text: "Teacher" }
                MenuItem {
                    objectName: "logoutItem"
                    text: "Logout"
                    onTriggered: ShellRules.signOutToLogin()
                }
            }
        }
        Rectangle {
            objectName: "avatar"
            visible: !ShellRules.isMobile(bar.windowWidth)
            width: 40; height: 40; radius: 20
            clip: true
            color: "white"
            Image { anchors.fill: parent; source: "qrc:/assets/images/ic_user_dummy.png"; fillMode: Image.PreserveAspectCrop }
        }
    }
}
