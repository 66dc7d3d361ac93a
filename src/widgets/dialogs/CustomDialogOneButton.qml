import QtQuick
import Quillmere.Widgets

// Phone card with one button. Fields in order: title, description, buttonText,
// image, pressedCallback.
//   var r = GameDialogs.showCard(context, "CustomDialogOneButton",
//       { title: "Millionaire", description: "...", buttonText: "Start",
//         image: "assets/images/check.png", pressedCallback: function() { r.close(); start() } })
PhoneCard {
    property string buttonText
    property string image
    property var pressedCallback
    picture: image
    buttons: [ { text: buttonText, action: function() { if (pressedCallback) pressedCallback() } } ]
}
