import QtQuick
import QtQuick.Controls
import Quillmere.Widgets
import Quillmere.Spelling

// The playing surface: the button that speaks the hidden word, the grid of tiles
// (one row per attempt, one column per letter, keeping the ratio of the two) and the
// keyboard below. A key press goes to the board first; the presses it lets through
// leave as `notification(type, letter)` for the checker.
Item {
    id: display
    objectName: "WordBoardWidget"
    property int wordLength: 5
    property int maxAttempts: 6
    property bool dark: false
    property alias board: boardState
    property alias keyboard: keyboardView
    signal notification(int type, string letter)

    function start() { boardState.start(); keyboardView.start() }
    function dispose() { keyboardView.dispose(); boardState.dispose() }

    BoardState {
        id: boardState
        wordLength: display.wordLength
        maxAttempts: display.maxAttempts
        onLetterLanded: function(row, col) {
            var r = rowsRepeater.itemAt(row)
            if (r && r.tileAt(col))
                r.tileAt(col).pop()
        }
    }

    Button {
        id: speakButton
        objectName: "speakButton"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        height: 44
        focusPolicy: Qt.NoFocus
        text: "Tap to listen and spell"
        leftPadding: 16
        rightPadding: 16
        onClicked: boardState.speak()
        background: Rectangle {
            radius: 22
            // teal 700 (teal 800 pressed): white reads on it at 4.5:1
            color: speakButton.down ? "#00695c" : "#00796b"
        }
        contentItem: Row {
            spacing: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 22; height: 22; size: 22
                name: "volume_up"
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: speakButton.text
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.subtitleSize
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: gridArea
        anchors.top: speakButton.bottom
        anchors.topMargin: 8
        anchors.bottom: keyboardView.top
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        // the grid keeps the ratio wordLength : maxAttempts and is centred; a tile has the
        // size it has on a board of six rows (or more), at most 72, so a short board does
        // not blow its tiles up across the window
        readonly property real cell: Math.max(0, Math.min(width / display.wordLength,
                                                          height / Math.max(display.maxAttempts, 6), 72))

        Column {
            id: grid
            objectName: "tileGrid"
            anchors.centerIn: parent
            width: gridArea.cell * display.wordLength
            height: gridArea.cell * display.maxAttempts
            Repeater {
                id: rowsRepeater
                model: display.maxAttempts
                delegate: Item {
                    id: rowItem
                    required property int index
                    width: grid.width
                    height: gridArea.cell
                    function tileAt(col) { return tiles.itemAt(col) }
                    Row {
                        anchors.centerIn: parent
                        Repeater {
                            id: tiles
                            model: display.wordLength
                            delegate: Item {
                                required property int index
                                width: gridArea.cell
                                height: gridArea.cell
                                function pop() { tile.pop() }
                                LetterTile {
                                    id: tile
                                    objectName: "tile_" + rowItem.index + "_" + parent.index
                                    anchors.fill: parent
                                    anchors.margins: Math.max(2, gridArea.cell * 0.06)
                                    dark: display.dark
                                    letter: boardState.revision >= 0 ? boardState.letterAt(rowItem.index, parent.index) : ""
                                    tileState: boardState.revision >= 0 ? boardState.stateAt(rowItem.index, parent.index) : 0
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    InputPannelWidget {
        id: keyboardView
        dark: display.dark
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        onNotification: function(type, letter) {
            if (boardState.key(type, letter))
                display.notification(type, letter)
        }
    }
}
