import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A flat button drawing one icon of assets/icons; `text` names it for accessibility.
AbstractButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property real iconSize: 24
    implicitWidth: iconSize + 16
    implicitHeight: iconSize + 16
    hoverEnabled: true
    Accessible.name: text
    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(1, 1, 1, 0.25) : button.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            size: button.iconSize
            name: button.iconName
            color: button.iconColor
        }
    }
}
