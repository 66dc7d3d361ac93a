import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// One title-bar button with its rest, hover and pressed colours.
AbstractButton {
    id: button
    property var colors
    // The icon of assets/icons it shows.
    property string iconName
    implicitWidth: 46
    implicitHeight: 32
    hoverEnabled: true
    background: Rectangle {
        color: button.pressed ? button.colors.pressed : button.hovered ? button.colors.hover : button.colors.normal
    }
    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            width: 16; height: 16; size: 16
            name: button.iconName
            color: button.pressed ? button.colors.iconPressed : button.hovered ? button.colors.iconHover : button.colors.icon
        }
    }
}
