import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The Windows "Millionaire" game: title bar, the game card with header, lifeline bar,
// countdown, question, two answer rows, the score board, and "EXPLANATION" / "Next".
// The same game object as the phone game, in its Windows variant.
Page {
    id: page
    objectName: "WindowsPracticeQuiz"

    property var questions: []
    property string subjectId
    property string subjectName
    property var userId
    property MillionaireGame game: MillionaireGame {
        layout: MillionaireGame.Windows
        followApplicationState: true
    }
    property real blink: 1
    property int revision: 0
    readonly property var letters: ["A:", "B:", "C:", "D:"]

    SequentialAnimation {
        loops: Animation.Infinite
        running: true
        NumberAnimation { target: page; property: "blink"; from: 0; to: 1; duration: 1000 }
        NumberAnimation { target: page; property: "blink"; from: 1; to: 0; duration: 1000 }
    }

    function boxUser() { return ScoreBox.get("user_id") }
    function restartGame() { game.restart() }
    function asset(path) { return "qrc:/" + path }

    // An answer as its tile shows it: its letter held to the first word by a no-break
    // space, and each hyphen inside a word a non-breaking hyphen, so that no line holds
    // the letter alone or ends inside a hyphenated word ("mothers-in-laws" stays whole).
    function optionLine(place) {
        var option = game.optionText(place).replace(/^\s+/, "")
        return letters[place] + "\u00a0" + option.replace(/([^\s-])-(?=[^\s-])/g, "$1\u2011")
    }

    // The size of an answer text `width` wide: 20, smaller for a long answer so that it
    // takes few lines (the row grows for what remains), and small enough that its
    // longest run that may not break (a word, the letter with the first word, a
    // hyphenated word) stays whole on a line.
    FontMetrics { id: optionFont; font.pixelSize: 20 }
    function optionSize(text, width) {
        if (width <= 0)
            return 20
        var all = optionFont.advanceWidth(text)
        var size = all <= 2.6 * width ? 20 : all <= 4.5 * width ? 16 : 14
        // breaks at white space other than the no-break space
        var words = text.split(/[^\S\u00a0]+/)
        var widest = 0
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, optionFont.advanceWidth(words[i]))
        // Advances grow with the size; a pixel to spare for the rounding of glyphs.
        while (size > 10 && widest * size / 20 > width - 1)
            --size
        return size
    }
    // A lifeline's alert belongs to its question: it goes when the question ends
    // (answer, time-out, take the money, Replay, exit), before the result shows.
    function closeLifelines() {
        audienceAlert.close()
        friendAlert.close()
    }

    // A won game (after "Next" on the fifteenth question) says that it is over.
    property alias overRoute: wonEnd.route
    MillionaireWonEnd {
        id: wonEnd
        context: page
        game: page.game
        windowsLayout: true
        onShowing: page.closeLifelines()
    }

    Component.onCompleted: {
        if (game.layout !== MillionaireGame.Windows)
            game.layout = MillionaireGame.Windows
        if (questions && questions.length)
            game.questions = questions
        game.subjectId = subjectId
        game.subjectName = subjectName
        game.userId = userId
        game.start()
        Qt.callLater(game.showIntro)
    }
    Component.onDestruction: game.close()

    Connections {
        target: page.game
        // The tiles follow the question, the answer, the lifelines and the outcome (not the clock).
        function onQuestionChanged() { page.revision++ }
        function onAnswerChanged() { page.revision++ }
        function onLifelinesChanged() { page.revision++ }
        function onOutcomeChanged() { page.revision++ }
        function onIntroRequested() { introAlert.open() }
        function onWindowsChequeRequested(prize, explanation) {
            page.closeLifelines()
            GameDialogs.showDialogWigetChequeForWindow(page, prize, explanation, page.subjectId, page.userId)
        }
        function onTakeChequeRequested(prize) {
            page.closeLifelines()
            GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, prize, page.restartGame, page.subjectId, page.userId)
        }
        function onWrongRequested(explanation, reset) {
            page.closeLifelines()
            GameDialogs.showDialogWindowWigetWrong(page, page.restartGame, explanation, page.subjectId,
                                                   page.boxUser(), page.game.optionOrder, page.game.currentQuestion)
        }
        function onExplanationRequested(explanation) {
            GameDialogs.showDialogWigetWindowExpanationCheque(page, explanation)
        }
        function onAudienceRequested(values) {
            audienceChart.series = values
            audienceAlert.open()
        }
        function onFriendRequested(letter) {
            friendAlert.text = "Hello friend! I think the correct answer is " + letter
            friendAlert.open()
        }
        function onResultDialogsClosed() { page.closeLifelines() }
        function onLeaveRequested(hub) { page.closeLifelines(); GameDialogs.leaveTo(hub) }
    }

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    // Title bar: logo, drag area, maximise and close (which asks first).
    GameTitleBar {
        id: titleBar
        width: parent.width
        minimiseShown: false
        closeAction: function() { exitAlert.open() }
    }

    // The game card.
    Rectangle {
        id: card
        objectName: "gameCard"
        width: page.width / 1.4
        height: page.height / 1.2
        anchors.centerIn: parent
        anchors.verticalCenterOffset: titleBar.height / 2
        radius: 40
        color: Qt.rgba(0x1A / 255, 0x0D / 255, 0x5C / 255, 0.6)

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // Header.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                Image { anchors.fill: parent; source: page.asset("assets/images/login_bg.png"); fillMode: Image.Stretch }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 15
                    IconButton {
                        objectName: "headerBack"
                        text: "Back"; iconName: "arrow_back"; iconSize: 30
                        onClicked: Navigator.pop()
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Educational Game / Millionaire/ " + page.subjectName
                        textFormat: Text.PlainText
                        color: "white"; font.pixelSize: 24; font.bold: true
                        elide: Text.ElideRight
                    }
                    IconButton {
                        objectName: "headerHome"
                        text: "Home"; iconName: "home"; iconSize: 30
                        onClicked: Navigator.pop()
                    }
                }
            }

            // Game row: countdown, question and answers; the score board beside them.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                // Centred in its room; it scrolls only when the answers are too long
                // for the card.
                Flickable {
                    id: gameView
                    objectName: "gameView"
                    Layout.preferredWidth: card.width * 5 / 7
                    Layout.fillHeight: true
                    contentHeight: gameColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    ScrollBar.vertical: ScrollBar { policy: gameView.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
                ColumnLayout {
                    id: gameColumn
                    width: gameView.width
                    y: Math.max(0, (gameView.height - implicitHeight) / 2)
                    spacing: 0

                    Item {
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 90
                        Layout.topMargin: 15
                        Layout.alignment: Qt.AlignHCenter
                        Image { anchors.fill: parent; source: page.asset("assets/images/timers.png"); fillMode: Image.PreserveAspectFit }
                        Text {
                            objectName: "countdown"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 10
                            width: page.width / 6
                            horizontalAlignment: Text.AlignHCenter
                            text: page.game.remainingSeconds
                            color: "white"; font.pixelSize: 30; font.bold: true
                        }
                    }

                    // The question, clear of the frame's slanted ends; the frame grows
                    // with a long question.
                    QuestionFrame {
                        id: questionBox
                        objectName: "questionPanel"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(120, (page.game.isHtml ? htmlQuestion.implicitHeight
                                                                                : questionText.implicitHeight) + chrome)
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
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
                        // A question's picture beside its text, large enough for its labels to read.
                        QuestionContent {
                            id: htmlQuestion
                            objectName: "questionHtml"
                            visible: page.game.isHtml
                            width: parent.width
                            height: implicitHeight
                            anchors.verticalCenter: parent.verticalCenter
                            html: page.game.isHtml ? page.game.questionText : ""
                            pictureWidth: 220
                            beside: true
                        }
                    }

                    Repeater {
                        model: 2
                        delegate: Item {
                            id: answerRow
                            required property int index
                            objectName: "answerRow" + index
                            readonly property string picture: (page.revision, page.game.rowPicture(index))
                            readonly property bool blinks: (page.revision, page.game.rowBlinks(index))
                            Layout.fillWidth: true
                            // 60 high, taller when an option needs more lines: both options
                            // stay inside the row's picture.
                            Layout.preferredHeight: Math.max(60, tallest(tiles.count) + 12)
                            function tallest(count) {
                                var h = 0
                                for (var i = 0; i < count; ++i)
                                    if (tiles.itemAt(i))
                                        h = Math.max(h, tiles.itemAt(i).implicitHeight)
                                return h
                            }
                            Layout.topMargin: 30
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            Image {
                                objectName: "rowUnderlay"
                                anchors.fill: parent
                                visible: !answerRow.blinks
                                source: (page.revision, page.asset(page.game.underlayPicture(answerRow.index)))
                                fillMode: Image.Stretch
                            }
                            Item {
                                anchors.fill: parent
                                opacity: answerRow.blinks ? page.blink : 1
                                // After an answer the plain picture of the other row would hide
                                // its underlay, which shows the right answer: it is left out.
                                Image {
                                    objectName: "rowPicture"
                                    anchors.fill: parent
                                    source: page.asset(answerRow.picture)
                                    fillMode: Image.Stretch
                                    visible: !((page.revision, page.game.chosenPlace) >= 0
                                               && answerRow.picture.endsWith("/options.png"))
                                }
                                Row {
                                    anchors.fill: parent
                                    Repeater {
                                        id: tiles
                                        model: 2
                                        delegate: Item {
                                            id: tile
                                            required property int index
                                            readonly property int place: answerRow.index * 2 + index
                                            readonly property bool hidden: (page.revision, page.game.placeHidden(place) && page.game.fiftyFiftyUsed)
                                            implicitHeight: hidden ? 0 : page.game.isHtml
                                                ? Math.max(htmlLetter.implicitHeight, htmlOption.implicitHeight)
                                                : optionText.implicitHeight
                                            objectName: "tile" + place
                                            width: parent.width / 2
                                            height: parent.height
                                            Row {
                                                visible: !tile.hidden
                                                anchors.fill: parent
                                                anchors.leftMargin: tile.index === 0 ? 120 : 35
                                                spacing: 2
                                                enabled: page.game.tapsEnabled
                                                Text {
                                                    id: optionText
                                                    objectName: "optionText"
                                                    visible: !page.game.isHtml
                                                    // W/4 wide, inside its tile and clear of the right-hand
                                                    // tile's pointed end; the badge takes its room only
                                                    // while it shows.
                                                    width: Math.max(0, Math.min(page.width / 4, parent.width - badge.endInset
                                                                    - (badge.visible ? badge.width + parent.spacing : 0)))
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: (page.revision, page.optionLine(tile.place))
                                                    textFormat: Text.PlainText
                                                    color: "white"
                                                    font.pixelSize: page.optionSize(text, width)
                                                    // whole words only: the size above keeps the longest
                                                    // run that may not break within the line
                                                    wrapMode: Text.WordWrap
                                                }
                                                AudienceBadge {
                                                    id: badge
                                                    // clear of the row's pointed right end
                                                    readonly property real endInset: tile.index === 1 ? answerRow.width / 15 + 6 : 8
                                                    visible: page.game.percentagesShown && !page.game.isHtml
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    share: (page.revision, page.game.percentageFor(tile.place))
                                                    rightAnswer: (page.revision, page.game.placeIsRight(tile.place))
                                                }
                                                Text {
                                                    id: htmlLetter
                                                    visible: page.game.isHtml
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: page.letters[tile.place] + " "
                                                    textFormat: Text.PlainText
                                                    color: "white"; font.pixelSize: 15; font.bold: true
                                                }
                                                HtmlText {
                                                    id: htmlOption
                                                    objectName: "optionHtml"
                                                    visible: page.game.isHtml
                                                    width: Math.max(0, parent.width - htmlLetter.width - 2 - badge.endInset)
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    html: (page.revision, page.game.isHtml ? page.game.optionText(tile.place) : "")
                                                    font.pixelSize: 15
                                                }
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                cursorShape: Qt.PointingHandCursor
                                                onEntered: page.game.hoverPlace(tile.place)
                                                onExited: page.game.hoverPlace(tile.place)
                                                onClicked: if (!page.game.nextShown) page.game.answer(tile.place)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // "EXPLANATION" and "Next" after a right answer.
                    Row {
                        visible: page.game.nextShown
                        Layout.leftMargin: 120
                        Layout.topMargin: 20
                        spacing: 20
                        Repeater {
                            model: ["EXPLANATION", "Next"]
                            delegate: Button {
                                id: actionButton
                                required property var modelData
                                objectName: "button_" + actionButton.modelData
                                width: page.width / 8
                                height: 55
                                padding: 10
                                background: Rectangle { color: "#0A174A"; radius: 25; border.width: 1; border.color: "#0F5A56" }
                                contentItem: MyText { text: actionButton.modelData; color: "white"; font.pixelSize: 14; font.weight: 500; horizontalAlignment: Text.AlignHCenter }
                                onClicked: actionButton.modelData === "Next" ? page.game.nextQuestion() : page.game.showExplanation()
                            }
                        }
                    }
                }
                }

                // Score board: rung 1 at the bottom.
                Rectangle {
                    Layout.preferredWidth: card.width * 2 / 7 - 15
                    Layout.preferredHeight: 350
                    Layout.rightMargin: 15
                    Layout.alignment: Qt.AlignVCenter
                    color: "transparent"
                    border.color: "#448AFF"
                    ListView {
                        objectName: "scoreBoard"
                        anchors.fill: parent
                        anchors.margins: 3
                        clip: true
                        verticalLayoutDirection: ListView.BottomToTop
                        model: page.game.scoreBoard
                        delegate: Rectangle {
                            id: rung
                            required property int index
                            required property var modelData
                            objectName: "rung" + rung.modelData.rung
                            width: ListView.view.width
                            height: 22
                            color: page.game.ladderRow === rung.index ? "red" : "transparent"
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 8
                                Text { text: rung.modelData.rung; color: rung.modelData.colour; width: 30 }
                                Item { width: 30; height: 1 }
                                Rectangle { width: 10; height: 10; radius: 5; color: rung.modelData.colour; anchors.verticalCenter: parent.verticalCenter }
                                Item { width: 10; height: 1 }
                                Text { text: rung.modelData.label; color: rung.modelData.colour; textFormat: Text.PlainText }
                            }
                        }
                    }
                }
            }
        }

        // Lifeline bar, under the header at the right: it shares its band with the
        // countdown, which stands in the middle of the left-hand column, so that the
        // game keeps the card's height for the question and the answers.
        Row {
            objectName: "lifelineBar"
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 100
            z: 1
            Repeater {
                model: [
                    { name: "take", picture: "assets/images/take.png" },
                    { name: "fiftyFifty", picture: "assets/images/5050.png" },
                    { name: "audience", picture: "assets/images/2.png" },
                    { name: "friend", picture: "assets/images/3.png" },
                    { name: "refresh", picture: "assets/images/refresh.png" }
                ]
                // The pictures carry their labels ("\u20A6 TAKE", "50:50"): they are
                // drawn at the phone game's sizes, where those labels read.
                delegate: Item {
                    id: lifeline
                    required property var modelData
                    objectName: "lifeline_" + lifeline.modelData.name
                    readonly property bool take: lifeline.modelData.name === "take"
                    readonly property real boxWidth: take ? 112 : 70
                    readonly property real boxHeight: take ? 42 : 50
                    width: boxWidth + 8; height: boxHeight + 10
                    readonly property bool used: (page.revision,
                        lifeline.modelData.name === "fiftyFifty" ? page.game.fiftyFiftyUsed
                        : lifeline.modelData.name === "audience" ? page.game.audienceUsed
                        : lifeline.modelData.name === "friend" ? page.game.friendUsed
                        : lifeline.modelData.name === "refresh" ? page.game.refreshCount >= 2 : false)
                    Image { x: 8; y: 10; width: parent.boxWidth; height: parent.boxHeight; source: page.asset(lifeline.modelData.picture); fillMode: Image.PreserveAspectFit }
                    AppIcon { objectName: "usedMark"; visible: parent.used; x: 8 + (parent.boxWidth - 50) / 2; y: 10 + 5; width: 50; height: 50; size: 50; name: "close"; color: "red" }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            switch (lifeline.modelData.name) {
                            case "take": page.game.takeMoney(); break
                            case "fiftyFifty": page.game.fiftyFifty(); break
                            case "audience": page.game.audienceVote(); break
                            case "friend": page.game.phoneFriend(); break
                            case "refresh": page.game.refreshQuestion(); break
                            }
                        }
                    }
                }
            }
        }
    }

    PracticeAlert {
        id: introAlert
        objectName: "introAlert"
        title: "Millionaire"
        text: "Answer 15 questions to become a millionaire \n\n\n Let the game begin"
        buttons: [{ text: "Start", red: true }]
        onButtonClicked: page.game.beginPlay()
    }
    PracticeAlert {
        id: audienceAlert
        objectName: "audienceAlert"
        title: "Audience"
        buttons: [{ text: "Got it", red: true }]
        DeveloperChart {
            id: audienceChart
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 200
        }
        onButtonClicked: page.game.lifelineDialogClosed()
    }
    PracticeAlert {
        id: friendAlert
        objectName: "friendAlert"
        title: "Friend"
        buttons: [{ text: "Got it", red: true }]
        onButtonClicked: page.game.lifelineDialogClosed()
    }
    // The window manager's close (its button, Alt+F4) asks the same question.
    WindowCloseGuard { onCloseRequested: exitAlert.open() }
    PracticeAlert {
        id: exitAlert
        objectName: "exitAlert"
        text: "Do you want to quit?"
        spinning: false
        dismissible: true
        buttons: [{ text: "Yes", raised: true }, { text: "No", raised: true }]
        onButtonClicked: function(index, label) { if (label === "Yes") page.game.confirmExit() }
    }
}
