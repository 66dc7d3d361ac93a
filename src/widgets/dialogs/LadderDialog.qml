import QtQuick
import Quillmere.Widgets

// The prize ladder of the phone Millionaire game in its dialog (GameDialogs.showDialogWiget).
Item {
    id: ladderDialog
    property DialogRoute route
    property var ladderArgs
    width: route ? route.width : 0
    height: route ? route.height : 0
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    MyImage { anchors.fill: parent; fillMode: Image.Stretch; asset: "assets/images/login_bg.png" }
    Timeline {
        anchors.fill: parent
        route: parent.route
        prize: ladderDialog.ladderArgs.prize
        nextCallback: ladderDialog.ladderArgs.onNext
        explanation: ladderDialog.ladderArgs.explanation
        blinkController: ladderDialog.ladderArgs.blink
        subjectId: ladderDialog.ladderArgs.subjectId
        scoreText: ladderDialog.ladderArgs.scoreText
    }
}
