import QtQuick
import Quillmere.Spelling

// The checker around the board: the presses the board lets through land here
// (`receive`), and its dialogs ("Info" for a word not in the dictionary, "Result" at
// the end of a game) open over the page.
Item {
    id: provider
    objectName: "ValidationProvider"
    property var questionSet: []
    property int wordLength: 5
    property bool dark: false
    property alias checker: checkerState
    property alias infoDialog: infoDialog
    property alias resultDialog: resultDialog
    readonly property bool dialogOpen: infoDialog.opened || resultDialog.opened
                                       || infoDialog.visible || resultDialog.visible
    default property alias content: holder.data

    function start() { checkerState.start() }
    function dispose() {
        infoDialog.close()
        resultDialog.close()
        checkerState.dispose()
    }
    function receive(type, letter) { checkerState.input(type, letter) }

    GuessChecker {
        id: checkerState
        questionSet: provider.questionSet
        wordLength: provider.wordLength
        onNotAWord: infoDialog.open()
        onResultShown: function(text) {
            resultDialog.text = text
            resultDialog.open()
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    BeeDialog {
        id: infoDialog
        objectName: "infoDialog"
        title: "Info"
        text: "Not a word!"
        buttons: ["OK"]
        dark: provider.dark
    }
    BeeDialog {
        id: resultDialog
        objectName: "resultDialog"
        title: "Result"
        buttons: ["Back", "New Game"]
        dark: provider.dark
        // over the keyboard, which has no use once the game is over: the board and
        // the last row it speaks of stay in sight
        atBottom: true
        onButtonClicked: function(label) {
            if (label === "New Game")
                checkerState.requestNewGame()
        }
    }
}
