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
    // An HTML subject whose options take one line, a raised part or several lines.
    Component {
        id: phoneHtml
        FameScreen {
            subjectId: "3"
            questions: [0, 1].map(function(i) {
                return { question: "<p>Simplify the expression</p>",
                         options: ["", "x<sup>2</sup> + 2x", "2",
                                   "the product of the two roots of the equation, taken with the sign of its constant term",
                                   "<b>none</b> of these"],
                         right_ans: "1" } })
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

    // The score line is readable on its plate.
    function readable(page) {
        var score = findChild(page, "scoreLine")
        verify(AppTheme.contrast(score.color, findChild(page, "scorePlate").color) >= 4.5)
    }

    // "01:01", white, bold, at size 30 (not shrunk) at the dial's top centre, 10 below
    // its top, W/6 wide and H/18 high, and what it draws inside the dial's window, at
    // the sizes of both layouts.
    function test_countdownInTheDialsWindow_data() {
        return [{ tag: "phone 412x892", windows: false, w: 412, h: 892 },
                { tag: "phone 360x800", windows: false, w: 360, h: 800 },
                { tag: "windows 1280x720", windows: true, w: 1280, h: 720 },
                { tag: "windows 1920x1080", windows: true, w: 1920, h: 1080 }]
    }
    function test_countdownInTheDialsWindow(data) {
        Platform.setWindowsLayout(data.windows)
        tc.width = data.w
        tc.height = data.h
        loader.sourceComponent = data.windows ? windows : phone
        var page = loader.item
        tryVerify(function() { return page.game.started })
        var clock = findChild(page, "countdown")
        var dial = findChild(page, "countdownBox")
        compare(clock.text, "01:01")
        compare(clock.font.pixelSize, 30)
        verify(clock.font.bold)
        compare(clock.fontSizeMode, Text.FixedSize)
        fuzzyCompare(clock.width, page.width / 6, 0.5)
        fuzzyCompare(clock.height, page.height / 18, 0.5)
        compare(clock.mapToItem(dial, 0, 0).y, 10)
        fuzzyCompare(clock.mapToItem(dial, clock.width / 2, 0).x, dial.width / 2, 0.5)
        // the drawn text, centred in the display
        var left = clock.mapToItem(dial, (clock.width - clock.contentWidth) / 2, 0).x
        var top = clock.mapToItem(dial, 0, (clock.height - clock.contentHeight) / 2).y
        var w = dial.window
        verify(left >= w.x && left + clock.contentWidth <= w.x + w.width,
               "text " + left + "+" + clock.contentWidth + " across the window " + w.x + "+" + w.width)
        verify(top >= w.y && top + clock.contentHeight <= w.y + w.height,
               "text " + top + "+" + clock.contentHeight + " down the window " + w.y + "+" + w.height)
        tc.width = 1200
        tc.height = 800
    }

    // Rich-text options on phones: the label stands on the baseline of its option's
    // first line, however many lines the option takes.
    function test_phoneHtmlLabelsOnTheFirstBaseline() {
        Platform.setWindowsLayout(false)
        tc.width = 412
        tc.height = 892
        loader.sourceComponent = phoneHtml
        var page = loader.item
        tryVerify(function() { return page.game.started })
        var lines = {}
        for (var k = 0; k < 4; ++k) {
            var place = findChild(page, "_ansBtn" + k)
            var label = findChild(place, "optionLabel")
            var option = findChild(place, "optionHtml")
            tryVerify(function() { return option.height > 0 && label.visible })
            waitForRendering(place)
            // (a rich text counts its lines as one)
            lines[Math.round(option.height / label.height)] = true
            var labelBase = label.mapToItem(place, 0, label.baselineOffset).y
            var optionBase = option.mapToItem(place, 0, option.baselineOffset).y
            verify(Math.abs(labelBase - optionBase) <= 1, "place " + k + ": " + labelBase + " against " + optionBase)
        }
        verify(Object.keys(lines).length > 1, JSON.stringify(lines))
        tc.width = 1200
        tc.height = 800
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
