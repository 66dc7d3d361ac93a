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
    component CreditText: Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font.family: AppTheme.fontFamily
        font.italic: true
        font.bold: true
    }

    // The build's credit texts (empty ones are left out).
    property string developer: ShellRules.developerName()
    property var phones: ShellRules.developerPhones()
    property string profile: ShellRules.developerProfile()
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
                objectName: "developerTitle"
                text: "About The Developer"; color: "white"; Layout.fillWidth: true
                font.family: AppTheme.displayFontFamily; font.pixelSize: AppTheme.titleSize; font.weight: Font.Bold
            }
        }
    }

    // The credit: one centred column of italic bold texts on the page's own ground,
    // white but for the profile address in grey.
    ColumnLayout {
        id: credit
        objectName: "developerCredit"
        anchors.centerIn: parent
        width: parent.width - 2 * AppTheme.pageMargin
        spacing: 0

        CreditText {
            objectName: "developerName"
            text: page.developer
            font.pixelSize: 30
        }
        CreditText {
            objectName: "developerPhones"
            Layout.topMargin: 10
            visible: text !== ""
            text: page.phones.join("\n")
            font.pixelSize: 18
        }
        CreditText {
            objectName: "developerRole"
            text: "Website and Mobile App Developer"
            font.pixelSize: 12
        }
        CreditText {
            objectName: "developerProfile"
            visible: text !== ""
            text: page.profile
            wrapMode: Text.WrapAnywhere
            color: AppTheme.readableOn("#9E9E9E", AppTheme.scaffoldBackgroundColor, "#E0E0E0", 3)
            font.pixelSize: 16
        }
    }
}
