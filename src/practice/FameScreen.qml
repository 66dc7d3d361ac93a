import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The phone "Fame" game: the countdown, the question with the score line, four
// options and "Skip". The rules are the game object's; this page draws it and shows
// its dialogs.
Page {
    id: page
    objectName: "FameScreen"

    property var questions: []
    property string subjectId
    property FameGame game: FameGame {
        layout: FameGame.Phone
        followApplicationState: true
    }
    // Fades a chosen right option in and out, 1 second each way.
    property real blink: 1
    property int revision: 0
    readonly property real s: height / 100
    readonly property bool tall: s > 7

    SequentialAnimation {
        loops: Animation.Infinite
        running: page.game.answered
        NumberAnimation { target: page; property: "blink"; from: 0; to: 1; duration: 1000 }
        NumberAnimation { target: page; property: "blink"; from: 1; to: 0; duration: 1000 }
    }

    function asset(path) { return "qrc:/" + path }

    Component.onCompleted: {
        if (game.layout !== FameGame.Phone)
            game.layout = FameGame.Phone
        if (questions && questions.length)
            game.questions = questions
        game.subjectId = subjectId
        game.start()
        Qt.callLater(game.showIntro)
    }
    Component.onDestruction: game.close()

    Connections {
        target: page.game
        // The places' texts and pictures follow the question and the answer (not the clock).
        function onQuestionChanged() { page.revision++ }
        function onAnswerChanged() { page.revision++ }
        function onIntroRequested() {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialogOneButton", {
                title: "Fame",
                description: "This is 60 seconds of Fame! \n\n\n Show what you've got!",
                buttonText: "Start",
                image: "assets/images/info.png",
                pressedCallback: function() { if (route) route.close(); page.game.beginPlay() }
            }, { spinning: true, dismissible: false })
            if (!route)
                page.game.beginPlay()
        }
        function onGameOverRequested(text) {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialog", {
                title: "Game Over",
                description: text,
                quitText: "Quit",
                replayText: "Replay",
                image: "assets/images/close.png",
                quitCallback: function() { exitAlert.open() },
                replayCallback: function() { if (route) route.close(); page.game.replay() }
            }, { spinning: true, dismissible: false })
        }
        function onSkipRefused(message) { Utility.snackBar(page, message, 4000) }
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
    }

    Keys.onBackPressed: function(event) { event.accepted = true; exitAlert.open() }
    focus: true

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    Column {
        anchors.fill: parent

        // Top area: countdown, question panel and score line. The panel grows with its
        // question, and the area with it: a long question is never cut.
        Item {
            id: top
            width: parent.width
            height: Math.max(page.tall ? page.s * 45 : page.s * 38, questionPanel.height + 120)
            Image { anchors.fill: parent; source: page.asset("assets/images/upperbg.png"); fillMode: Image.Stretch }
            CountdownDial {
                objectName: "countdownBox"
                width: 150; height: 90
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(0, (parent.height - questionPanel.height - height) / 2 - scorePlate.height / 4)
                // At the dial's top centre, 10 below its top, in its window.
                Text {
                    objectName: "countdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: page.width / 6
                    height: page.height / 18
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: page.game.countdownText
                    textFormat: Text.PlainText
                    color: "white"; font.pixelSize: 30; font.bold: true
                }
                MouseArea { anchors.fill: parent } // a press does nothing
            }
            QuestionFrame {
                id: questionPanel
                objectName: "questionPanel"
                width: parent.width
                anchors.bottom: parent.bottom
                topReserve: scorePlate.height / 2 - 4
                readonly property real baseHeight: page.game.isHtml ? (page.tall ? page.s * 25 : page.s * 22) : 150
                height: Math.max(baseHeight, (page.game.isHtml ? htmlQuestion.implicitHeight : questionText.implicitHeight) + chrome)
                Text {
                    id: questionText
                    objectName: "questionText"
                    visible: !page.game.isHtml
                    width: parent.width
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: page.game.isHtml ? "" : page.game.questionText
                    textFormat: Text.PlainText
                    color: "white"; font.pixelSize: 18
                    horizontalAlignment: Text.AlignJustify
                    wrapMode: Text.Wrap
                }
                // A question's picture, 20 wide, beside its text.
                QuestionContent {
                    id: htmlQuestion
                    objectName: "questionHtml"
                    visible: page.game.isHtml
                    width: parent.width
                    height: implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    html: page.game.isHtml ? page.game.questionText : ""
                    pictureWidth: QuestionHtml.questionWidth
                    beside: true
                    font.pixelSize: page.tall ? 16 : 14
                    font.weight: Font.Normal
                }
            }
            // The score line on a gold plate across the panel's top edge (black text
            // on the dark panel could not be read).
            Rectangle {
                id: scorePlate
                objectName: "scorePlate"
                anchors.horizontalCenter: parent.horizontalCenter
                y: questionPanel.y - height / 2
                width: scoreLine.implicitWidth + 32
                height: scoreLine.implicitHeight + 6
                radius: height / 2
                color: "#F2B33D"
                border.color: "#FFD872"
                Text {
                    id: scoreLine
                    objectName: "scoreLine"
                    anchors.centerIn: parent
                    text: page.game.scoreLine
                    textFormat: Text.PlainText
                    color: "#3E2723"
                    font.pixelSize: 24; font.bold: true
                }
            }
        }

        // Body: the four places and "Skip".
        Rectangle {
            width: parent.width
            height: page.height - top.height
            gradient: Gradient {
                GradientStop { position: 0; color: "#4A148C" }
                GradientStop { position: 1; color: "#7B1FA2" }
            }
            Flickable {
                anchors.fill: parent
                contentHeight: body.height
                clip: true
                Column {
                    id: body
                    width: parent.width
                    topPadding: 25
                    spacing: 15
                    Repeater {
                        model: 4
                        delegate: Item {
                            id: place
                            required property int index
                            readonly property bool hidden: (page.revision, page.game.placeHidden(index))
                            readonly property bool blinking: (page.revision, page.game.placeBlinks(index))
                            objectName: "_ansBtn" + index
                            width: body.width
                            // 53 high (65 for HTML), taller when the option needs more
                            // lines: a long option stays inside its frame.
                            readonly property real contentHeight: page.game.isHtml
                                ? Math.max(htmlLabel.implicitHeight, htmlOption.implicitHeight)
                                : optionText.implicitHeight
                            height: hidden ? 0 : Math.max(page.game.isHtml ? 65 : 53, contentHeight + 16)
                            visible: !hidden
                            opacity: blinking ? page.blink : 1
                            Image {
                                anchors.fill: parent
                                source: (page.revision, page.asset(page.game.phonePicture(place.index)))
                                fillMode: Image.Stretch
                            }
                            Text {
                                id: optionText
                                objectName: "optionText"
                                visible: !page.game.isHtml
                                anchors.centerIn: parent
                                width: page.width / 1.25
                                text: (page.revision, page.game.phoneLabelText(place.index))
                                textFormat: Text.PlainText
                                color: "white"; font.pixelSize: 18
                                wrapMode: Text.Wrap; maximumLineCount: 5; elide: Text.ElideRight
                            }
                            Row {
                                visible: page.game.isHtml
                                anchors.centerIn: parent
                                width: page.width / 1.4
                                // The label on the baseline of the option's first line.
                                Text {
                                    id: htmlLabel
                                    objectName: "optionLabel"
                                    anchors.baseline: htmlOption.baseline
                                    text: "ABCD"[place.index] + ": "
                                    textFormat: Text.PlainText
                                    color: "white"; font.pixelSize: 18; font.bold: true; lineHeight: 1.2
                                }
                                HtmlText {
                                    id: htmlOption
                                    objectName: "optionHtml"
                                    width: parent.width - htmlLabel.width
                                    html: (page.revision, page.game.isHtml ? page.game.optionText(place.index) : "")
                                    imageWidth: 90
                                    font.pixelSize: 18; font.bold: true
                                }
                            }
                            TapHandler {
                                enabled: page.game.tapsEnabled && !place.hidden
                                onTapped: page.game.answer(place.index)
                            }
                        }
                    }
                    Item { width: 1; height: Math.max(0, page.s * 6 - 15) }
                    Button {
                        objectName: "skipButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: page.width / 3
                        background: Rectangle { color: "purple"; radius: 4 }
                        contentItem: Text {
                            text: "Skip"
                            color: "white"; font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: page.game.skip()
                    }
                    Item { width: 1; height: 5 }
                }
            }
        }
    }

    // The window manager's close (its button, Alt+F4) asks the same question.
    WindowCloseGuard { onCloseRequested: exitAlert.open() }
    PracticeAlert {
        id: exitAlert
        objectName: "exitAlert"
        text: "Do you want to exit?"
        spinning: false
        dismissible: true
        buttons: [{ text: "Yes", raised: true }, { text: "No", raised: true }]
        onButtonClicked: function(index, label) { if (label === "Yes") page.game.confirmExit() }
    }
}
