import QtQuick
import Quillmere.Widgets

// Windows card with three buttons in a DraggableDialogBoxSmaller (no picture).
// Fields in order: title, description, explainText, replayText, quitText,
// explainCallback, replayCallback, quitCallback.
DraggableDialogBoxSmaller {
    id: card
    property string title
    property string description
    property string explainText
    property string replayText
    property string quitText
    property var explainCallback
    property var replayCallback
    property var quitCallback

    contentHeight: body.implicitHeight + 45 + 20

    CardPanel {
        id: body
        x: 20; y: 45
        width: parent.width - 40
        title: card.title
        description: card.description
        buttons: [ { text: card.explainText, action: function() { if (card.explainCallback) card.explainCallback() } },
                   { text: card.replayText, action: function() { if (card.replayCallback) card.replayCallback() } },
                   { text: card.quitText, action: function() { if (card.quitCallback) card.quitCallback() } } ]
    }
}
