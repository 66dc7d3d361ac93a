import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell
import Quillmere.Widgets

// What the initiative behind the application is.
Page {
    id: about
    objectName: "AboutScreen"
    background: Item {}

    // The page lies on dark pictures (the Windows hub) or the dark ground of the
    // root (phones): its brand-coloured text and logo stand on a white card.
    Rectangle {
        id: card
        objectName: "aboutCard"
        anchors.fill: parent
        anchors.margins: 15
        radius: 20
        color: "white"
    }

    Flickable {
        anchors.fill: card
        anchors.margins: 15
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
                horizontalAlignment: Text.AlignJustify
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
