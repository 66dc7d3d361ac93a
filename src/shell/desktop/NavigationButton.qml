import QtQuick
import QtQuick.Controls
import Quillmere.Shell

// A round navigation button: brand colour when selected.
Rectangle {
    id: nb
    property var pressAction: null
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
        text: nb.icon
        font.pixelSize: 20
        palette.buttonText: nb.selected ? "white" : "grey"
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: nb.tooltip
        background: Item {}
        onClicked: if (typeof nb.pressAction === "function") nb.pressAction()
    }
}
