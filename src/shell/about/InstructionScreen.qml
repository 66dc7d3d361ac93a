import QtQuick
import QtQuick.Controls
import Quillmere.Shell
import Quillmere.Widgets

// The Windows hub's page of five usage instructions. Texts longer than the card scroll,
// with a scroll bar in a column of its own beside them.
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
        id: flick
        objectName: "instructionFlick"
        anchors.fill: parent
        anchors.margins: Math.min(120, Math.max(20, Math.min(page.width, page.height) / 8))
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        readonly property bool overflows: contentHeight > height + 1
        ScrollBar.vertical: ScrollBar {
            id: bar
            objectName: "instructionScroll"
            policy: flick.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        Column {
            id: column
            objectName: "instructionColumn"
            width: flick.width - bar.width - 12
            spacing: 15
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                size: 60
                name: "info"
                color: "#0F5A56"
            }
            Item { width: 1; height: 5 }
            Repeater {
                model: InstructionTexts.items
                delegate: Text {
                    required property string modelData
                    required property int index
                    objectName: "instruction" + index
                    width: column.width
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
