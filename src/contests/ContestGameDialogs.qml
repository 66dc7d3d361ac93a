import QtQuick
import Quillmere.Contests
import Quillmere.Core
import Quillmere.Widgets

// The dialogs of the contest game, shared by both layouts: the start dialog, the
// "Information" dialog of a subject without questions, the exit question, the saved
// message and the failures with their retry. `game` is the page's ContestGame.
QtObject {
    id: dialogs
    property Item page
    property ContestGame game
    property var introRoute: null
    // The exit question while it shows: asked again, it is not shown twice.
    property var exitRoute: null

    function showIntro() {
        var route = null
        route = GameDialogs.showCard(page, "CustomDialogOneButton", {
            title: "Contest",
            description: game.introText,
            buttonText: "Start",
            image: "assets/images/check.png",
            pressedCallback: function() {
                if (game.placeholderSaving)
                    return
                game.beginPlay()
            }
        }, { spinning: true, dismissible: false })
        introRoute = route
        if (!route)
            game.beginPlay()
    }

    // The start dialog follows the game: "wait..." while the placeholder is saved,
    // "Back to the hub" beside "Start" once a save has failed, gone once the game runs.
    function update() {
        if (!introRoute)
            return
        if (game.phase !== ContestGame.Starting && game.phase !== ContestGame.SavingPlaceholder) {
            introRoute.close()
            introRoute = null
            return
        }
        var card = introRoute.card
        if (!card)
            return
        var start = { text: game.placeholderSaving ? "wait..." : "Start",
                      action: function() { card.pressedCallback() } }
        var wanted = game.startFailed
                ? [{ text: "Back to the hub", action: function() { game.leaveBeforeStart() } }, start]
                : [start]
        var texts = function(list) { return list.map(function(b) { return b.text }).join("|") }
        if (texts(wanted) !== texts(card.buttons))
            card.buttons = wanted
    }

    function showNoQuestion(text) {
        var route = null
        route = GameDialogs.showCard(page, "CustomDialogOneButton", {
            title: "Information",
            description: text,
            buttonText: "Okay",
            image: "assets/images/info.png",
            pressedCallback: function() { if (route) route.close(); game.noQuestionClosed() }
        }, { spinning: true, dismissible: false })
        if (!route)
            game.noQuestionClosed()
    }

    function showExitQuestion(text) {
        if (exitRoute && exitRoute.isOpen)
            return
        var route = null
        route = GameDialogs.showRoute(page, GameDialogs.questionComponent, {
            question: text,
            yesCallback: function() { route.close(true); game.confirmExit() },
            noCallback: function() { route.close(false) }
        }, { dismissible: true })
        exitRoute = route
    }

    function showFailure(title, message, retryText, onRetry, otherText, onOther) {
        var route = null
        route = GameDialogs.showCard(page, "CustomDialog", {
            title: title,
            description: message,
            quitText: otherText,
            replayText: retryText,
            image: "assets/images/error.png",
            quitCallback: function() { route.close(); onOther() },
            replayCallback: function() { route.close(); onRetry() }
        }, { spinning: false, dismissible: false })
    }

    function finalFailed(message) {
        showFailure("Score not saved",
                    "Your contest score could not be saved. " + message,
                    "Retry", function() { game.retryFinal() },
                    "Exit", function() { game.requestExit() })
    }

    function exitFailed(message) {
        showFailure("Score not saved",
                    "Your score could not be saved. " + message,
                    "Retry", function() { game.retryExit() },
                    "Leave", function() { game.leaveWithoutSaving() })
    }

    function placeholderFailed(message) {
        Utility.toastMessage(page, "", "The contest could not be started. " + message + " Tap Start to try again.")
    }
}
