import QtQuick

// A heading of the instruction dialog: 50 high, a faint bar 50 by 10 behind the
// bottom-left of the heading's first letters.
Item {
    id: title
    property string text
    property bool dark: false
    width: parent ? parent.width : 300
    height: 50
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 50
        height: 10
        color: title.dark ? Qt.rgba(1, 1, 1, 100 / 255) : Qt.rgba(0x9e / 255, 0x9e / 255, 0x9e / 255, 100 / 255)
    }
    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: title.text
        textFormat: Text.PlainText
        font.pixelSize: 25
        font.weight: Font.Bold
        color: title.dark ? "white" : "#303030"
    }
}
