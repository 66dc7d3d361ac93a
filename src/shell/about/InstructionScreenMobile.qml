import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The phone's instruction page.
Page {
    id: page
    objectName: "InstructionScreenMobile"
    background: Rectangle { color: "#0F5A56" }

    header: ToolBar {
        background: Rectangle { color: "#0F5A56" }
        RowLayout {
            anchors.fill: parent
            IconButton {
                objectName: "backButton"
                text: "Back"
                iconName: "arrow_back"
                onClicked: Navigator.pop()
            }
            Label { text: "Quillmere Instructions"; color: "white"; font.pixelSize: 20; Layout.fillWidth: true }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 15
        contentHeight: Math.max(column.implicitHeight, height)
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 15
            // The logo's shape in white on the brand-coloured page.
            AppIcon {
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                size: 120
                name: "logo_design"
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Instructions for Playing " + ShellRules.showTitle()
                textFormat: Text.PlainText
                color: "white"; font.pixelSize: 18; font.weight: 700; lineHeight: 1.5
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: InstructionTexts.items
                delegate: Text {
                    id: instruction
                    required property var modelData
                    Layout.fillWidth: true
                    text: instruction.modelData
                    textFormat: Text.PlainText
                    color: "white"; font.pixelSize: 14; lineHeight: 1.5
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
