import QtQuick
import Quillmere.Widgets

// The Windows cheque of money taken, with Replay and Quit (GameDialogs.showDialogWigetChequeForWindowWithoutTimer).
DraggableDialogBox {
    id: box
    property string playerName
    property int prize
    property string dateText
    property var replayAction
    property var quitAction
    // The box grows to hold the cheque and its buttons whole.
    contentHeight: stack.height + 5 + buttons.height + 10
    // The cheque picture, H / 3 high unless that would be wider than the box: then as
    // wide as the box, so that no edge of it is cut.
    Item {
        id: stack
        readonly property real aspect: picture.implicitHeight > 0 ? picture.implicitWidth / picture.implicitHeight : 2.25
        width: parent.width
        height: Math.min(box.windowHeight / 3, width / aspect)
        MyImage { id: picture; objectName: "chequePicture"; anchors.horizontalCenter: parent.horizontalCenter
                  height: parent.height; width: height * stack.aspect
                  fillMode: Image.Stretch; asset: "assets/images/cheque.jpg" }
        MyText { objectName: "chequeName"; x: 120; y: box.windowWidth / 14.5; text: box.playerName; size: 18; fontWeight: Font.Bold }
        MyText { objectName: "chequeAmount"; x: 120; y: box.windowWidth / 10; text: PrizeLadder.amountInWords(box.prize); size: 18; fontWeight: Font.Bold }
        MyText { objectName: "chequeDate"; anchors.right: parent.right; anchors.rightMargin: 30; y: box.windowWidth / 14.5; text: box.dateText; size: 18; fontWeight: Font.Bold }
    }
    Row {
        id: buttons
        y: stack.height + 5
        anchors.horizontalCenter: parent.horizontalCenter
        GameButton { text: "Replay"; boxHeight: 60; onClicked: box.replayAction() }
        GameButton { text: "Quit"; boxHeight: 60; onClicked: box.quitAction() }
    }
}
