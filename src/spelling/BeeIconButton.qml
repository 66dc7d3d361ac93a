import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A flat icon button of the spelling-bee bars; `text` names it for accessibility.
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property real iconSize: 24
    padding: 6
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: width / 2
        color: button.iconColor
        opacity: button.down ? 0.25 : (button.hovered ? 0.12 : 0)
    }
    contentItem: Item {
        implicitWidth: button.iconSize
        implicitHeight: button.iconSize
        AppIcon {
            anchors.fill: parent
            size: button.iconSize
            name: button.iconName
            color: button.iconColor
        }
    }
}
