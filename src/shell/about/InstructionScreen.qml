import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell

// The Windows hub's page of five usage instructions.
Item {
    id: page
    objectName: "InstructionScreen"

    Flickable {
        anchors.fill: parent
        anchors.margins: Math.min(120, Math.max(10, Math.min(page.width, page.height) / 8))
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 15
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "\u2139"
                font.pixelSize: 60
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
                    horizontalAlignment: Text.AlignJustify
                }
            }
        }
    }
}
