import QtQuick
import QtQuick.Controls

// One title-bar button with its rest, hover and pressed colours.
AbstractButton {
    id: button
    property var colors
    property string glyph
    implicitWidth: 46
    implicitHeight: 32
    hoverEnabled: true
    background: Rectangle {
        color: button.pressed ? button.colors.pressed : button.hovered ? button.colors.hover : button.colors.normal
    }
    contentItem: Text {
        text: button.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 14
        color: button.pressed ? button.colors.iconPressed : button.hovered ? button.colors.iconHover : button.colors.icon
    }
}
