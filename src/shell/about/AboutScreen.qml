import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// What the initiative behind the application is.
Page {
    id: about
    objectName: "AboutScreen"
    background: Item {}

    // The page lies on dark pictures (the Windows hub) or the dark ground of the
    // root (phones): its brand-coloured text and logo stand on a white card.
    // The card is as high as its text (and scrolls past the page's height) and no
    // wider than a comfortable line.
    Rectangle {
        id: card
        objectName: "aboutCard"
        anchors.top: parent.top
        anchors.topMargin: AppTheme.pageMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * AppTheme.pageMargin, 720)
        height: Math.min(parent.height - 2 * AppTheme.pageMargin,
                         (about.pushed ? back.height + 16 : 24) + column.implicitHeight + 24)
        radius: 20
        color: "white"
    }

    // Pushed on the root stack (the phone drawer), the page has a way back of its own;
    // shown in place on the Windows hub it has none.
    readonly property bool pushed: about.StackView.view !== null && about.StackView.index > 0

    IconButton {
        id: back
        objectName: "aboutBack"
        visible: about.pushed
        anchors.top: card.top
        anchors.left: card.left
        anchors.margins: 8
        text: "Back"
        iconName: "arrow_back"
        iconColor: "#0F5A56"
        onClicked: Navigator.pop()
    }

    Flickable {
        anchors.fill: card
        anchors.margins: 24
        anchors.topMargin: about.pushed ? back.height + 16 : 24
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            // The logo's shape tinted in the brand colour.
            AppIcon {
                objectName: "aboutLogo"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                size: 120
                name: "logo_design"
                color: "#0F5A56"
            }
            Text {
                Layout.fillWidth: true
                text: "An initiative set up to encourage junior and senior school students to study and award scholarships to the best students to further their education."
                color: "#0F5A56"
                font.pixelSize: 18
                font.weight: 400
                lineHeight: 1.5
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Item { Layout.preferredHeight: 30 }
            Text {
                objectName: "yearLine"
                Layout.fillWidth: true
                text: ShellRules.yearLine(ShellRules.currentYear())
                textFormat: Text.PlainText
                color: "#0F5A56"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
