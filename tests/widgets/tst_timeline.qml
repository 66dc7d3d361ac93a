import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Widgets

// The prize ladder in its dialog.
TestCase {
    id: tc
    name: "Timeline"
    when: windowShown
    visible: true
    width: 400
    height: 800

    Item { id: page; anchors.fill: parent }
    SignalSpy { id: replaceSpy; target: Navigator; signalName: "replaceAllRequested" }
    QtObject { id: blink; property real value: 0.25 }

    function init() {
        FakeScores.clear()
        ScoreBox.put("user_id", 5)
        replaceSpy.clear()
    }
    function cleanup() {
        GameDialogs.closeAll()
        tryCompare(GameDialogs, "count", 0)
        wait(200)
    }

    function show(prize, onNext) {
        var route = GameDialogs.showDialogWiget(page, prize, onNext || null, "because", blink, "3", "3")
        verify(route)
        tryCompare(route, "progress", 1.0)
        return route
    }
    function rung(route, n) { return findChild(route, "rung" + n) }
    function pictureOf(route, n) { return findChild(rung(route, n), "rungPicture").picture }

    function test_rungs_data() {
        return [ { tag: "500", prize: 500, high: 1,
                   pictures: { 1: "assets/images/correct_answer.png", 2: "assets/images/amounts.png",
                               5: "assets/images/bigAmount.png", 10: "assets/images/bigAmount.png",
                               15: "assets/images/million.png" } },
                 { tag: "7500", prize: 7500, high: 6,
                   pictures: { 1: "assets/images/useds.png", 5: "assets/images/useds.png",
                               6: "assets/images/correct_answer.png", 7: "assets/images/amounts.png",
                               15: "assets/images/million.png" } },
                 { tag: "1000000", prize: 1000000, high: 15,
                   pictures: { 1: "assets/images/useds.png", 14: "assets/images/useds.png",
                               15: "assets/images/correct_answer.png" } } ]
    }
    function test_rungs(data) {
        var route = show(data.prize)
        for (var n in data.pictures)
            compare(pictureOf(route, n), data.pictures[n], "rung " + n)
        var high = rung(route, data.high)
        var H = route.height
        if (data.high < 15) {
            fuzzyCompare(high.height, 0.075 * H, 0.01)
            var label = findChild(high, "rungLabel")
            compare(label.opacity, 0.25)        // follows the blink controller
            blink.value = 0.75
            compare(label.opacity, 0.75)
            blink.value = 0.25
            compare(findChild(rung(route, data.high === 1 ? 2 : 1), "rungLabel").opacity, 1)
        } else {
            fuzzyCompare(high.height, 0.045 * H, 0.01)
            verify(!findChild(high, "rungLabel").visible)
        }
    }

    function test_firstRungPlacement() {
        var route = show(500)
        var r = rung(route, 1)
        var H = route.height
        fuzzyCompare(H - (r.y + r.height), 0.059 * H, 0.01)
        compare(findChild(r, "rungLabel").shownText, "₦ 500")
        var r2 = rung(route, 2)
        fuzzyCompare(H - (r2.y + r2.height), 0.123 * H, 0.01)
        fuzzyCompare(r2.height, 0.055 * H, 0.01)
    }

    // The top rung stands 20 in from both sides of the ladder, whatever the prize.
    function test_topRungStandsIn_data() {
        return [ { tag: "still to win", prize: 500 }, { tag: "won", prize: 1000000 } ]
    }
    function test_topRungStandsIn(data) {
        var route = show(data.prize)
        var ladder = findChild(route, "Timeline")
        var top = rung(route, 15)
        var left = top.mapToItem(ladder, 0, 0).x
        compare(left, 20)
        compare(ladder.width - (left + top.width), 20)
        verify(ladder.width > 40)
    }

    function test_writesTheScoreOncePerLadder() {
        var route = show(2000)
        tryVerify(function() { return FakeScores.writes.length === 1 })
        var w = FakeScores.writes[0]
        compare(w._id, 3)
        compare(w.Millionairescore, "3")
        compare(w.userId, 5)
        // a rebuild (new window size) writes nothing more
        tc.width = 420
        wait(50)
        compare(FakeScores.writes.length, 1)
        tc.width = 400
    }

    function test_explainClosesAndLaterLaddersStillWrite() {
        var route = show(2000)
        if (typeof GeneralSettings.openPanel !== "function")
            ignoreWarning("GameDialogs: the explanation panel is not available")
        mouseClick(findChild(route, "EXPLAIN"))
        verify(!route.isOpen)
        tryVerify(function() { return FakeScores.writes.length === 1 })
        show(3000)
        tryVerify(function() { return FakeScores.writes.length === 2 })
    }

    function test_nextOnlyRunsOnNext() {
        var ran = 0
        var route = show(1000, function() { ran++ })
        mouseClick(findChild(route, "NEXT"))
        compare(ran, 1)
        verify(route.isOpen)
    }

    function test_backGuard_data() {
        return [ { tag: "No keeps the ladder", answer: "No" },
                 { tag: "Yes leaves for Home", answer: "Yes" } ]
    }
    function test_backGuard(data) {
        var route = show(1000)
        keyClick(Qt.Key_Escape)
        verify(route.isOpen)
        compare(GameDialogs.count, 2)
        var question = GameDialogs.openRoutes[1]
        compare(findChild(question, "questionText").shownText, "Do you want to exit?")
        tryCompare(question, "progress", 1.0)
        mouseClick(findChild(question, data.answer))
        verify(!question.isOpen)
        if (data.answer === "No") {
            verify(route.isOpen)
            compare(replaceSpy.count, 0)
        } else {
            verify(!route.isOpen)
            compare(replaceSpy.count, 1)
            compare(replaceSpy.signalArguments[0][2], "Home")
        }
    }
}
