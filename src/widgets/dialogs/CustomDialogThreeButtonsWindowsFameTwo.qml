import QtQuick
import Quillmere.Widgets

// Windows card with two buttons in a DraggableDialogBoxSmaller (no picture).
// Fields in order: title, description, replayText, quitText, replayCallback, quitCallback.
// Under the description the row of buttons takes the rest of the box down to a gap of
// 22 from its bottom edge, with the buttons in the middle of it.
DraggableDialogBoxSmaller {
    id: card
    property string title
    property string description
    property string replayText
    property string quitText
    property var replayCallback
    property var quitCallback

    contentHeight: body.naturalHeight + 45 + 22

    CardPanel {
        id: body
        x: 20; y: 45
        width: parent.width - 40
        fillHeight: card.box.height - 45 - 22
        title: card.title
        description: card.description
        buttons: [ { text: card.replayText, action: function() { if (card.replayCallback) card.replayCallback() } },
                   { text: card.quitText, action: function() { if (card.quitCallback) card.quitCallback() } } ]
    }
}
