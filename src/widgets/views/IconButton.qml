import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A flat button that shows one icon of assets/icons (see AppIcon): the icon on its
// bar, with a faint round wash of the icon's colour on hover and press only. `text` is
// not drawn; it names the button for accessibility.
//
//   IconButton { iconName: "arrow_back"; iconColor: "white"; text: "Back"; onClicked: Navigator.pop() }
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property real iconSize: 24

    padding: 6
    hoverEnabled: true
    Accessible.name: text
    background: Rectangle {
        implicitWidth: button.iconSize + 16
        implicitHeight: button.iconSize + 16
        radius: width / 2
        color: button.iconColor
        opacity: !button.enabled ? 0 : (button.down ? 0.24 : (button.hovered || button.visualFocus ? 0.12 : 0))
    }
    contentItem: Item {
        implicitWidth: button.iconSize
        implicitHeight: button.iconSize
        AppIcon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            size: button.iconSize
            name: button.iconName
            color: button.iconColor
            opacity: button.enabled ? 1 : 0.5
        }
    }
}
