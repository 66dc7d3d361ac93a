import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The phone "Millionaire" game: countdown, take the money, the question with the
// prize line, the four options, the lifelines and the explanation panel. The rules
// are the game object's; this page draws it and shows its dialogs.
Page {
    id: page
    objectName: "PratiseQuestions"

    property var questions: []
    property string subjectId
    property string subjectName
    property var userId
    property MillionaireGame game: MillionaireGame {
        layout: MillionaireGame.Phone
        followApplicationState: true
    }
    // Fades a chosen right option (and the won amount of the prize ladder) in and
    // out, 1 second each way; the ladder reads the controller's value.
    QtObject {
        id: blinkController
        property real value: 1
        property SequentialAnimation run: SequentialAnimation {
            loops: Animation.Infinite
            running: true
            NumberAnimation { target: blinkController; property: "value"; from: 0; to: 1; duration: 1000 }
            NumberAnimation { target: blinkController; property: "value"; from: 1; to: 0; duration: 1000 }
        }
    }
    property alias blink: blinkController.value
    readonly property real v: height / 100
    readonly property var letters: ["A", "B", "C", "D"]

    function boxUser() { return ScoreBox.get("user_id") }
    function restartGame() { game.restart() }
    function nextGame() { game.nextQuestion() }
    function asset(path) { return "qrc:/" + path }
    // The friend's card while it shows.
    property var friendRoute: null
    // A lifeline's dialog belongs to its question: it goes when the question ends
    // (answer, time-out, take the money, Replay, exit), before the result shows.
    function closeLifelines() {
        audienceAlert.close()
        if (friendRoute)
            friendRoute.close()
    }

    // A won game (NEXT on the ladder of the fifteenth question) says that it is over:
    // the ladder fills the window, so the game offers its own way on.
    property alias overRoute: wonEnd.route
    MillionaireWonEnd {
        id: wonEnd
        context: page
        game: page.game
        windowsLayout: false
        onShowing: page.closeLifelines()
    }

    Component.onCompleted: {
        if (game.layout !== MillionaireGame.Phone)
            game.layout = MillionaireGame.Phone
        if (questions && questions.length)
            game.questions = questions
        game.subjectId = subjectId
        game.subjectName = subjectName
        game.userId = userId
        game.start()
        Qt.callLater(game.showIntro)
    }
    Component.onDestruction: game.close()

    // The explanation of the question on display is kept for the panel.
    Connections {
        target: page.game
        function onQuestionChanged() {
            if (page.game.started && GeneralSettings.explanation !== page.game.explanation)
                GeneralSettings.saveExplanation(page.game.explanation)
        }
        function onIntroRequested() {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialogOneButton", {
                title: "Millionaire",
                description: "Answer 15 questions to become a millionaire \n\n\n Let the game begin",
                buttonText: "Start",
                image: "assets/images/check.png",
                pressedCallback: function() { if (route) route.close(); page.game.beginPlay() }
            }, { spinning: false, dismissible: false })
            if (!route)
                page.game.beginPlay()
        }
        function onLadderRequested(prize, explanation, scoreText) {
            page.closeLifelines()
            GameDialogs.showDialogWiget(page, prize, page.nextGame, explanation, blinkController, page.subjectId, scoreText)
        }
        function onWrongRequested(explanation, reset) {
            page.closeLifelines()
            GameDialogs.showDialogWigetWrong(page, page.restartGame, explanation, page.subjectId, page.boxUser(), reset)
        }
        function onChequeRequested(prize, score, explanation) {
            page.closeLifelines()
            GameDialogs.showDialogWigetCheque(page, prize, score, page.restartGame, explanation, page.subjectId, page.userId)
        }
        function onAudienceRequested(values) {
            audienceChart.series = values
            audienceAlert.open()
        }
        function onFriendRequested(letter) {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialogOneButton", {
                title: "Friend",
                description: "Hello friend! I think the correct answer is " + letter,
                buttonText: "Got it",
                image: "assets/images/3.png",
                pressedCallback: function() { if (route) route.close(); page.game.lifelineDialogClosed() }
            }, { spinning: true, dismissible: false })
            page.friendRoute = route
            if (route)
                route.closed.connect(function() { if (page.friendRoute === route) page.friendRoute = null })
        }
        function onResultDialogsClosed() {
            page.closeLifelines()
            if (GameDialogs.ladderRoute)
                GameDialogs.ladderRoute.close()
        }
        function onLeaveRequested(hub) { page.closeLifelines(); GameDialogs.leaveTo(hub) }
    }

    Keys.onBackPressed: function(event) { event.accepted = true; exitAlert.open() }
    focus: true

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    Column {
        id: screen
        anchors.fill: parent

        // Top region: take the money, countdown, question and prize line. The question
        // panel grows with its question, and the region with it: a long question is
        // never cut.
        Item {
            id: topRegion
            width: parent.width
            height: Math.max(page.v > 7 ? page.v * 45 : page.v * 38, questionBox.height + 130)
            Image { anchors.fill: parent; source: page.asset("assets/images/upperbg.png"); fillMode: Image.Stretch }
            Image {
                objectName: "takeMoney"
                source: page.asset("assets/images/take.png")
                // The picture's own shape (240 x 90), large enough for its label to read.
                width: 112; height: 42
                x: 10; y: 14
                fillMode: Image.PreserveAspectFit
                TapHandler { onTapped: page.game.takeMoney() }
            }
            CountdownDial {
                id: dial
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 110; height: 80
                // In the middle of the dial's window.
                Text {
                    objectName: "countdown"
                    x: dial.window.x + (dial.window.width - width) / 2
                    y: dial.window.y + (dial.window.height - height) / 2
                    text: page.game.remainingSeconds
                    color: "white"; font.pixelSize: 30; font.bold: true
                }
            }
            QuestionFrame {
                id: questionBox
                objectName: "questionPanel"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                x: 10
                width: parent.width - 20
                topReserve: prizePlate.height / 2
                // Plain questions: 150 high, taller when the question needs more lines.
                readonly property real baseHeight: page.game.isHtml ? (page.v > 7 ? page.v * 25 : page.v * 22) : 150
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
                    color: "white"; font.pixelSize: page.v > 7 ? 16 : 14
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
                    font.pixelSize: page.v > 7 ? 16 : 14
                }
            }
            // The prize line sits on a gold plate across the box's top edge: dark brown
            // on the dark question picture could not be read, and inside the box it
            // covered the question's first line.
            Rectangle {
                id: prizePlate
                objectName: "prizePlate"
                anchors.horizontalCenter: parent.horizontalCenter
                y: questionBox.y - height / 2
                width: prizeLine.implicitWidth + 32
                height: prizeLine.implicitHeight + 6
                radius: height / 2
                color: "#F2B33D"
                border.color: "#FFD872"
                Text {
                    id: prizeLine
                    objectName: "prizeLine"
                    anchors.centerIn: parent
                    text: "\u20A6 " + page.game.prizeLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 24; font.bold: true; color: "#5D4037"
                }
            }
        }

        // The options and the lifelines.
        Flickable {
            width: parent.width
            height: page.height - y
            contentHeight: body.height
            clip: true
            Column {
                id: body
                width: parent.width
                spacing: 15
                topPadding: 15
                Repeater {
                    model: 4
                    delegate: Item {
                        id: place
                        required property int index
                        readonly property bool hidden: (revision, page.game.placeHidden(index) && page.game.fiftyFiftyUsed)
                        readonly property bool blinking: (revision, page.game.chosenPlace === index && page.game.placeIsRight(index))
                        objectName: "_ansBtn" + index
                        width: body.width - 20
                        x: 10
                        // The answered height, taller when the option needs more lines:
                        // a long option stays inside its frame.
                        readonly property real contentHeight: page.game.isHtml
                            ? Math.max(htmlLetter.implicitHeight, htmlOption.implicitHeight)
                            : optionText.implicitHeight
                        height: Math.max((revision, page.game.phoneHeight(index)), contentHeight + 16)
                        opacity: blinking ? page.blink : 1
                        // Re-read when the question, the answer, the lifelines or the outcome change (not the clock).
                        property int revision: 0
                        Connections {
                            target: page.game
                            function onQuestionChanged() { place.revision++ }
                            function onAnswerChanged() { place.revision++ }
                            function onLifelinesChanged() { place.revision++ }
                            function onOutcomeChanged() { place.revision++ }
                        }
                        Image {
                            anchors.fill: parent
                            visible: !place.hidden
                            source: (place.revision, page.asset(page.game.phonePicture(place.index)))
                            fillMode: Image.Stretch
                        }
                        // The option's text keeps the badge's room at its right whether or
                        // not the badge shows: the vote never moves the text to a new line.
                        Row {
                            visible: !place.hidden
                            anchors.fill: parent
                            anchors.leftMargin: 20
                            anchors.rightMargin: badge.rightInset
                            spacing: 6
                            Text {
                                id: optionText
                                objectName: "optionText"
                                width: parent.width - badge.width - parent.spacing
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !page.game.isHtml
                                text: (place.revision, page.letters[place.index] + ": " + page.game.optionText(place.index))
                                textFormat: Text.PlainText
                                color: "white"; font.pixelSize: AppTheme.subtitleSize; wrapMode: Text.Wrap; maximumLineCount: 5
                            }
                            Text {
                                id: htmlLetter
                                visible: page.game.isHtml
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.letters[place.index] + ": "
                                textFormat: Text.PlainText
                                color: "white"; font.pixelSize: 18; font.bold: true
                            }
                            HtmlText {
                                id: htmlOption
                                objectName: "optionHtml"
                                visible: page.game.isHtml
                                width: parent.width - htmlLetter.width - parent.spacing
                                anchors.verticalCenter: parent.verticalCenter
                                html: (place.revision, page.game.isHtml ? page.game.optionText(place.index) : "")
                            }
                        }
                        // Inside the shape, clear of its pointed right end.
                        AudienceBadge {
                            id: badge
                            readonly property real rightInset: place.width / 15 + 8
                            visible: page.game.percentagesShown && !page.game.isHtml && !place.hidden
                            x: place.width - rightInset - width
                            anchors.verticalCenter: parent.verticalCenter
                            share: (place.revision, page.game.percentageFor(place.index))
                            rightAnswer: (place.revision, page.game.placeIsRight(place.index))
                        }
                        TapHandler {
                            enabled: !place.hidden
                            onTapped: page.game.answer(place.index)
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Repeater {
                        model: [
                            { name: "fiftyFifty", picture: "assets/images/5050.png" },
                            { name: "audience", picture: "assets/images/2.png" },
                            { name: "friend", picture: "assets/images/3.png" }
                        ]
                        delegate: Item {
                            id: lifeline
                            required property var modelData
                            objectName: "lifeline_" + lifeline.modelData.name
                            width: 70; height: 50
                            readonly property bool used: lifeline.modelData.name === "fiftyFifty" ? page.game.fiftyFiftyUsed
                                                       : lifeline.modelData.name === "audience" ? page.game.audienceUsed
                                                       : page.game.friendUsed
                            Image { anchors.fill: parent; source: page.asset(lifeline.modelData.picture); fillMode: Image.PreserveAspectFit }
                            AppIcon { visible: parent.used; anchors.centerIn: parent; width: 40; height: 40; size: 40; name: "close"; color: "red" }
                            TapHandler {
                                onTapped: {
                                    if (lifeline.modelData.name === "fiftyFifty") page.game.fiftyFifty()
                                    else if (lifeline.modelData.name === "audience") page.game.audienceVote()
                                    else page.game.phoneFriend()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // "Got it" on the explanation panel closes it through GeneralSettings, which asks
    // for the result dialog that was open before: reopen it here.
    Connections {
        target: GeneralSettings
        function onShowDialogWigetRequested(context, prize, onNext, explanation, controller, subjectId, scoreText) {
            GameDialogs.showDialogWiget(page, prize, onNext, explanation, blinkController, subjectId, scoreText)
        }
        function onShowDialogWigetChequeRequested(context, prize, score, onRestart, explanation, subjectId, userId) {
            GameDialogs.showDialogWigetCheque(page, prize, score, onRestart, explanation, subjectId, userId)
        }
        function onShowDialogWigetWrongRequested(context, onRestart, explanation, subjectId, userId, reset) {
            GameDialogs.showDialogWigetWrong(page, onRestart, explanation, subjectId, userId, reset)
        }
    }

    // The explanation panel, opened by EXPLAIN of a result dialog.
    Loader {
        id: panelLoader
        anchors.fill: parent
        source: "qrc:/qt/qml/Quillmere/Practice/MillionaireExplanationPanel.qml"
        onLoaded: item.gotIt.connect(page.panelGotIt)
        Binding { target: panelLoader.item; property: "readable"; value: page.game.questionDecided; when: panelLoader.item !== null }
    }

    function panelGotIt() {
        var expl = GeneralSettings.explanation ? String(GeneralSettings.explanation) : ""
        if (game.wrongShown)
            GeneralSettings.closePanelWrong(page, restartGame, expl, subjectId, boxUser())
        else if (game.chequeShown)
            GeneralSettings.closeChequePanel(page, game.prize, game.score, restartGame, expl, subjectId, userId)
        else
            GeneralSettings.closePanel(page, game.prize, nextGame, expl, blinkController, subjectId, String(game.score))
    }

    PracticeAlert {
        id: audienceAlert
        objectName: "audienceAlert"
        title: "Audience"
        buttons: [{ text: "Got it", red: true }]
        DeveloperChart {
            id: audienceChart
            width: parent ? parent.width : 300
            height: 200
        }
        onButtonClicked: page.game.lifelineDialogClosed()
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
