import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The two Fame screens and the performance analysis, offscreen: the start dialog, a
// right answer, Skip, hover and the exit question reach the game object.
TestCase {
    id: tc
    name: "FameScreens"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Loader { id: loader; anchors.fill: parent }
    SignalSpy { id: replaceSpy; target: Navigator; signalName: "replaceAllRequested" }
    SignalSpy { id: popSpy; target: Navigator; signalName: "popRequested" }

    function questions() {
        var out = []
        for (var i = 0; i < 6; ++i)
            out.push({ question: "Question " + i, options: ["", "a" + i, "b" + i, "c" + i, "d" + i],
                       right_ans: String(i % 4 + 1) })
        return out
    }

    Component {
        id: phone
        FameScreen { questions: tc.questions(); subjectId: "7" }
    }
    Component {
        id: windows
        WindowsFameScreen { questions: tc.questions(); subjectId: "7"; subjectName: "PHYSICS" }
    }
    Component {
        id: windowsRemoved
        WindowsFameScreen {
            subjectId: "7"
            questions: tc.questions().map(function(q) { q.options[3] = "remove"; q.right_ans = "1"; return q })
        }
    }
    Component {
        id: analysis
        PracticeLeaderboard {}
    }

    function init() {
        ScoreBox.put("user_id", 42)
        replaceSpy.clear()
        popSpy.clear()
    }
    function cleanup() {
        GameDialogs.closeAll()
        loader.sourceComponent = undefined
        tryCompare(GameDialogs, "count", 0)
    }

    function rightPlace(game) {
        for (var k = 0; k < 4; ++k)
            if (game.placeIsRight(k))
                return k
        return -1
    }

    // The clock's text stays inside the clock's face and the score line is readable
    // on its plate.
    function readable(page) {
        var clock = findChild(page, "countdown")
        var box = findChild(page, "countdownBox")
        verify(clock.contentWidth <= box.height * 0.72 + 0.5, "clock text " + clock.contentWidth + " wide")
        var centre = clock.mapToItem(box, clock.width / 2, clock.height / 2)
        fuzzyCompare(centre.x, box.width / 2, 1)
        fuzzyCompare(centre.y, box.height / 2, 1)
        var score = findChild(page, "scoreLine")
        verify(AppTheme.contrast(score.color, findChild(page, "scorePlate").color) >= 4.5)
    }

    function test_phone() {
        Platform.setWindowsLayout(false)
        loader.sourceComponent = phone
        var page = loader.item
        var game = page.game
        compare(page.objectName, "FameScreen")
        tryCompare(GameDialogs, "count", 1)
        var route = GameDialogs.openRoutes[0]
        compare(findChild(route, "cardTitle").text, "Fame")
        tryCompare(route, "progress", 1.0)
        verify(!game.countdownRunning)
        mouseClick(findChild(route, "Start"))
        tryCompare(GameDialogs, "count", 0)
        verify(game.countdownRunning)
        compare(findChild(page, "scoreLine").text, "0/ 1")
        verify(/^(01:0[01]|60)$/.test(findChild(page, "countdown").text))
        readable(page)
        compare(ScoreBox.get("4"), 0)
        compare(ScoreBox.get("5"), "7")

        var k = rightPlace(game)
        var b = findChild(page, "_ansBtn" + k)
        mouseClick(b)
        compare(game.score, 1)
        verify(!game.tapsEnabled)
        tryCompare(game, "questionNumber", 2)
        tryCompare(findChild(page, "scoreLine"), "text", "1/ 2")

        mouseClick(findChild(page, "skipButton"))
        compare(game.skipsUsed, 1)
        compare(game.questionNumber, 2)

        // The back key asks first; "Yes" leaves for the hub.
        var exitAlert = findChild(page, "exitAlert")
        exitAlert.open()
        tryCompare(exitAlert, "opened", true)
        mouseClick(findChild(exitAlert.contentItem, "alertButton_Yes"))
        compare(replaceSpy.count, 1)
        compare(replaceSpy.signalArguments[0][2], "Home")
        compare(game.phase, FameGame.Gone)
    }

    function test_windows() {
        Platform.setWindowsLayout(true)
        loader.sourceComponent = windows
        var page = loader.item
        var game = page.game
        compare(findChild(page, "headerTitle").text, "Educational Game / Fame/ PHYSICS")
        var intro = findChild(page, "introAlert")
        tryCompare(intro, "opened", true)
        compare(intro.title, "Fame")
        mouseClick(findChild(intro.contentItem, "alertButton_Start"))
        tryCompare(intro, "visible", false)
        verify(game.countdownRunning)
        readable(page)

        // Hover lights the row; a click moves on at once.
        var tile0 = findChild(page, "tile0")
        mouseMove(tile0, 20, 20)
        tryVerify(function() { return String(findChild(page, "rowPicture0").source).indexOf("options_right_hover.png") > 0 })
        var k = rightPlace(game)
        mouseClick(findChild(page, "tile" + k))
        compare(game.score, 1)
        compare(game.questionNumber, 2)
        compare(findChild(page, "scoreLine").text, "1/ 2")

        // Close asks first; "No" keeps the game going.
        mouseClick(findChild(page, "closeButton"))
        var exitAlert = findChild(page, "exitAlert")
        tryCompare(exitAlert, "opened", true)
        compare(exitAlert.text, "Do you want to exit?")
        mouseClick(findChild(exitAlert.contentItem, "alertButton_No"))
        tryCompare(exitAlert, "visible", false)
        verify(game.countdownRunning)
        compare(replaceSpy.count, 0)
        // So does the window manager's close, the window staying shown.
        verify(!tc.Window.window.close())
        verify(tc.Window.window.visible)
        tryCompare(exitAlert, "opened", true)
        mouseClick(findChild(exitAlert.contentItem, "alertButton_No"))
        tryCompare(exitAlert, "visible", false)
        verify(game.countdownRunning)
        compare(replaceSpy.count, 0)

        // The header's back arrow closes the game without a question.
        mouseClick(findChild(page, "headerBack"))
        compare(popSpy.count, 1)
    }

    // An option the bank removed leaves its tile empty.
    function test_windowsRemovedOptionIsNotShown() {
        Platform.setWindowsLayout(true)
        loader.sourceComponent = windowsRemoved
        var page = loader.item
        var game = page.game
        tryVerify(function() { return game.started })
        var hidden = 0
        for (var k = 0; k < 4; ++k) {
            var text = findChild(findChild(page, "tile" + k), "optionText")
            compare(text.visible, !game.placeHidden(k), "tile " + k)
            if (game.placeHidden(k))
                ++hidden
        }
        compare(hidden, 1)
    }

    function test_analysis() {
        var pending = 5
        DatabaseHelper.insert({ _id: 3, user_id: 42, subject: "MATHEMATICS", Millionairescore: 1000, Famescore: 4 },
                              "subjectScoreTablename", function() { pending-- })
        DatabaseHelper.insert({ _id: 4, user_id: 42, subject: "ENGLISH" },
                              "subjectScoreTablename", function() { pending-- })
        // Two finished Millionaire games in mathematics, and one of another student.
        var games = [[42, 2], [42, 4], [77, 9]]
        for (var g = 0; g < games.length; ++g)
            DatabaseHelper.insert({ user_id: games[g][0], subject: "MATHEMATICS", Millionairescore: games[g][1],
                                    gameType: "Mill.", timePlayed: "2024-05-04 3:07 PM" },
                                  "subjectOfflineHistoryScoreTablename", function() { pending-- })
        tryVerify(function() { return pending === 0 })
        Platform.setWindowsLayout(true)
        loader.sourceComponent = analysis
        var page = loader.item
        var model = page.model
        tryVerify(function() { return model.subjectsLoaded })
        var subjects = findChild(page, "subjectPicker")
        var gameTypes = findChild(page, "gameTypePicker")
        tryCompare(subjects, "count", 2)
        verify(subjects.enabled)
        compare(findChild(page, "gaugeText").text, "0.0%")
        // Nothing is chosen yet: every picker shows its hint, the table says what to do.
        compare(subjects.displayText, "All")
        compare(gameTypes.displayText, "Select Game type")
        compare(findChild(page, "scoreTypePicker").displayText, "Score")
        verify(findChild(page, "emptyTable").visible)
        // The gauge's liquid is a disc cut at the fill level, empty at 0.
        var liquid = findChild(page, "gaugeLiquid")
        compare(liquid.radius, liquid.width / 2)
        compare(findChild(page, "gaugeFill").height, 0)

        // Millionaire: the student's games, the mean of 2 and 4.
        gameTypes.currentIndex = 0   // as a click on the entry does
        gameTypes.activated(0)
        tryCompare(model, "gameType", 1)
        tryVerify(function() { var m = findChild(page, "mean0"); return m && m.text === "3.00" })
        verify(findChild(page, "tableRow1") === null)
        verify(!findChild(page, "emptyTable").visible)
        compare(findChild(page, "gaugeText").text, "6.0%")
        compare(gameTypes.displayText, "Millionaire Game")
        compare(subjects.displayText, "All")

        // A choice made by the model itself shows in the picker as well.
        model.chooseGameType(2)
        tryCompare(gameTypes, "displayText", "Fame Game")
        compare(gameTypes.currentIndex, 1)
        tryVerify(function() { var m = findChild(page, "mean0"); return m && m.text === "4.00" })
        compare(findChild(page, "mean1").text, "0.0")

        subjects.currentIndex = 1
        subjects.activated(1)
        tryCompare(model, "subjectId", "4")
        compare(subjects.displayText, "ENGLISH")
        tryVerify(function() { var m = findChild(page, "mean0"); return m && m.text === "0.0" && findChild(page, "tableRow1") === null })

        // Millionaire for English: no games yet, and the table says so.
        model.chooseGameType(1)
        tryVerify(function() { return findChild(page, "tableRow0") === null })
        verify(findChild(page, "emptyTable").visible)
        compare(subjects.displayText, "ENGLISH")
        compare(findChild(page, "gaugeText").text, "6.0%")
    }
}
