import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The question of the four practice game screens stays inside its hexagon frame, clear
// of the slanted ends, and whole: the frame grows with the longest question of the bank
// (no ellipsis, no cut line) and keeps its own height for a short one.
TestCase {
    id: tc
    name: "QuestionFrames"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Item { id: host }
    property var page: null

    // The bank's longest question (166 characters) and a short one.
    readonly property string longest: "The probability that Tunde passes Mathematics is 3/4 and that he passes English is 2/3. "
                                      + "Assuming the events are independent, find the probability that he passes both."
    function questions(text) {
        var out = []
        for (var i = 0; i < 4; ++i)
            out.push({ question: text, options: ["", "a", "b", "c", "d"], right_ans: "1", note: "n" })
        return out
    }

    Component { id: millionairePhone; PratiseQuestions { subjectId: "7"; subjectName: "PHYSICS"; userId: 42 } }
    Component { id: millionaireWindows; WindowsPracticeQuiz { subjectId: "7"; subjectName: "PHYSICS"; userId: 42 } }
    Component { id: famePhone; FameScreen { subjectId: "7" } }
    Component { id: fameWindows; WindowsFameScreen { subjectId: "7"; subjectName: "PHYSICS" } }

    function init() { ScoreBox.put("user_id", 42) }
    function cleanup() {
        GameDialogs.closeAll()
        if (page)
            page.destroy()
        page = null
        tryCompare(GameDialogs, "count", 0)
    }

    function test_questionInsideItsFrame_data() {
        var rows = []
        var screens = [["millionaire phone", millionairePhone, false, 150], ["millionaire windows", millionaireWindows, true, 120],
                       ["fame phone", famePhone, false, 150], ["fame windows", fameWindows, true, 200]]
        for (var s = 0; s < screens.length; ++s) {
            rows.push({ tag: screens[s][0] + ", longest", screen: screens[s][1], windows: screens[s][2],
                        base: screens[s][3], text: longest })
            rows.push({ tag: screens[s][0] + ", short", screen: screens[s][1], windows: screens[s][2],
                        base: screens[s][3], text: "What is 7 x 8?" })
        }
        return rows
    }
    function test_questionInsideItsFrame(data) {
        Platform.setWindowsLayout(data.windows)
        // the phone screens at a phone's size
        page = data.screen.createObject(host, { questions: questions(data.text),
                                                width: data.windows ? tc.width : 360,
                                                height: data.windows ? tc.height : 740 })
        var frame = findChild(page, "questionPanel")
        var area = findChild(frame, "questionArea")
        var text = findChild(frame, "questionText")
        verify(frame && area && text)
        tryVerify(function() { return text.text === data.text && frame.width > 0 })
        // Clear of the slanted ends, which take a twelfth of the width at the top and
        // bottom rows, with a margin.
        var left = text.mapToItem(frame, 0, 0).x
        verify(left >= frame.width / 12 + 4, "starts at " + left + " of " + frame.width)
        verify(left + text.width <= frame.width * 11 / 12 - 4, "ends at " + (left + text.width))
        // Whole: every line inside the frame, nothing elided.
        verify(!text.truncated)
        tryVerify(function() { return text.contentHeight <= area.height + 0.5 },
                  1000, "text " + text.contentHeight + " in " + area.height)
        var top = text.mapToItem(frame, 0, (text.height - text.contentHeight) / 2).y
        verify(top >= 4 && top + text.contentHeight <= frame.height - 4)
        if (data.text === longest)
            verify(text.lineCount > 1)
        else
            compare(frame.height, data.base)
    }

    // A picture question of an HTML subject on the phone screens: the picture 20 wide
    // beside the text, and the four options still on the page, at both common widths.
    function test_phonePictureQuestionFits_data() {
        var rows = []
        var screens = [["millionaire phone", millionairePhone], ["fame phone", famePhone]]
        var sizes = [[360, 800], [412, 892]]
        for (var s = 0; s < screens.length; ++s)
            for (var z = 0; z < sizes.length; ++z)
                rows.push({ tag: screens[s][0] + ", " + sizes[z][0] + " wide", screen: screens[s][1],
                            width: sizes[z][0], height: sizes[z][1] })
        return rows
    }
    function test_phonePictureQuestionFits(data) {
        Platform.setWindowsLayout(false)
        var html = "<p>Find the area of the circle shown. (Take &pi; = 22/7)</p>"
                   + "<img src=\"assets/images/contest/circle.svg\">"
        page = data.screen.createObject(host, { questions: questions(html), subjectId: "3",
                                                width: data.width, height: data.height })
        var frame = findChild(page, "questionPanel")
        tryVerify(function() { return page.game.questionText === html && frame.width > 0 })
        var picture = findChild(frame, "questionPicture")
        verify(picture)
        tryCompare(picture, "status", Image.Ready)
        compare(picture.width, 20)
        var text = findChild(findChild(frame, "questionHtml"), "questionText")
        verify(picture.mapToItem(frame, 0, 0).x >= text.mapToItem(frame, text.width, 0).x)
        var last = findChild(page, "_ansBtn3")
        tryVerify(function() { return last.mapToItem(page, 0, last.height).y <= page.height }, 1000,
                  "the last option ends at " + last.mapToItem(page, 0, last.height).y + " of " + page.height)
    }

    // The Windows Millionaire game fits in its card at 1280 x 800 with the longest
    // question, after a right answer too ("EXPLANATION" and "Next" shown): nothing
    // lies below the card's straight edge or beside it.
    // (The longest question is a mathematics one, an HTML subject.)
    // A question half as long again as the bank's longest shows the room to spare.
    readonly property string longer: "A trader bought 120 oranges at 25 naira each and sold every one of them at 32 naira "
                                     + "each. After paying 240 naira for transport to the market and 120 naira for the "
                                     + "stall for the day, what was the trader's profit on the oranges at the close of the day?"
    function test_windowsMillionaireFitsItsCard_data() {
        return [ { tag: "html subject", subject: "3", text: longest }, { tag: "plain subject", subject: "7", text: longest },
                 { tag: "longer than the bank's longest", subject: "7", text: longer } ]
    }
    function test_windowsMillionaireFitsItsCard(data) {
        Platform.setWindowsLayout(true)
        page = millionaireWindows.createObject(host, { questions: questions(data.text), subjectId: data.subject,
                                                       width: 1280, height: 800 })
        var card = findChild(page, "gameCard")
        verify(card)
        tryVerify(function() { return page.game.started })
        page.game.beginPlay()
        var right = 0
        while (!page.game.placeIsRight(right))
            ++right
        page.game.answer(right)
        tryVerify(function() { return page.game.nextShown })
        var names = ["questionPanel", "answerRow0", "answerRow1", "button_EXPLANATION", "button_Next", "scoreBoard",
                     "lifeline_take", "lifeline_refresh"]
        // What lies outside the card ("" when everything is inside), once laid out.
        function outside() {
            // laid out: the buttons stand under the answers
            var next = findChild(card, "button_Next"), lastRow = findChild(card, "answerRow1")
            if (!next || !lastRow || next.mapToItem(card, 0, 0).y < lastRow.mapToItem(card, 0, lastRow.height).y)
                return "not laid out yet"
            for (var i = 0; i < names.length; ++i) {
                var item = findChild(card, names[i])
                if (!item || !item.visible || item.height <= 0)
                    return names[i] + " not shown"
                var at = item.mapToItem(card, 0, 0)
                if (at.x < 0 || at.x + item.width > card.width)
                    return names[i] + " from x " + at.x + " to " + (at.x + item.width)
                // clear of the rounded corners (radius 40) below
                if (at.y < 0 || at.y + item.height > card.height - card.radius / 2)
                    return names[i] + " ends at " + (at.y + item.height) + " in a card " + card.height + " high"
            }
            return ""
        }
        tryVerify(function() { return outside() === "" }, 2000, outside())
        verify(!findChild(card, "gameView").interactive)
    }
}
