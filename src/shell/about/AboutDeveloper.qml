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
            Label {
                text: "About The Developer"; color: "white"; Layout.fillWidth: true
                font.family: AppTheme.displayFontFamily; font.pixelSize: AppTheme.titleSize; font.weight: Font.Medium
            }
        }
    }

    // The credit on a card as wide as its lines, near the top of the page.
    Rectangle {
        objectName: "developerCard"
        anchors.top: parent.top
        anchors.topMargin: AppTheme.pageMargin * 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * AppTheme.pageMargin, Math.max(320, credit.implicitWidth + 64))
        height: credit.implicitHeight + 48
        radius: 20
        color: "white"

        ColumnLayout {
            id: credit
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 6
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: ShellRules.developerName()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#0F5A56"; font.pixelSize: AppTheme.headlineSize; font.italic: true; font.bold: true
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Website and Mobile App Developer"
                wrapMode: Text.Wrap
                color: "#424242"; font.pixelSize: AppTheme.bodySize; font.italic: true; font.bold: true
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: ShellRules.developerPhones().join("\n")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: "#212121"; font.pixelSize: AppTheme.subtitleSize; font.italic: true; font.bold: true
            }
            Text {
                objectName: "developerProfile"
                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: ShellRules.developerProfile()
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: "#5F6368"; font.pixelSize: AppTheme.bodySize; font.italic: true; font.bold: true
            }
        }
    }
}
