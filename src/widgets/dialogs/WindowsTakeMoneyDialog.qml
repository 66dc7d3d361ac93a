import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The Windows cheque of money taken, with Replay and Quit (GameDialogs.showDialogWigetChequeForWindowWithoutTimer).
DraggableDialogBox {
    id: box
    property string playerName
    property int prize
    property string dateText
    property var replayAction
    property var quitAction
    Item {
        id: stack
        width: parent.width
        height: box.windowHeight / 3
        MyImage { anchors.horizontalCenter: parent.horizontalCenter; height: parent.height
                  width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : parent.width
                  fillMode: Image.Stretch; asset: "assets/images/cheque.jpg" }
        MyText { objectName: "chequeName"; x: 120; y: box.windowWidth / 14.5; text: box.playerName; size: 18; fontWeight: Font.Bold }
        MyText { objectName: "chequeAmount"; x: 120; y: box.windowWidth / 10; text: PrizeLadder.amountInWords(box.prize); size: 18; fontWeight: Font.Bold }
        MyText { objectName: "chequeDate"; anchors.right: parent.right; anchors.rightMargin: 30; y: box.windowWidth / 14.5; text: box.dateText; size: 18; fontWeight: Font.Bold }
    }
    Row {
        y: stack.height + 5
        anchors.horizontalCenter: parent.horizontalCenter
        GameButton { text: "Replay"; boxHeight: 60; onClicked: box.replayAction() }
        GameButton { text: "Quit"; boxHeight: 60; onClicked: box.quitAction() }
    }
}
