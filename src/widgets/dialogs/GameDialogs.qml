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
    // Its debug lines, off unless turned on (QT_LOGGING_RULES="quillmere.widgets.debug=true").
    readonly property LoggingCategory log: LoggingCategory { name: "quillmere.widgets"; defaultLogLevel: LoggingCategory.Info }

    // Every view of the dialogs is made from its file when first needed, never named
    // here as a type: the views import this module, and this singleton naming them back
    // would make the two depend on each other.
    property var viewComponents: ({})
    function view(fileName) {
        var c = viewComponents[fileName]
        if (!c) {
            c = Qt.createComponent(fileName + ".qml")
            if (c.status !== Component.Ready) {
                console.warn("GameDialogs: no view", fileName, c.errorString())
                return null
            }
            viewComponents[fileName] = c
        }
        return c
    }

    function showRoute(context, content, properties, options) {
        var host = WidgetsSupport.hostFor(context)
        if (!host) {
            console.warn("GameDialogs: no place to show a dialog")
            return null
        }
        var opts = options || {}
        var routeView = view("DialogRoute")
        var route = routeView ? routeView.createObject(host, {
            content: content,
            contentProperties: properties || {},
            dismissible: !!opts.dismissible,
            guarded: !!opts.guarded,
            spinning: !!opts.spinning
        }) : null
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

    function showCard(context, cardName, properties, options) {
        var c = view(cardName)
        return c ? showRoute(context, c, properties, options) : null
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
        console.log(dialogs.log, "Today's date is: " + new Date().toString())
        return PrizeLadder.todayText()
    }

    function playerName() {
        var name = ScoreBox.get("fullname")
        // No name stored: the line stays empty rather than reading "null".
        return (name === undefined || name === null) ? "" : String(name)
    }

    // --- score write ---------------------------------------------------------------

    function updateScore(subjectId, value, userId, done) {
        GameScores.updateScore(String(subjectId), value, done || null)
    }

    // --- exit questions ------------------------------------------------------------

    // The yes/no card, for screens that show their own questions through showRoute.
    property Component questionComponent: null
    // The width of every yes/no question, over an area of the given width (the games'
    // own exit alerts take it too).
    function questionWidth(areaWidth) {
        return Math.max(280, Math.min(areaWidth - 80, 400))
    }
    Component.onCompleted: questionComponent = view("QuestionCard")

    function exitConfirm(context) {
        var route = null
        route = showRoute(context, view("QuestionCard"), {
            question: "Do you want to quit?",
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
        route = showRoute(context, view("QuestionCard"), {
            question: "Do you want to exit?",
            yesCallback: function() { dialogs.leaveTo("Home") },
            noCallback: function() { route.close(false) }
        }, { dismissible: true })
        return route
    }

    // --- the prize ladder (phone, right answer) ------------------------------------


    function showDialogWiget(context, prize, onNext, explanation, blinkController, subjectId, scoreText) {
        var route = showRoute(context, view("LadderDialog"), {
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


    function showDialogWigetCheque(context, prize, score, onRestart, explanation, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.PhoneCheque, prize, score))
        var date = logToday()
        var route = null
        route = showRoute(context, view("PhoneChequeDialog"), {
            prize: prize,
            playerName: dialogs.playerName(),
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


    function showDialogWigetWindowsExpanation(context, explanation, answerText, onReplay) {
        var route = null
        var has = explanation !== undefined && explanation !== null
        route = showRoute(context, view("WindowsExplanationDialog"), {
            explanation: has ? String(explanation) : "",
            hasExplanation: has,
            answerText: answerText,
            replayAction: function() { if (onReplay) onReplay(); route.close() },
            quitAction: function() { dialogs.exitConfirm(context) }
        }, {})
        return route
    }


    function showDialogWigetWindowExpanationCheque(context, explanation) {
        return showRoute(context, view("WindowsExplanationChequeDialog"),
                         { explanation: explanation === undefined || explanation === null ? "" : String(explanation) }, {})
    }

    // --- Windows cheques -----------------------------------------------------------


    function showDialogWigetChequeForWindow(context, prize, explanation, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.WindowsCheque, prize, 0))
        return showRoute(context, view("WindowsChequeDialog"), { prize: prize, dateText: logToday(), playerName: dialogs.playerName() },
                         { dismissible: true })
    }


    function showDialogWigetChequeForWindowWithoutTimer(context, prize, onRestart, subjectId, userId) {
        updateScore(subjectId, GameScores.valueFor(GameScores.WindowsTakeMoney, prize, 0))
        var route = null
        route = showRoute(context, view("WindowsTakeMoneyDialog"), {
            prize: prize,
            playerName: dialogs.playerName(),
            dateText: logToday(),
            replayAction: function() { route.close(); if (onRestart) onRestart() },
            // As every Quit of the game dialogs: over to the exit question, whose "No"
            // leaves the game where it stood.
            quitAction: function() { route.close(); dialogs.exitConfirm(context) }
        }, { dismissible: true })
        return route
    }
}
