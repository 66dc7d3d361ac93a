import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The game dialogs: what each shows, writes and does with its buttons.
TestCase {
    id: tc
    name: "GameDialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Item { id: page; anchors.fill: parent }
    SignalSpy { id: replaceSpy; target: Navigator; signalName: "replaceAllRequested" }

    property var opened: null
    function remember(route) { opened = route }

    function init() {
        FakeScores.clear()
        ScoreBox.put("user_id", 7)
        ScoreBox.put("fullname", "Ada Obi")
        replaceSpy.clear()
        opened = null
        Platform.setWindowsLayout(true)
    }
    function cleanup() {
        GameDialogs.closeAll()
        tryCompare(GameDialogs, "count", 0)
        wait(350)
    }

    function lastWrite() { return FakeScores.writes[FakeScores.writes.length - 1] }

    function test_phoneChequeWritesRightAnswersAndShowsWords() {
        var route = GameDialogs.showDialogWigetCheque(page, 12500, 8, null, "expl", "3", 7)
        verify(route)
        compare(findChild(route, "chequeAmount").shownText, "Twelve thousand five hundred naira Only")
        compare(findChild(route, "chequeName").shownText, "Ada Obi")
        compare(findChild(route, "chequeDate").shownText, PrizeLadder.todayText())
        verify(/^\d{4}-\d{2}-\d{2} $/.test(findChild(route, "chequeDate").shownText))
        tryVerify(function() { return FakeScores.writes.length === 1 })
        compare(lastWrite()._id, 3)
        compare(lastWrite().Millionairescore, 8)
        compare(lastWrite().userId, 7)
    }

    function test_chequeButtons_data() {
        return [ { tag: "RESTART closes, then restarts", button: "RESTART", restarts: true, open: false },
                 { tag: "EXPLAIN closes", button: "EXPLAIN", restarts: false, open: false },
                 { tag: "Quit asks over the cheque", button: "Quit", restarts: false, open: true } ]
    }
    function test_chequeButtons(data) {
        var route = null
        var restartedWhileOpen = null
        route = GameDialogs.showDialogWigetCheque(page, 2000, 3, function() { restartedWhileOpen = route.isOpen }, "expl", "3", 7)
        tryCompare(route, "progress", 1.0)
        if (data.button === "EXPLAIN" && typeof GeneralSettings.openPanel !== "function")
            ignoreWarning("GameDialogs: the explanation panel is not available")
        mouseClick(findChild(route, data.button))
        compare(route.isOpen, data.open)
        compare(restartedWhileOpen, data.restarts ? false : null)
        if (data.open)
            compare(GameDialogs.count, 2)  // the question over the cheque
    }

    function test_noOnTheExitQuestionLeavesTheCheque() {
        var cheque = GameDialogs.showDialogWigetCheque(page, 2000, 3, null, "", "3", 7)
        tryCompare(cheque, "progress", 1.0)
        mouseClick(findChild(cheque, "Quit"))
        var question = GameDialogs.openRoutes[1]
        compare(findChild(question, "questionText").shownText, "Do you want to quit?")
        tryCompare(question, "progress", 1.0)
        mouseClick(findChild(question, "No"))
        verify(!question.isOpen)
        verify(cheque.isOpen)
        compare(replaceSpy.count, 0)
    }

    function test_yesLeavesForTheHubOfThePlatform_data() {
        return [ { tag: "windows", windows: true, hub: "DesktopDasboardApp" },
                 { tag: "phone", windows: false, hub: "Home" } ]
    }
    function test_yesLeavesForTheHubOfThePlatform(data) {
        Platform.setWindowsLayout(data.windows)
        var cheque = GameDialogs.showDialogWigetCheque(page, 2000, 3, null, "", "3", 7)
        var question = GameDialogs.exitConfirm(page)
        tryCompare(question, "progress", 1.0)
        mouseClick(findChild(question, "Yes"))
        compare(replaceSpy.count, 1)
        compare(replaceSpy.signalArguments[0][2], data.hub)
        verify(!cheque.isOpen)
        compare(GameDialogs.count, 0)
    }

    function test_exitQuestionClosesOnATapOutside() {
        var question = GameDialogs.exitConfirm(page)
        tryCompare(question, "progress", 1.0)
        mouseClick(findChild(question, "dialogBackdrop"), 3, 3)
        verify(!question.isOpen)
        compare(question.result, undefined)
    }

    function test_wrongAnswerWritesZeroBeforeItOpens_data() {
        return [ { tag: "phone, reset", windows: false, reset: true, writes: 1 },
                 { tag: "phone, no reset", windows: false, reset: false, writes: 0 },
                 { tag: "windows", windows: true, reset: false, writes: 1 } ]
    }
    function test_wrongAnswerWritesZeroBeforeItOpens(data) {
        if (data.windows)
            GameDialogs.showDialogWindowWigetWrong(page, null, "e", "10", 7, [1, 2, 3, 4], { right_ans: "1" }, remember)
        else
            GameDialogs.showDialogWigetWrong(page, null, "e", "10", 7, data.reset, remember)
        if (data.writes > 0) {
            compare(opened, null)  // still waiting for the write
            tryVerify(function() { return opened !== null })
            compare(FakeScores.writes.length, 1)
            compare(lastWrite()._id, 10)
            compare(lastWrite().Millionairescore, 0)
        } else {
            verify(opened !== null)
        }
        verify(opened.spinning)
        compare(findChild(opened, "cardTitle").shownText, "Oops!")
        compare(FakeScores.writes.length, data.writes)
    }

    function test_failedResetStillOpens() {
        FakeScores.failNext = true
        ignoreWarning(/Score write failed/)
        GameDialogs.showDialogWindowWigetWrong(page, null, "e", "10", 7, [1, 2, 3, 4], { right_ans: "1" }, remember)
        tryVerify(function() { return opened !== null })
        compare(lastWrite().ok, false)
    }

    function test_badSubjectIdStillShowsTheCheque() {
        ignoreWarning(/Score write skipped/)
        var route = GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, 500, null, "maths", 7)
        verify(route && route.isOpen)
        compare(FakeScores.writes.length, 0)
    }

    function test_spinningTurnsOnceAndEndsUpright() {
        GameDialogs.showDialogWigetWrong(page, null, "e", "3", 7, false, remember)
        var rotation = opened.children[2].transform[0]
        verify(opened.progress < 1)
        tryCompare(opened, "progress", 1.0)
        compare(rotation.angle, 360)
        mouseClick(findChild(opened, "dialogBackdrop"), 3, 3)
        keyClick(Qt.Key_Escape)
        verify(opened.isOpen)
    }

    function test_phoneOopsButtons() {
        var restarted = null
        GameDialogs.showDialogWigetWrong(page, function() { restarted = opened.isOpen }, "e", "3", 7, false, remember)
        tryCompare(opened, "progress", 1.0)
        mouseClick(findChild(opened, "Quit"))
        verify(opened.isOpen)           // the question goes over the card
        compare(GameDialogs.count, 2)
        GameDialogs.openRoutes[1].close()
        mouseClick(findChild(opened, "Replay"))
        compare(restarted, false)
    }

    function test_windowsOopsExplainNamesTheLetter_data() {
        return [ { tag: "C", right: "4", text: "The correct answer is C" },
                 { tag: "D", right: "2", text: "The correct answer is D" } ]
    }
    function test_windowsOopsExplainNamesTheLetter(data) {
        var replayed = 0
        GameDialogs.showDialogWindowWigetWrong(page, function() { replayed++ }, "<b>Because</b>", "3", 7,
                                               [3, 1, 4, 2], { right_ans: data.right }, remember)
        tryVerify(function() { return opened !== null })
        var card = opened
        tryCompare(card, "progress", 1.0)
        mouseClick(findChild(card, "Explain"))
        verify(!card.isOpen)
        var expl = GameDialogs.openRoutes[GameDialogs.openRoutes.length - 1]
        compare(findChild(expl, "answerText").text, data.text)
        verify(findChild(expl, "explanationText").text.indexOf("Because") >= 0)
        tryCompare(expl, "progress", 1.0)
        keyClick(Qt.Key_Escape)
        verify(expl.isOpen)             // not dismissable
        mouseClick(findChild(expl, "Replay"))
        compare(replayed, 1)
        verify(!expl.isOpen)
    }

    function test_windowsOopsQuitClosesThenAsks() {
        GameDialogs.showDialogWindowWigetWrong(page, null, "e", "3", 7, [1, 2, 3, 4], { right_ans: "1" }, remember)
        tryVerify(function() { return opened !== null })
        tryCompare(opened, "progress", 1.0)
        mouseClick(findChild(opened, "Quit"))
        verify(!opened.isOpen)
        compare(GameDialogs.count, 1)
        compare(findChild(GameDialogs.openRoutes[0], "questionText").shownText, "Do you want to quit?")
    }

    function test_missingExplanationSaysSo() {
        var route = GameDialogs.showDialogWigetWindowsExpanation(page, undefined, "The correct answer is A", null)
        compare(findChild(route, "explanationText").text, QuestionHtml.toRichText("No Explanation ", 90))
    }

    function test_windowsChequeWritesNairaAndClosesItself() {
        var route = GameDialogs.showDialogWigetChequeForWindow(page, 2000, "", "3", 7)
        tryVerify(function() { return FakeScores.writes.length === 1 })
        compare(lastWrite().Millionairescore, 2000)
        var guard = findChild(route, "selfCloseGuard")
        compare(guard.interval, 2000)
        verify(guard.armed)
        guard.fire()
        verify(!route.isOpen)
        compare(route.result, true)
    }

    function test_windowsChequeDismissedEarlyClosesNothingLater() {
        var route = GameDialogs.showDialogWigetChequeForWindow(page, 2000, "", "3", 7)
        var guard = findChild(route, "selfCloseGuard")
        tryCompare(route, "progress", 1.0)
        mouseClick(findChild(route, "dialogBackdrop"), 3, 3)
        verify(!route.isOpen)
        var other = GameDialogs.exitConfirm(page)
        verify(!guard.fire())
        verify(other.isOpen)
    }

    // Quit on the take-the-money cheque leads to the exit question as every Quit does:
    // "No" leaves the game screen as it was, "Yes" the hub alone.
    function test_takeMoneyChequeQuitAsks_data() {
        return [ { tag: "No stays", answer: "No", replaced: 0 },
                 { tag: "Yes leaves", answer: "Yes", replaced: 1 } ]
    }
    function test_takeMoneyChequeQuitAsks(data) {
        var restarted = 0
        var route = GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, 3000, function() { restarted++ }, "3", 7)
        tryVerify(function() { return FakeScores.writes.length === 1 })
        compare(lastWrite().Millionairescore, 3000)
        compare(findChild(route, "chequeAmount").shownText, "Three thousand naira Only")
        tryCompare(route, "progress", 1.0)
        mouseClick(findChild(route, "Quit"))
        verify(!route.isOpen)
        compare(GameDialogs.count, 1)
        var question = GameDialogs.openRoutes[0]
        compare(findChild(question, "questionText").shownText, "Do you want to quit?")
        tryCompare(question, "progress", 1.0)
        mouseClick(findChild(question, data.answer))
        verify(!question.isOpen)
        compare(restarted, 0)
        compare(replaceSpy.count, data.replaced)
        if (data.replaced)
            compare(replaceSpy.signalArguments[0][2], "DesktopDasboardApp")
    }

    // The right-answer cheque: both panels cut to their rounded frame with a white
    // border 2 wide, nothing square outside the rounding.
    function test_windowsChequeFrame() {
        var route = GameDialogs.showDialogWigetChequeForWindow(page, 2000, "", "3", 7)
        var frames = [findChild(route, "chequeBackground"), findChild(route, "chequePicture")]
        for (var i = 0; i < frames.length; ++i) {
            verify(frames[i] && frames[i].valid)
            compare(frames[i].radius, 15)
            compare(frames[i].borderWidth, 2)
            compare(frames[i].borderColor, Qt.color("white"))
        }
    }

    // The cheque and its two buttons lie whole inside the box (which clips its content).
    function test_takeMoneyChequeShowsWholeWithItsButtons() {
        var route = GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, 3000, null, "3", 7)
        tryCompare(route, "progress", 1.0)
        var box = findChild(route, "draggableBox")
        verify(box)
        var picture = findChild(route, "chequePicture")
        verify(picture && picture.width > 0 && picture.height > 0)
        var at = picture.mapToItem(box, 0, 0)
        verify(at.x >= -0.5 && at.x + picture.width <= box.width + 0.5,
               "cheque from " + at.x + " to " + (at.x + picture.width) + " in a box " + box.width + " wide")
        var names = ["Replay", "Quit"]
        for (var i = 0; i < names.length; ++i) {
            var b = findChild(route, names[i])
            verify(b, names[i])
            var p = b.mapToItem(box, 0, 0)
            verify(p.y >= 0 && p.y + b.height <= box.height + 0.5,
                   names[i] + " ends at " + (p.y + b.height) + " in a box " + box.height + " high")
        }
    }

    // The explanation panels: the picture is cut to the panel's rounded corners (radius
    // 10), so nothing square pokes past the white box around it.
    function test_explanationPanelsAreRounded_data() {
        return [ { tag: "after a wrong answer", open: function() {
                     return GameDialogs.showDialogWigetWindowsExpanation(page, "<p>x</p>", "The correct answer is A", null) } },
                 { tag: "over the cheque", open: function() {
                     return GameDialogs.showDialogWigetWindowExpanationCheque(page, "<p>x</p>") } } ]
    }
    function test_explanationPanelsAreRounded(data) {
        var route = data.open()
        tryCompare(route, "progress", 1.0)
        var panel = findChild(route, "explanationPanel")
        var picture = findChild(route, "explanationPicture")
        verify(panel && picture && picture.valid)
        compare(panel.radius, 10)
        compare(picture.radius, panel.radius)
        verify(picture.cover)
        compare(picture.width, panel.width)
        compare(picture.height, panel.height)
        // on whole pixels, so no white line shows along an edge
        var at = panel.mapToItem(null, 0, 0)
        var edges = [at.x, at.y, panel.width, panel.height]
        compare(edges.map(Math.round), edges)
    }

    function test_offLadderPrizeShowsZero() {
        var route = GameDialogs.showDialogWigetChequeForWindowWithoutTimer(page, 0, null, "3", 7)
        compare(findChild(route, "chequeAmount").shownText, "Zero")
    }

    function test_explanationChequeClosesOnItsIcon() {
        var route = GameDialogs.showDialogWigetWindowExpanationCheque(page, "<p>x</p>")
        tryCompare(route, "progress", 1.0)
        keyClick(Qt.Key_Escape)
        verify(route.isOpen)
        mouseClick(findChild(route, "closeIcon"))
        verify(!route.isOpen)
    }
}
