import QtQuick
import QtQuick.Controls

// The spelling bee's action button: filled teal 800 with white bold text (7:1), darker
// while hovered and pressed.
//   BeeButton { text: "Start Normal"; onClicked: ... }
Button {
    id: button
    property int textSize: 22
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: 64
    implicitWidth: Math.max(160, implicitContentWidth + 48)
    background: Rectangle {
        radius: 10
        color: button.down ? "#004d40" : (button.hovered ? "#00574b" : "#00695c")
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: button.textSize
        font.bold: true
        color: "white"
    }
}
