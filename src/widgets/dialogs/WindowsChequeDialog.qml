import QtQuick
import Quillmere.Widgets

// The Windows cheque of a game that ends on a prize (GameDialogs.showDialogWigetChequeForWindow).
Rectangle {
    id: cheque
    property string playerName
    property DialogRoute route
    property int prize
    property string dateText
    readonly property real w: route ? route.width : 800
    readonly property real h: route ? route.height : 600
    width: w / 2.2
    height: h / 2
    // The two panels draw their pictures inside their own rounded, white-bordered
    // frames (a clip would leave the pictures' square corners outside the rounding and
    // paint over the border).
    radius: 15
    color: "transparent"
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    RoundedPicture {
        objectName: "chequeBackground"
        anchors.fill: parent
        asset: "assets/images/login_bg.png"; cover: true
        radius: 15; borderWidth: 2; borderColor: "white"
    }
    RoundedPicture {
        objectName: "chequePicture"
        anchors.fill: parent
        asset: "assets/images/cheque.jpg"
        radius: 15; borderWidth: 2; borderColor: "white"
    }
    MyText { objectName: "chequeName"; x: 120; y: cheque.w / 9.5; text: cheque.playerName; size: 24; fontWeight: Font.Bold }
    MyText { objectName: "chequeAmount"; x: 120; y: cheque.w / 6; text: PrizeLadder.amountInWords(cheque.prize); size: 18; fontWeight: Font.Bold }
    MyText { objectName: "chequeDate"; anchors.right: parent.right; anchors.rightMargin: 30; y: cheque.w / 9.5; text: cheque.dateText; size: 24; fontWeight: Font.Bold }
    SelfCloseGuard {
        id: guard
        objectName: "selfCloseGuard"
        onCloseRequested: cheque.route.close(true)
    }
    Connections {
        target: cheque.route
        function onClosed() { guard.dialogClosed() }
    }
    Component.onCompleted: guard.arm()
}
