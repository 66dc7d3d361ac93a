import QtQuick
import QtTest
import Quillmere.Widgets

// The dialog cards: shown through GameDialogs, buttons run their callbacks only.
TestCase {
    id: tc
    name: "DialogCards"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Item { id: page; anchors.fill: parent }

    function cleanup() {
        GameDialogs.closeAll()
        wait(350)
    }

    // WCAG contrast ratio of two colours.
    function contrast(a, b) {
        function lum(c) {
            function ch(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
        }
        var la = lum(a), lb = lum(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_cardsRunCallbacksAndStayOpen_data() {
        return [
            { tag: "CustomDialog", card: "CustomDialog", buttons: ["Quit", "Replay"],
              props: { title: "Game Over", description: "You correctly answered 3 out of 10",
                       quitText: "Quit", replayText: "Replay", image: "assets/images/close.png" },
              callbacks: ["quitCallback", "replayCallback"] },
            { tag: "CustomDialogOneButton", card: "CustomDialogOneButton", buttons: ["Start"],
              props: { title: "Millionaire", description: "Answer 15 questions to become a millionaire \n\n\n Let the game begin",
                       buttonText: "Start", image: "assets/images/check.png" },
              callbacks: ["pressedCallback"] },
            { tag: "CustomDialogOneButtonSmall", card: "CustomDialogOneButtonSmall", buttons: ["okay"],
              props: { title: "Info", description: "No Questions found for this subject", buttonText: "okay",
                       image: "assets/images/close.png" },
              callbacks: ["pressedCallback"] },
            { tag: "CustomDialogThreeButtons", card: "CustomDialogThreeButtons", buttons: ["Explain", "Replay", "Quit"],
              props: { title: "Oops!", description: "You won zero cash \n\n\n Try again", explainText: "Explain",
                       replayText: "Replay", quitText: "Quit", image: "assets/images/close.png" },
              callbacks: ["explainCallback", "replayCallback", "quitCallback"] },
            { tag: "CustomDialogThreeButtonsWindows", card: "CustomDialogThreeButtonsWindows", buttons: ["Explain", "Replay", "Quit"],
              props: { title: "Oops!", description: "You won zero cash \n\n\n Try again", explainText: "Explain",
                       replayText: "Replay", quitText: "Quit" },
              callbacks: ["explainCallback", "replayCallback", "quitCallback"] },
            { tag: "CustomDialogThreeButtonsWindowsFameTwo", card: "CustomDialogThreeButtonsWindowsFameTwo", buttons: ["Replay", "Quit"],
              props: { title: "Game Over", description: "You correctly answered 3 out of 10", replayText: "Replay", quitText: "Quit" },
              callbacks: ["replayCallback", "quitCallback"] }
        ]
    }
    function test_cardsRunCallbacksAndStayOpen(data) {
        var pressed = []
        var props = Object.assign({}, data.props)
        for (var i = 0; i < data.callbacks.length; ++i) {
            (function(name) { props[name] = function() { pressed.push(name) } })(data.callbacks[i])
        }
        var route = GameDialogs.showCard(page, data.card, props, {})
        verify(route)
        tryCompare(route, "progress", 1.0)
        compare(findChild(route, "cardTitle").shownText, data.props.title)
        // the title centred over the centred description
        var title = findChild(route, "cardTitle"), description = findChild(route, "cardDescription")
        compare(title.children[0].horizontalAlignment, Text.AlignHCenter)
        fuzzyCompare(title.mapToItem(null, title.width / 2, 0).x,
                     description.mapToItem(null, description.width / 2, 0).x, 0.5)
        // Nothing behind the card shows through its texts: the card is opaque, and
        // every text on it reads at 4.5:1.
        var surface = findChild(route, "cardSurface") || findChild(route, "draggableBox")
        compare(surface.color.a, 1)
        var texts = [findChild(route, "cardTitle").children[0].color, findChild(route, "cardDescription").children[0].color]
        for (var t = 0; t < data.buttons.length; ++t)
            texts.push(findChild(route, data.buttons[t]).color)
        for (var c = 0; c < texts.length; ++c)
            verify(contrast(texts[c], surface.color) >= 4.5, "text " + c + " on the card: " + contrast(texts[c], surface.color))
        for (var b = 0; b < data.buttons.length; ++b) {
            var button = findChild(route, data.buttons[b])
            verify(button, data.buttons[b])
            mouseClick(button)
        }
        compare(pressed, data.callbacks)
        verify(route.isOpen)
        // not dismissable: neither a tap outside nor Escape closes it
        mouseClick(findChild(route, "dialogBackdrop"), 3, 3)
        keyClick(Qt.Key_Escape)
        verify(route.isOpen)
        route.close()
        verify(!route.isOpen)
    }

    function test_fameCardButtonsFillTheRest_data() {
        return [ { tag: "one line", description: "You correctly answered 3 out of 10" },
                 { tag: "taller than the box", description: "You correctly answered 3 out of 10 \n\n\n\n\n\n\n\n Well done" } ]
    }
    // Under the description the row of two buttons takes the rest of the box down to 22
    // from its bottom edge, the buttons in the middle of it; a box grown for a tall
    // description keeps the same gaps.
    function test_fameCardButtonsFillTheRest(data) {
        var route = GameDialogs.showCard(page, "CustomDialogThreeButtonsWindowsFameTwo",
                                         { title: "Game Over", description: data.description,
                                           replayText: "Replay", quitText: "Quit" }, {})
        tryCompare(route, "progress", 1.0)
        var box = findChild(route, "draggableBox")
        var description = findChild(route, "cardDescription")
        var top = description.mapToItem(box, 0, description.height).y + 22
        var bottom = box.height - 22
        verify(bottom - top > 0)
        var names = ["Replay", "Quit"]
        for (var i = 0; i < names.length; ++i) {
            var button = findChild(route, names[i])
            var y = button.mapToItem(box, 0, 0).y
            fuzzyCompare(y + button.height / 2, (top + bottom) / 2, 1)
            verify(y >= top - 0.5 && y + button.height <= bottom + 0.5, names[i])
        }
    }

    function test_descriptionKeepsItsLines() {
        var route = GameDialogs.showCard(page, "CustomDialogThreeButtons",
                                         { title: "Oops!", description: "You won zero cash \n\n\n Try again" }, {})
        var d = findChild(route, "cardDescription")
        compare(d.lineCount, 4)
        compare(d.children[0].horizontalAlignment, Text.AlignHCenter)
    }

    function test_smallCardTakesTheMiddleThird() {
        var route = GameDialogs.showCard(page, "CustomDialogOneButtonSmall", { title: "Info" }, {})
        tryCompare(route, "progress", 1.0)
        compare(route.width, 1200)
        compare(route.card.width, 400)
        compare(route.card.x, 400)
    }

    Item { width: 1500; height: 900; visible: false; DialogRoute { id: fakeWindow } }
    Component { id: bigBox; DraggableDialogBox { route: fakeWindow } }
    Component { id: smallBox; DraggableDialogBoxSmaller { route: fakeWindow } }

    function test_draggableBoxSizes_data() {
        return [ { tag: "DraggableDialogBox", c: bigBox, w: 600, h: 333.333 },
                 { tag: "DraggableDialogBoxSmaller", c: smallBox, w: 333.333, h: 272.727 } ]
    }
    // The sizes follow the window, laid on the nearest whole pixels.
    function test_draggableBoxSizes(data) {
        var area = createTemporaryObject(data.c, tc)
        var box = area.box
        fuzzyCompare(box.width, data.w, 0.5)
        fuzzyCompare(box.height, data.h, 0.5)
        fuzzyCompare(box.x, 400, 0.5)
        fuzzyCompare(box.y, 233.333, 0.5)
        var edges = [box.x, box.y, box.width, box.height]
        compare(edges.map(Math.round), edges)
    }

    function test_draggingMovesTheBoxWithoutLimits() {
        var route = GameDialogs.showCard(page, "CustomDialogThreeButtonsWindows", { title: "Oops!" }, {})
        tryCompare(route, "progress", 1.0)
        var box = findChild(route, "draggableBox")
        var x0 = box.x, y0 = box.y
        // pointer moves in window coordinates (the box moves under the pointer)
        var px = box.x + 10, py = box.y + 10
        mousePress(route, px, py)
        for (var i = 1; i <= 10; ++i)
            mouseMove(route, px + 5 * i, py - 2 * i)
        mouseRelease(route, px + 50, py - 20)
        fuzzyCompare(box.x - x0, 50, 1.5)
        fuzzyCompare(box.y - y0, -20, 1.5)
        mousePress(route, box.x + 10, box.y + 10)
        for (var j = 1; j <= 14; ++j)
            mouseMove(route, box.x + 10 + 50, box.y + 10)
        mouseRelease(route, box.x + 10, box.y + 10)
        verify(box.x + box.width > 1200)
        // a new dialog starts at the base place again
        route.close()
        var again = GameDialogs.showCard(page, "CustomDialogThreeButtonsWindows", { title: "Oops!" }, {})
        fuzzyCompare(findChild(again, "draggableBox").x, x0, 0.01)
    }
}
