pragma Singleton
import QtQuick
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The dialogs that end the questions of the Millionaire game, and the exit question.
// Each show function takes first the caller's context (an item of the calling screen;
// the dialog is laid over that item's window) and answers the dialog's route: call
// route.close() to close it; route.closed(result) tells when it went. Buttons that
// lead on close their own dialog first and then act.
//
//   GameDialogs.showDialogWiget(page, prize, function() { ladder.close(); game.next() },
//                               explanation, blinkAnimation, "3", "3")
//   GameDialogs.showDialogWigetCheque(page, prize, score, restart, explanation, "3", userId)
//   GameDialogs.showDialogWigetWrong(page, restart, explanation, "3", userId, true[, opened])
//   GameDialogs.showDialogWindowWigetWrong(page, restart, explanation, "3", userId,
//                                          [3, 1, 4, 2], question[, opened])
//   GameDialogs.showDialogWigetWindowsExpanation(page, explanation, answerText, replay)
//   GameDialogs.showDialogWigetChequeForWindow(page, prize, explanation, "3", userId)
//   GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, prize, restart, "3", userId)
//   GameDialogs.showDialogWigetWindowExpanationCheque(page, explanation)
//   GameDialogs.exitConfirm(page)
//   GameDialogs.updateScore("3", 2000, userId[, done])
//   GameDialogs.showCard(page, "CustomDialogOneButton", { title: ..., pressedCallback: ... },
//                        { spinning: false, dismissible: false })
// The two "Oops!" dialogs open after their score write (a failed write is logged and
// they open all the same); pass opened(route) to get the route once it is open. The
// ladder's NEXT only runs onNext, which must close the ladder itself (the route is
// GameDialogs.ladderRoute while it shows).
QtObject {
    id: dialogs

    // The dialog routes on screen, oldest first.
    property var openRoutes: []
    property var ladderRoute: null
    readonly property int count: openRoutes.length

    property Component routeComponent: Component { DialogRoute {} }

    function showRoute(context, content, properties, options) {
        var host = WidgetsSupport.hostFor(context)
        if (!host) {
            console.warn("GameDialogs: no place to show a dialog")
            return null
        }
        var opts = options || {}
        var route = routeComponent.createObject(host, {
            content: content,
            contentProperties: properties || {},
            dismissible: !!opts.dismissible,
            guarded: !!opts.guarded,
            spinning: !!opts.spinning
        })
        if (!route)
            return null
        var list = openRoutes.slice()
        list.push(route)
        openRoutes = list
        route.closed.connect(function() { dialogs.forget(route) })
        return route
    }

    function forget(route) {
        var list = openRoutes.filter(function(r) { return r !== route })
        openRoutes = list
        if (ladderRoute === route)
            ladderRoute = null
    }

    // Closes every dialog on screen, newest first.
    function closeAll() {
        var list = openRoutes.slice().reverse()
        for (var i = 0; i < list.length; ++i)
            list[i].close(undefined)
    }

    property var cardComponents: ({})
    function showCard(context, cardName, properties, options) {
        var c = cardComponents[cardName]
        if (!c) {
            c = Qt.createComponent(cardName + ".qml")
            if (c.status !== Component.Ready) {
                console.warn("GameDialogs: no card", cardName, c.errorString())
                return null
            }
            cardComponents[cardName] = c
        }
        return showRoute(context, c, properties, options)
    }

    function openPanel(explanation) {
        if (typeof GeneralSettings.openPanel === "function")
            GeneralSettings.openPanel(explanation)
        else
            console.warn("GameDialogs: the explanation panel is not available")
    }

    function hubName() {
        return Platform.isWindows ? "DesktopDasboardApp" : "Home"
    }

    function logToday() {
        console.log("Today's date is: " + new Date().toString())
        return PrizeLadder.todayText()
    }

    function playerName() {
        var name = ScoreBox.get("fullname")
        return (name === undefined || name === null) ? "null" : String(name)
    }

    // --- score write ---------------------------------------------------------------

    function updateScore(subjectId, value, userId, done) {
        GameScores.updateScore(String(subjectId), value, done || null)
    }

    // --- exit questions ------------------------------------------------------------

    property Component questionComponent: Component { QuestionCard {} }

    function exitConfirm(context) {
        var route = null
        route = showRoute(context, questionComponent, {
            question: "Do you want to Quits ?",
            yesCallback: function() { dialogs.leaveTo(dialogs.hubName()) },
            noCallback: function() { route.close(false) }
        }, { dismissible: true })
        return route
    }

    function leaveTo(hub) {
        closeAll()
        Navigator.replaceAll(hub)
    }

    function ladderBackGuard(context) {
        var route = null
        route = showRoute(context, questionComponent, {
            question: "Do you want to exit ?",
            yesCallback: function() { dialogs.leaveTo("Home") },
            noCallback: function() { route.close(false) }
        }, { dismissible: true })
        return route
    }

    // --- the prize ladder (phone, right answer) ------------------------------------

    property Component ladderComponent: Component {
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
    }

    function showDialogWiget(context, prize, onNext, explanation, blinkController, subjectId, scoreText) {
        var route = showRoute(context, ladderComponent, {
            ladderArgs: { prize: prize, onNext: onNext, explanation: explanation, blink: blinkController,
                          subjectId: String(subjectId), scoreText: String(scoreText) }
        }, { guarded: true })
        if (route) {
            ladderRoute = route
            route.backRequested.connect(function() { dialogs.ladderBackGuard(context) })
        }
        return route
    }

    // --- the phone cheque (taking the money) ---------------------------------------

    property Component phoneChequeComponent: Component {
        Item {
            id: cheque
            property Item route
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
            Rectangle {
                width: cheque.w; height: cheque.h / 3
                radius: 15; border.color: "white"; border.width: 2; clip: true
                color: "transparent"
                MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
            }
            MyImage { id: picture; width: cheque.w; height: implicitHeight > 0 ? cheque.w * implicitHeight / implicitWidth : 0
                      fillMode: Image.PreserveAspectCrop; asset: "assets/images/cheque.jpg" }
            MyText { objectName: "chequeName"; x: 60; y: 0.26 * cheque.w; text: dialogs.playerName() }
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
    }

    function showDialogWigetCheque(context, prize, score, onRestart, explanation, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.PhoneCheque, prize, score))
        var date = logToday()
        var route = null
        route = showRoute(context, phoneChequeComponent, {
            prize: prize,
            dateText: date,
            explainAction: function() { route.close(); dialogs.openPanel(explanation) },
            restartAction: function() { route.close(); if (onRestart) onRestart() },
            quitAction: function() { dialogs.exitConfirm(context) }
        }, {})
        return route
    }

    // --- "Oops!" -------------------------------------------------------------------

    function _dialog(context, onReplay, explanation, routeRef) {
        return {
            title: "Oops!",
            description: "You won zero cash \n\n\n Try again",
            explainText: "Explain", replayText: "Replay", quitText: "Quit",
            image: "assets/images/close.png",
            explainCallback: function() { routeRef.route.close(); dialogs.openPanel(explanation) },
            replayCallback: function() { routeRef.route.close(); if (onReplay) onReplay() },
            quitCallback: function() { dialogs.exitConfirm(context) }
        }
    }

    function showDialogWigetWrong(context, onRestart, explanation, subjectId, userId, reset, opened) {
        var open = function() {
            var ref = {}
            ref.route = dialogs.showCard(context, "CustomDialogThreeButtons",
                                         dialogs._dialog(context, onRestart, explanation, ref),
                                         { spinning: true })
            if (opened)
                opened(ref.route)
        }
        if (reset)
            updateScore(subjectId, GameScores.valueFor(GameScores.PhoneWrong, 0, 0, true), userId,
                        function(ok) { open() })
        else
            open()
    }

    function _dialogWindow(context, onReplay, explanation, optionOrder, currentQuestion, routeRef) {
        return {
            title: "Oops!",
            description: "You won zero cash \n\n\n Try again",
            explainText: "Explain", replayText: "Replay", quitText: "Quit",
            explainCallback: function() {
                routeRef.route.close()
                var right = currentQuestion ? currentQuestion.right_ans : undefined
                var answer = PrizeLadder.answerText(optionOrder || [], right === undefined || right === null ? "" : String(right))
                dialogs.showDialogWigetWindowsExpanation(context, explanation, answer, onReplay)
            },
            replayCallback: function() { routeRef.route.close(); if (onReplay) onReplay() },
            quitCallback: function() { routeRef.route.close(); dialogs.exitConfirm(context) }
        }
    }

    function showDialogWindowWigetWrong(context, onRestart, explanation, subjectId, userId, optionOrder, currentQuestion, opened) {
        updateScore(subjectId, GameScores.valueFor(GameScores.WindowsWrong, 0, 0), userId, function(ok) {
            var ref = {}
            ref.route = dialogs.showCard(context, "CustomDialogThreeButtonsWindows",
                                         dialogs._dialogWindow(context, onRestart, explanation, optionOrder, currentQuestion, ref),
                                         { spinning: true })
            if (opened)
                opened(ref.route)
        })
    }

    // --- Windows explanations ------------------------------------------------------

    property Component windowsExplanationComponent: Component {
        DraggableDialogBox {
            id: box
            property string explanation
            property bool hasExplanation: true
            property string answerText
            property var replayAction
            property var quitAction
            Rectangle {
                x: 10
                width: Math.min(parent.width - 10, box.windowWidth)
                height: parent.height
                radius: 10
                color: "#1B2A5A"
                clip: true
                MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
                Flickable {
                    id: scroller
                    anchors.fill: parent
                    anchors.bottomMargin: buttons.height
                    contentHeight: column.implicitHeight
                    clip: true
                    Column {
                        id: column
                        width: scroller.width - 20
                        x: 10
                        Item { width: 1; height: 30 }
                        HtmlText {
                            objectName: "explanationText"
                            width: parent.width
                            html: box.hasExplanation ? box.explanation + " " : "No Explanation "
                        }
                        Item { width: 1; height: 30 }
                        Text {
                            objectName: "answerText"
                            width: parent.width
                            text: box.answerText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: "white"; font.pixelSize: 18; font.weight: Font.Bold; lineHeight: 1.2
                        }
                    }
                }
                Row {
                    id: buttons
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    GameButton { text: "Replay"; boxHeight: 60; onClicked: box.replayAction() }
                    GameButton { text: "Quit"; boxHeight: 60; onClicked: box.quitAction() }
                }
            }
        }
    }

    function showDialogWigetWindowsExpanation(context, explanation, answerText, onReplay) {
        var route = null
        var has = explanation !== undefined && explanation !== null
        route = showRoute(context, windowsExplanationComponent, {
            explanation: has ? String(explanation) : "",
            hasExplanation: has,
            answerText: answerText,
            replayAction: function() { if (onReplay) onReplay(); route.close() },
            quitAction: function() { dialogs.exitConfirm(context) }
        }, {})
        return route
    }

    property Component windowsExplanationChequeComponent: Component {
        DraggableDialogBox {
            id: box
            property string explanation
            Rectangle {
                anchors.fill: parent
                anchors.margins: 0
                width: Math.min(parent.width, 200)
                radius: 10
                color: "#1B2A5A"
                clip: true
                MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
                Text {
                    objectName: "closeIcon"
                    anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
                    text: "\u2715"; color: "white"; font.pixelSize: 22; textFormat: Text.PlainText
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: box.route.close() }
                }
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.topMargin: 10 + 30 + 22
                    contentHeight: expl.implicitHeight
                    clip: true
                    HtmlText { id: expl; objectName: "explanationText"; width: parent.width; html: box.explanation }
                }
            }
        }
    }

    function showDialogWigetWindowExpanationCheque(context, explanation) {
        return showRoute(context, windowsExplanationChequeComponent,
                         { explanation: explanation === undefined || explanation === null ? "" : String(explanation) }, {})
    }

    // --- Windows cheques -----------------------------------------------------------

    property Component windowsChequeComponent: Component {
        Rectangle {
            id: cheque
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
            MyText { objectName: "chequeName"; x: 120; y: cheque.w / 9.5; text: dialogs.playerName(); size: 24; fontWeight: Font.Bold }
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
    }

    function showDialogWigetChequeForWindow(context, prize, explanation, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.WindowsCheque, prize, 0))
        return showRoute(context, windowsChequeComponent, { prize: prize, dateText: logToday() },
                         { dismissible: true })
    }

    property Component windowsTakeMoneyComponent: Component {
        DraggableDialogBox {
            id: box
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
                MyText { objectName: "chequeName"; x: 120; y: box.windowWidth / 14.5; text: dialogs.playerName(); size: 18; fontWeight: Font.Bold }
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
    }

    function showDialogWigetChequeForWindowWithoutTimer(context, prize, onRestart, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.WindowsTakeMoney, prize, 0))
        var route = null
        route = showRoute(context, windowsTakeMoneyComponent, {
            prize: prize,
            dateText: logToday(),
            replayAction: function() { route.close(); if (onRestart) onRestart() },
            quitAction: function() { route.close() }
        }, { dismissible: true })
        return route
    }
}
