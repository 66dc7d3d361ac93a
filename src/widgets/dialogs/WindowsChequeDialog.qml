import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The Windows cheque of a game that ends on a prize (GameDialogs.showDialogWigetChequeForWindow).
Rectangle {
    id: cheque
    property string playerName
    property Item route
    property int prize
    property string dateText
    readonly property real w: route ? route.width : 800
    readonly property real h: route ? route.height : 600
    width: w / 2.2
    height: h / 2
    radius: 15; border.color: "white"; border.width: 2
    color: "transparent"
    clip: true
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
    Rectangle {
        anchors.fill: parent
        radius: 15; border.color: "white"; border.width: 2; color: "transparent"; clip: true
        MyImage { anchors.fill: parent; fillMode: Image.Stretch; asset: "assets/images/cheque.jpg" }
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
