import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell
import Quillmere.Widgets

// The Windows hub's page of five usage instructions.
Item {
    id: page
    objectName: "InstructionScreen"

    // Black text on a white card: the hub's body is a dark picture.
    Rectangle {
        id: card
        objectName: "instructionCard"
        anchors.fill: parent
        anchors.margins: Math.min(60, Math.max(10, Math.min(page.width, page.height) / 16))
        radius: 20
        color: "white"
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Math.min(120, Math.max(20, Math.min(page.width, page.height) / 8))
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 15
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                size: 60
                name: "info"
                color: "#0F5A56"
            }
            Item { Layout.preferredHeight: 5 }
            Repeater {
                model: InstructionTexts.items
                delegate: Text {
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    color: "black"
                    font.pixelSize: 16
                    lineHeight: 1.5
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
