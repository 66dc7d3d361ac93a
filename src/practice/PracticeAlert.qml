import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// The alerts of the practice games: a title, a text or content, and buttons. It turns
// once about its centre while it opens (300 ms) when `spinning`; a tap outside closes
// it only when `dismissible`.
//   PracticeAlert { title: "Friend"; text: "..."; buttons: [{ text: "Got it", red: true }] }
Popup {
    id: alert
    property string title
    property string text
    property var buttons: []          // [{ text, red, raised }]
    property bool spinning: true
    property bool dismissible: false
    // Items declared inside the alert (the audience chart) go between the text and the buttons.
    default property alias content: contentSlot.data
    // The turn while opening, in degrees: a Popup has no rotation of its own, so its
    // background and content turn together.
    property real turn: 0
    signal buttonClicked(int index, string label)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    Overlay.modal: Rectangle { color: "#80000000" }
    // A yes/no question (its buttons raised: the exit questions) is drawn as the shared
    // question card of the game dialogs, at its width.
    readonly property bool yesNoQuestion: buttons.length > 0 && buttons.every(function(b) { return !!b.raised })
    padding: yesNoQuestion ? 24 : 20
    width: yesNoQuestion ? GameDialogs.questionWidth(parent ? parent.width : 400)
                         : Math.min(parent ? parent.width - 40 : 360, 420)

    enter: Transition {
        NumberAnimation { property: "turn"; from: alert.spinning ? 0 : 360; to: 360; duration: 300 }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }
    background: Rectangle { color: "white"; radius: alert.yesNoQuestion ? 20 : 12; rotation: alert.turn }

    // The alert's card is made at once with the alert rather than deferred like a
    // popup's content item: the items declared inside the alert go into its slot as
    // they are made.
    contentItem: alertCard
    readonly property Column alertCard: Column {
        rotation: alert.turn
        spacing: alert.yesNoQuestion ? 24 : 14
        Text {
            visible: alert.title.length > 0
            text: alert.title
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            width: parent.width
        }
        Text {
            visible: alert.text.length > 0
            text: alert.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
            width: parent.width
        }
        Item {
            id: contentSlot
            visible: children.length > 0
            width: parent.width
            height: childrenRect.height
        }
        Row {
            anchors.right: parent.right
            spacing: alert.yesNoQuestion ? 8 : 12
            Repeater {
                model: alert.buttons
                // A raised button ("Yes", "No") has the one look of the question
                // dialogs' raised buttons; the others are text buttons.
                delegate: Item {
                    id: key
                    required property var modelData
                    required property int index
                    readonly property bool raised: !!key.modelData.raised
                    implicitWidth: raised ? raisedKey.implicitWidth : alertButton.implicitWidth
                    implicitHeight: raised ? raisedKey.implicitHeight : alertButton.implicitHeight
                    width: implicitWidth
                    height: implicitHeight
                    function press() {
                        alert.close()
                        alert.buttonClicked(key.index, key.modelData.text)
                    }
                    RaisedButton {
                        id: raisedKey
                        visible: key.raised
                        objectName: key.raised ? "alertButton_" + key.modelData.text : ""
                        text: key.modelData.text
                        onClicked: key.press()
                    }
                    Button {
                        id: alertButton
                        visible: !key.raised
                        objectName: key.raised ? "" : "alertButton_" + key.modelData.text
                        text: key.modelData.text
                        flat: true
                        font.pixelSize: key.modelData.red ? 17 : 14
                        // The label's own colour: a flat button's style draws its text in
                        // windowText, not buttonText.
                        readonly property color labelColour: key.modelData.red ? "#D50000" : "black"
                        contentItem: Text {
                            text: alertButton.text
                            font: alertButton.font
                            color: alertButton.labelColour
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: key.press()
                    }
                }
            }
        }
    }
}
