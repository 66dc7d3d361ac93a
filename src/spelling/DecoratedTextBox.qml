import QtQuick
import "BeeColors.js" as BeeColors

// One sample tile of the instruction dialog: 40 by 40, border 2, its letter centred
// (20, weight 700). Unlike a board tile, an empty (state 0) sample shows its letter.
Rectangle {
    id: box
    property string letter
    property int tileState: 0
    property bool dark: false
    width: 40
    height: 40
    color: BeeColors.fill(tileState, dark)
    border.width: 2
    border.color: BeeColors.border(tileState, dark)
    Text {
        anchors.centerIn: parent
        text: box.letter
        textFormat: Text.PlainText
        font.pixelSize: 20
        font.weight: Font.Bold
        color: BeeColors.letter(box.tileState, box.dark)
    }
}
