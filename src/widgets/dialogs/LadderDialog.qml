import QtQuick
import Quillmere.Widgets

// The prize ladder of the phone Millionaire game in its dialog (GameDialogs.showDialogWiget).
Item {
    property Item route
    property var ladderArgs
    width: route ? route.width : 0
    height: route ? route.height : 0
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    MyImage { anchors.fill: parent; fillMode: Image.Stretch; asset: "assets/images/login_bg.png" }
    Timeline {
        anchors.fill: parent
        route: parent.route
        prize: ladderArgs.prize
        nextCallback: ladderArgs.onNext
        explanation: ladderArgs.explanation
        blinkController: ladderArgs.blink
        subjectId: ladderArgs.subjectId
        scoreText: ladderArgs.scoreText
    }
}
