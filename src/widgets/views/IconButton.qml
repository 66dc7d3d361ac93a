import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A flat button that shows one icon of assets/icons (see AppIcon). `text` is not
// drawn; it names the button for accessibility.
//
//   IconButton { iconName: "arrow_back"; iconColor: "white"; text: "Back"; onClicked: Navigator.pop() }
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property real iconSize: 24

    padding: 6
    Accessible.name: text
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
