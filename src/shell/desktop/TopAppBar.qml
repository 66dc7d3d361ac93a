import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The band above the hub's page: greeting with the class, the name and the account menu.
Item {
    id: bar
    property string nameLabel: ""
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property string classLabel: ShellRules.classLabel(ScoreBox.get("level_id"))
    objectName: "topAppBar"
    implicitHeight: 100

    // The account menu's values: 0 "My Account/Profile", 1 "Teacher", 2 "Logout". The
    // profile and the teacher view open above the hub as they do from the phone's
    // drawer; their back arrows come back here.
    function choose(value) {
        if (value === 0)
            Navigator.push("Profile")
        else if (value === 1)
            Navigator.push("TeacherScreen")
        else if (value === 2)
            ShellRules.signOutToLogin()
    }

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
            // The whole line wherever it fits: its width in whole pixels, as the layout
            // hands them out, never below the text's own. A long name is elided: the line
            // takes the room the bar has left, no more.
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "nameLabel"
            text: bar.nameLabel
            textFormat: Text.PlainText
            color: "white"; font.pixelSize: 16; font.bold: true
            elide: Text.ElideRight
            Layout.maximumWidth: 240
        }
        IconButton {
            objectName: "accountMenuButton"
            text: "Account"
            iconName: "expand_more"
            iconColor: "white"
            onClicked: accountMenu.open()
            Menu {
                id: accountMenu
                objectName: "accountMenu"
                MenuItem { objectName: "menuProfile"; text: "My Account/Profile"; onTriggered: bar.choose(0) }
                MenuItem { objectName: "menuTeacher"; text: "Teacher"; onTriggered: bar.choose(1) }
                MenuItem { objectName: "menuLogout"; text: "Logout"; onTriggered: bar.choose(2) }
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
