import QtQuick
import Quillmere.Widgets

// The body of the dialog cards: title (22, weight 600, centred), a gap of 15, the description
// (14, centred; line breaks kept), a gap of 22, then the buttons. One button sits at
// the right end; two or three stand in one row with equal space around each. Given a
// `fillHeight`, the row of buttons stretches to take what the panel has left of it
// and its buttons stand in the middle of that height.
Column {
    id: panel
    property string title
    property string description
    // [{ text: "Replay", action: function() {...} }, ...] left to right
    property var buttons: []
    property bool fillButtons: false
    // The whole height the panel may take (0: only as high as its content).
    property real fillHeight: 0
    // The height of the panel with its row of buttons only as high as the buttons.
    readonly property real naturalHeight: cardTitle.height + 15 + cardDescription.height + 22 + row.height
    spacing: 0

    MyText {
        id: cardTitle
        objectName: "cardTitle"
        width: parent.width
        text: panel.title
        size: 22
        fontWeight: Font.DemiBold
        textAlign: Text.AlignHCenter
        color: "black"
    }
    Item { width: 1; height: 15 }
    MyText {
        id: cardDescription
        objectName: "cardDescription"
        width: parent.width
        text: panel.description
        size: 14
        textAlign: Text.AlignHCenter
        color: "black"
    }
    Item { width: 1; height: 22 }
    Item {
        objectName: "cardButtonRow"
        width: parent.width
        height: Math.max(row.height, panel.fillHeight - (panel.naturalHeight - row.height))
        Flow {
            id: row
            y: Math.round((parent.height - height) / 2)
            // One button: at the right end; more: equal space around each. Buttons that
            // do not fit in one row go on to the next.
            property real childrenWidth: {
                var w = 0
                for (var i = 0; i < children.length; ++i)
                    w += children[i].implicitWidth
                return w
            }
            readonly property bool fits: childrenWidth <= parent.width
            property real gap: panel.buttons.length > 1 && fits
                               ? (parent.width - childrenWidth) / panel.buttons.length : 0
            width: parent.width
            layoutDirection: panel.buttons.length === 1 ? Qt.RightToLeft : Qt.LeftToRight
            leftPadding: gap / 2
            spacing: gap
            Repeater {
                model: panel.buttons
                TextButton {
                    id: cardButton
                    required property var modelData
                    text: cardButton.modelData.text
                    onClicked: if (cardButton.modelData.action) cardButton.modelData.action()
                }
            }
        }
    }
}
