import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// One raised key of the keyboard: exactly 50 high, corners of radius 5, no padding.
// A letter key shows its letter (16, weight 700); backspace and enter show an icon.
AbstractButton {
    id: key
    property color keyColor: "#bdbdbd"
    property color labelColor: "#303030"
    property string iconName
    focusPolicy: Qt.NoFocus
    padding: 0
    height: 50
    Accessible.name: text

    background: Item {
        Rectangle { // the raised edge
            anchors.fill: parent
            anchors.topMargin: 2
            radius: 5
            color: Qt.darker(key.keyColor, 1.35)
            visible: !key.down
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: key.down ? 0 : 2
            radius: 5
            color: key.down ? Qt.darker(key.keyColor, 1.1) : key.keyColor
        }
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: key.iconName === ""
            text: key.text
            textFormat: Text.PlainText
            color: key.labelColor
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        AppIcon {
            anchors.centerIn: parent
            visible: key.iconName !== ""
            width: 24; height: 24; size: 24
            name: key.iconName
            color: key.labelColor
        }
    }
}
