import QtQuick
import Quillmere.Widgets

// The end of a won Millionaire game, after the fifteenth question: a card titled as the
// win it is, with the game's own text, offering what the other endings offer, Replay and
// Quit (through the exit question). It goes when a new game starts.
//   MillionaireWonEnd { context: page; game: page.game; windowsLayout: true
//                       onShowing: page.closeLifelines() }
QtObject {
    id: end
    property Item context
    property var game
    property bool windowsLayout: false
    // The card while it shows.
    property var route: null
    // The card is about to show: what belongs to the last question goes first.
    signal showing()

    readonly property bool over: !!game && game.gameOver
    onOverChanged: {
        if (over && !route)
            show()
        else if (!over && route)
            route.close()
    }

    function show() {
        end.showing()
        var card = null
        var properties = {
            title: "You Won!",
            description: end.game.wonText(),
            replayText: "Replay",
            quitText: "Quit",
            replayCallback: function() { card.close(); end.game.restart() },
            quitCallback: function() { GameDialogs.exitConfirm(end.context) }
        }
        if (!end.windowsLayout)
            properties.image = "assets/images/check.png"
        card = GameDialogs.showCard(end.context,
                                    end.windowsLayout ? "CustomDialogThreeButtonsWindowsFameTwo" : "CustomDialog",
                                    properties, { spinning: true, dismissible: false })
        end.route = card
        if (card)
            card.closed.connect(function() { if (end.route === card) end.route = null })
    }
}
