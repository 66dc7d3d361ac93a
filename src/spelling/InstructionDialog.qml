import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// "How To Play": the aim of the game and the meaning of the tile colours with three
// sample rows. It scales in from its centre and fades in over 750 ms (and back out),
// over a barrier of black at 54 %; a tap on the barrier closes it like "Got it!".
// showInstructionDialog() of the home screen and the game page opens it.
Popup {
    id: dialog
    objectName: "instructionDialog"
    property bool dark: false
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    height: Math.min(implicitHeight, (parent ? parent.height : 700) - 48)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 138 / 255)
        Accessible.name: "Dismiss"
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 0; to: 1; duration: 750; easing.type: Easing.OutExpo }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 750; easing.type: Easing.OutQuad }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 1; to: 0; duration: 750; easing.type: Easing.InExpo }
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 750; easing.type: Easing.InQuad }
        }
    }

    background: Rectangle {
        radius: 16
        color: dialog.dark ? "#424242" : "white"
    }

    // The dialog's card: the heading, the scrolling text and "Got it!".
    component Card: Item {
        id: card
        // drawn for the dark theme
        property bool dark
        // the colour the card lies on, which the button's label must be readable on
        property color ground
        signal gotItClicked()
        implicitHeight: heading.implicitHeight + 16 + list.contentHeight + 16 + gotIt.implicitHeight
        Text {
            id: heading
            anchors.left: parent.left
            anchors.top: parent.top
            text: "How To Play"
            textFormat: Text.PlainText
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.titleSize
            font.weight: Font.DemiBold
            color: card.dark ? "white" : "#212121"
        }
        Flickable {
            id: list
            objectName: "instructionList"
            anchors.top: heading.bottom
            anchors.topMargin: 16
            anchors.bottom: gotIt.top
            anchors.bottomMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            // a text longer than the dialog shows its scroll bar at all times, and a fade
            // at the bottom says there is more below
            readonly property bool overflows: contentHeight > height + 1
            ScrollBar.vertical: ScrollBar {
                id: bar
                objectName: "instructionScroll"
                policy: list.overflows ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            // The shown bar has a column of its own at the right: no text runs under it.
            Column {
                id: body
                objectName: "instructionBody"
                width: list.width - (list.overflows ? bar.width + 8 : 0)
                spacing: 12
                DecoratedTitleWidget { text: "Aim Of The Game"; dark: card.dark }
                DecoratedPlainText { dark: card.dark; text: "The aim of the spelling bee is to guess a word within six tries." }
                DecoratedPlainText { dark: card.dark; text: "Each guess should be a valid word which matches the length of the hidden word, length of which by default is five characters long." }
                DecoratedPlainText { dark: card.dark; text: "After each guess, the color of the tiles will change to infer how close your answer is to the word. The meaning of the colors is shown below." }
                DecoratedTitleWidget { text: "Read The Colors"; dark: card.dark }
                SampleRow { objectName: "sampleBingo"; letters: ["B", "I", "N", "G", "O"]; states: [1, 0, 0, 0, 0]; dark: card.dark }
                DecoratedPlainText { dark: card.dark; text: "The green tile shows that letter B is in the word and it's in the right spot." }
                SampleRow { objectName: "sampleSysu"; letters: ["S", "Y", "S", "U"]; states: [1, 2, -1, 0]; dark: card.dark }
                DecoratedPlainText { dark: card.dark; text: "The yellow tile shows that letter Y is in the word but it's not in the right spot." }
                SampleRow { objectName: "sampleOops"; letters: ["O", "O", "P", "S"]; states: [-1, -1, -1, -1]; dark: card.dark }
                DecoratedPlainText { dark: card.dark; text: "A grey tile shows the letter is not in the word. For example, O, P, S are not in the word." }
            }
        }
        Rectangle {
            objectName: "moreBelow"
            anchors.left: list.left
            anchors.right: list.right
            anchors.rightMargin: bar.width + 8
            anchors.bottom: list.bottom
            height: 32
            visible: list.overflows && !list.atYEnd
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: card.dark ? "#424242" : "white" }
            }
        }
        // A flat text button: grey 850 on the light dialog; that grey cannot be read on
        // the dark one, where the label is white.
        TextButton {
            id: gotIt
            objectName: "gotIt"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "Got it!"
            size: AppTheme.subtitleSize
            weight: Font.DemiBold
            color: AppTheme.readableOn("#303030", card.ground, "white", 4.5)
            onClicked: card.gotItClicked()
        }
    }

    contentItem: Card {
        dark: dialog.dark
        ground: (dialog.background as Rectangle).color
        onGotItClicked: dialog.close()
    }
}
