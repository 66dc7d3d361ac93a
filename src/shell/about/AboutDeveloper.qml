import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The developer credit. The profile address is plain text, not a link.
Page {
    id: page
    objectName: "AboutDeveloper"
    // Page and top bar take the theme's colours; the back arrow the theme's app-bar
    // icon colour where it shows on the bar, white otherwise.
    background: Rectangle { color: AppTheme.scaffoldBackgroundColor }
    readonly property color barColour: AppTheme.over(AppTheme.appBarBackgroundColor, AppTheme.scaffoldBackgroundColor)

    header: ToolBar {
        objectName: "developerBar"
        background: Rectangle { color: page.barColour }
        RowLayout {
            anchors.fill: parent
            IconButton {
                objectName: "backButton"; text: "Back"; iconName: "arrow_back"
                iconColor: AppTheme.readableOn(AppTheme.appBarIconColor, page.barColour, "white", 3)
                onClicked: Navigator.pop()
            }
            Label { text: "About The Developer"; color: "white"; font.weight: 700; Layout.fillWidth: true }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerName()
            textFormat: Text.PlainText
            color: "white"; font.pixelSize: 30; font.italic: true; font.bold: true
        }
        Item { Layout.preferredHeight: 10 }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerPhones().join("\n")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: "white"; font.pixelSize: 18; font.italic: true; font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Website and Mobile App Developer"
            color: "white"; font.pixelSize: 12; font.italic: true; font.bold: true
        }
        Text {
            objectName: "developerProfile"
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerProfile()
            textFormat: Text.PlainText
            // a light grey: the middle grey is unreadable on the page's ground
            color: "#D6D6D6"; font.pixelSize: 16; font.italic: true; font.bold: true
        }
    }
}
