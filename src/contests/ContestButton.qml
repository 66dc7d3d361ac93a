import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// The card buttons " Join Now ", " Play Now " and " Check Live Score ": white text on
// the brand colour with fully rounded ends. A `light` button (brand text on white) is
// the one for a brand-coloured or dark ground.
AbstractButton {
    id: button
    property bool light: false
    implicitHeight: 34
    implicitWidth: implicitContentWidth + 28
    hoverEnabled: true
    Accessible.name: text
    background: Rectangle {
        objectName: "buttonBackground"
        radius: 28
        readonly property color base: button.light ? "white" : ContestPalette.brand
        color: button.down ? Qt.darker(base, 1.3) : button.hovered ? (button.light ? Qt.darker(base, 1.08)
                                                                                  : Qt.lighter(base, 1.2)) : base
        opacity: button.enabled ? 1 : 0.6
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: button.light ? ContestPalette.brand : "white"
        font.family: AppTheme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
