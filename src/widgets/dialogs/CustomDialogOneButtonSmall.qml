import QtQuick
import Quillmere.Widgets

// CustomDialogOneButton narrowed to the middle third of the window (margins of W / 3
// left and right). Fields in order: title, description, buttonText, image, pressedCallback.
PhoneCard {
    property string buttonText
    property string image
    property var pressedCallback
    narrow: true
    picture: image
    buttons: [ { text: buttonText, action: function() { if (pressedCallback) pressedCallback() } } ]
}
