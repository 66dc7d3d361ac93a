import QtQuick
import Quillmere.Spelling
import "BeeColors.js" as BeeColors

// The on-screen keyboard: Q to P, A to L with backspace, Z to M with enter, centred
// and at most 720 wide. Every letter key is one eleventh of the width; rows 1 and 3
// are inset by half a key, backspace is two keys wide and enter three. A press sends
// `notification(type, letter)`; the key colours come from checked guesses (after
// each reveal), through the keyboard's state on the main bus.
Item {
    id: panel
    objectName: "InputPannelWidget"
    signal notification(int type, string letter)
    property bool dark: false

    readonly property real keyboardWidth: Math.min(width, 720)
    readonly property real unit: keyboardWidth / 11
    property alias keys: keyState
    implicitHeight: 180
    height: implicitHeight

    KeyboardState { id: keyState }

    function start() { keyState.start() }
    function dispose() { keyState.dispose() }
    // The same notification as a tap (physical keys use this).
    function press(type, letter) { panel.notification(type, letter) }

    Column {
        id: rows
        width: panel.keyboardWidth
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: 3
            delegate: Item {
                id: row
                required property int index
                readonly property var letters: keyState.rows[index]
                width: rows.width
                height: 60
                x: 0

                Row {
                    x: row.index === 1 ? 0 : panel.unit / 2
                    Repeater {
                        model: row.letters
                        delegate: Item {
                            required property string modelData
                            width: panel.unit
                            height: 60
                            KeyButton {
                                objectName: "key_" + parent.modelData
                                x: 3; y: 5
                                width: parent.width - 6
                                text: parent.modelData
                                // revision re-reads the colours after every change
                                readonly property int letterState: keyState.revision >= 0 ? keyState.stateOf(parent.modelData) : 0
                                keyColor: BeeColors.key(letterState, panel.dark)
                                labelColor: BeeColors.keyLabel(letterState, panel.dark)
                                onClicked: panel.notification(BeeInput.SingleCharacter, parent.modelData)
                            }
                        }
                    }
                    Item {
                        visible: row.index === 1
                        width: visible ? panel.unit * 2 : 0
                        height: 60
                        KeyButton {
                            objectName: row.index === 1 ? "key_backspace" : ""
                            x: 5; y: 5
                            width: parent.width - 10
                            text: "Backspace"
                            iconName: "backspace"
                            keyColor: BeeColors.grey700
                            labelColor: "white"
                            onClicked: panel.notification(BeeInput.BackSpace, "")
                        }
                    }
                    Item {
                        visible: row.index === 2
                        width: visible ? panel.unit * 3 : 0
                        height: 60
                        KeyButton {
                            objectName: row.index === 2 ? "key_enter" : ""
                            x: 5; y: 5
                            width: parent.width - 10
                            text: "Enter"
                            iconName: "keyboard_return"
                            keyColor: BeeColors.green
                            labelColor: "white"
                            onClicked: panel.notification(BeeInput.InputConfirmation, "")
                        }
                    }
                }
            }
        }
    }
}
