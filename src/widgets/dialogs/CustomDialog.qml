import QtQuick
import Quillmere.Widgets

// Phone card with two buttons: quit text runs quitCallback, replay text runs
// replayCallback (left to right). Fields in order: title, description, quitText,
// replayText, image, quitCallback, replayCallback.
//   GameDialogs.showCard(context, "CustomDialog", { title: "Game Over", ... })
PhoneCard {
    property string quitText
    property string replayText
    property string image
    property var quitCallback
    property var replayCallback
    picture: image
    buttons: [ { text: quitText, action: function() { if (quitCallback) quitCallback() } },
               { text: replayText, action: function() { if (replayCallback) replayCallback() } } ]
}
