import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A small modal dialog of the spelling bee in the app's dialog look: a title, a text
// and the buttons at the bottom right, the last one the primary action. It follows
// the page's own brightness. A tap outside closes it.
//   BeeDialog { title: "Result"; buttons: ["Back", "New Game"]; dark: page.dark }
AppDialog {
    id: dialog
    property var buttons: ["OK"]
    signal buttonClicked(string label)

    focus: true
    preferredWidth: 360
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    primaryText: buttons.length > 0 ? buttons[buttons.length - 1] : ""
    primaryName: "dialogButton_" + primaryText
    secondaryText: buttons.length > 1 ? buttons[0] : ""
    secondaryName: "dialogButton_" + secondaryText
    onPrimaryClicked: {
        dialog.close()
        dialog.buttonClicked(primaryText)
    }
    onSecondaryClicked: dialog.buttonClicked(secondaryText)
}
