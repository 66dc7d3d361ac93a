import QtQuick
import Quillmere.Widgets

// The phone cheque of a game whose money is taken (GameDialogs.showDialogWigetCheque).
Item {
    id: cheque
    property string playerName
    property DialogRoute route
    property int prize
    property string dateText
    property var explainAction
    property var restartAction
    property var quitAction
    readonly property real w: route ? route.width : 360
    readonly property real h: route ? route.height : 640
    width: w
    height: Math.max(h / 3, picture.height, 0.44 * w + 75)
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    RoundedPicture {
        objectName: "chequeBackground"
        width: cheque.w; height: cheque.h / 3
        asset: "assets/images/login_bg.png"; cover: true
        radius: 15; borderWidth: 2; borderColor: "white"
    }
    MyImage { id: picture; width: cheque.w; height: implicitHeight > 0 ? cheque.w * implicitHeight / implicitWidth : 0
              fillMode: Image.PreserveAspectCrop; asset: "assets/images/cheque.jpg" }
    MyText { objectName: "chequeName"; x: 60; y: 0.26 * cheque.w; text: cheque.playerName }
    MyText { objectName: "chequeAmount"; x: 60; y: 0.32 * cheque.w; text: PrizeLadder.amountInWords(cheque.prize) }
    MyText { objectName: "chequeDate"; anchors.right: parent.right; anchors.rightMargin: 5; y: 0.18 * cheque.w; text: cheque.dateText }
    Row {
        y: 0.44 * cheque.w
        width: cheque.w
        property real gap: Math.max(0, (width - 3 * b1.implicitWidth) / 3)
        spacing: gap
        leftPadding: gap / 2
        GameButton { id: b1; text: "EXPLAIN"; onClicked: cheque.explainAction() }
        GameButton { text: "RESTART"; onClicked: cheque.restartAction() }
        GameButton { text: "Quit"; onClicked: cheque.quitAction() }
    }
}
