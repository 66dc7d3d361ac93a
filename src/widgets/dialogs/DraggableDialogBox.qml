import QtQuick
import Quillmere.Widgets

// The draggable host of the Windows explanation and cheque dialogs: W / 2.5 wide and
// W / 4.5 high. Children go inside the box.
DraggableBoxBase {
    widthFactor: 2.5
    heightFactor: 4.5
}
