import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// The app's own button, for pages and the dialogs that are not part of a game. A
// primary button is filled with the brand colour and white text (one per dialog or
// form: the action the student most likely takes); the others are outlined and
// write in the brand colour. Both themes keep their text readable.
//   AppButton { text: "Send"; primary: true; onClicked: form.send() }
//   AppButton { text: "Cancel"; onClicked: dialog.close() }
Button {
    id: button
    property bool primary: false
    // a primary action that deletes something is filled red
    property bool destructive: false
    // the brightness it is drawn for: the app's theme unless its page has its own
    property bool dark: AppTheme.dark
    readonly property color fillColour: !primary ? "transparent"
                                                 : (!enabled ? AppTheme.dialogColour("disabledFill", button.dark)
                                                             : destructive ? "#B71C1C" : AppTheme.dialogColour("action", button.dark))
    readonly property color textColour: primary ? (enabled ? "white" : AppTheme.dialogColour("disabledText", button.dark))
                                                : (enabled ? AppTheme.dialogColour("actionText", button.dark) : AppTheme.dialogColour("disabledText", button.dark))

    implicitHeight: 40
    implicitWidth: Math.max(88, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 20
    rightPadding: 20
    font.family: AppTheme.fontFamily
    font.pixelSize: AppTheme.bodySize
    font.weight: Font.DemiBold
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.textColour
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 8
        color: button.fillColour
        border.width: button.primary ? 0 : 1
        border.color: button.enabled ? AppTheme.dialogColour("actionText", button.dark) : AppTheme.dialogColour("disabledText", button.dark)
        Rectangle {
            // pressed and hover shade
            anchors.fill: parent
            radius: parent.radius
            color: button.primary ? "black" : AppTheme.dialogColour("actionText", button.dark)
            opacity: button.down ? 0.16 : (button.hovered ? 0.08 : 0)
        }
    }
}
