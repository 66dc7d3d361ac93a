import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// The card buttons " Join Now ", " Play Now " and " Check Live Score ": white text on
// the brand colour with fully rounded ends.
AbstractButton {
    id: button
    implicitHeight: 34
    implicitWidth: label.implicitWidth + 28
    hoverEnabled: true
    Accessible.name: text
    background: Rectangle {
        radius: 28
        color: button.down ? Qt.darker(ContestPalette.brand, 1.3)
                           : button.hovered ? Qt.lighter(ContestPalette.brand, 1.2) : ContestPalette.brand
        opacity: button.enabled ? 1 : 0.6
    }
    contentItem: Text {
        id: label
        text: button.text
        textFormat: Text.PlainText
        color: "white"
        font.family: AppTheme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
