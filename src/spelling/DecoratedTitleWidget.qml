import QtQuick
import Quillmere.Widgets

// A heading of the instruction dialog: 50 high, the heading with a short accent bar
// under its first letters (below the text, never through it).
Item {
    id: title
    property string text
    property bool dark: false
    width: parent ? parent.width : 300
    height: 50
    Text {
        id: label
        anchors.left: parent.left
        anchors.bottom: bar.top
        anchors.bottomMargin: 4
        text: title.text
        textFormat: Text.PlainText
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.titleSize
        font.weight: Font.Bold
        color: title.dark ? "white" : "#303030"
    }
    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 40
        height: 4
        radius: 2
        color: title.dark ? Qt.rgba(1, 1, 1, 100 / 255) : Qt.rgba(0x9e / 255, 0x9e / 255, 0x9e / 255, 160 / 255)
    }
}
