import QtQuick
import QtQuick.Controls
import Quillmere.Shell
import Quillmere.Widgets

// A round navigation button: brand colour when selected.
Rectangle {
    id: nb
    property var pressAction: null
    // The icon of assets/icons it shows.
    property string icon
    property bool selected: false
    property string tooltip
    width: 44
    height: 44
    radius: width / 2
    color: selected ? Styles.brand : Styles.defaultLightWhiteColor

    ToolButton {
        id: tb
        anchors.fill: parent
        text: nb.tooltip
        Accessible.name: nb.tooltip
        contentItem: Item {
            AppIcon {
                anchors.centerIn: parent
                width: 22; height: 22; size: 22
                name: nb.icon
                color: nb.selected ? "white" : "#5F6368"
            }
        }
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: nb.tooltip
        background: Item {}
        onClicked: if (typeof nb.pressAction === "function") nb.pressAction()
    }
}
