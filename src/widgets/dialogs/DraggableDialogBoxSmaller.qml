import QtQuick
import Quillmere.Widgets

// The draggable host of the Windows cards: W / 4.5 wide and W / 5.5 high.
DraggableBoxBase {
    widthFactor: 4.5
    heightFactor: 5.5
}
