import QtQuick

// A row of sample tiles of the instruction dialog, from the left edge, 2 apart.
Row {
    id: sampleRow
    property var letters: []
    property var states: []
    property bool dark: false
    spacing: 2
    Repeater {
        model: sampleRow.letters.length
        delegate: DecoratedTextBox {
            required property int index
            objectName: "sample_" + index
            letter: sampleRow.letters[index]
            tileState: sampleRow.states[index]
            dark: sampleRow.dark
        }
    }
}
