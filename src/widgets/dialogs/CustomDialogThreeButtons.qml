import QtQuick
import Quillmere.Widgets

// Phone card with three buttons. Fields in order: title, description, explainText,
// replayText, quitText, image, explainCallback, replayCallback, quitCallback.
PhoneCard {
    property string explainText
    property string replayText
    property string quitText
    property string image
    property var explainCallback
    property var replayCallback
    property var quitCallback
    picture: image
    buttons: [ { text: explainText, action: function() { if (explainCallback) explainCallback() } },
               { text: replayText, action: function() { if (replayCallback) replayCallback() } },
               { text: quitText, action: function() { if (quitCallback) quitCallback() } } ]
}
