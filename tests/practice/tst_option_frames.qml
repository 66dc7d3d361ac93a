import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The four options of the practice game screens stay inside their frames with the
// bank's longest options, plain and HTML: every line inside the frame's border and
// clear of its pointed ends, nothing elided, and on Windows each option on its own
// half of the row. A short option keeps the frame's own height.
TestCase {
    id: tc
    name: "OptionFrames"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Item { id: host }
    property var page: null

    // The bank's longest plain option (93 characters, Financial Accounting) and its
    // longest option of an HTML subject (117 characters, Biology).
    readonly property string longestPlain: "a list of debit and credit balances drawn up to check the arithmetical accuracy of the ledger"
    readonly property string longestHtml: "the movement of water molecules from a dilute solution to a concentrated one through "
                                          + "a selectively permeable membrane"
    function questions(option) {
        var out = []
        for (var i = 0; i < 4; ++i)
            out.push({ question: "Which of these is right?", options: ["", option, option, option, option],
                       right_ans: "1", note: "n" })
        return out
    }

    Component { id: millionairePhone; PratiseQuestions { subjectName: "SUBJECT"; userId: 42 } }
    Component { id: millionaireWindows; WindowsPracticeQuiz { subjectName: "SUBJECT"; userId: 42 } }
    Component { id: famePhone; FameScreen {} }
    Component { id: fameWindows; WindowsFameScreen { subjectName: "SUBJECT" } }

    function init() { ScoreBox.put("user_id", 42) }
    function cleanup() {
        GameDialogs.closeAll()
        if (page)
            page.destroy()
        page = null
        tryCompare(GameDialogs, "count", 0)
    }

    // The frame of place k: the place itself on phones, its row on Windows.
    function frameOf(screen, k) {
        if (screen === "millionaire phone" || screen === "fame phone")
            return findChild(page, "_ansBtn" + k)
        if (screen === "millionaire windows")
            return findChild(page, "answerRow" + Math.floor(k / 2))
        return findChild(page, "rowPicture" + Math.floor(k / 2))
    }
    // How far the picture's pointed end reaches in at height y of a frame h high: a
    // sixteenth of the width at the top and bottom rows, nothing at the middle.
    function slantAt(frame, y) { return frame.width / 16 * Math.abs(1 - 2 * y / frame.height) }

    function test_optionsInsideTheirFrames_data() {
        var rows = []
        var screens = [["millionaire phone", millionairePhone, false], ["millionaire windows", millionaireWindows, true],
                       ["fame phone", famePhone, false], ["fame windows", fameWindows, true]]
        for (var s = 0; s < screens.length; ++s) {
            rows.push({ tag: screens[s][0] + ", plain, longest", name: screens[s][0], screen: screens[s][1],
                        windows: screens[s][2], subject: "7", text: longestPlain })
            rows.push({ tag: screens[s][0] + ", html, longest", name: screens[s][0], screen: screens[s][1],
                        windows: screens[s][2], subject: "25", text: longestHtml })
            rows.push({ tag: screens[s][0] + ", plain, short", name: screens[s][0], screen: screens[s][1],
                        windows: screens[s][2], subject: "7", text: "42" })
        }
        return rows
    }
    // What is wrong with place k's option ("" when it lies whole inside its frame).
    function problemOf(name, windows, html, k) {
        var frame = frameOf(name, k)
        var holder = windows ? findChild(page, "tile" + k) : frame
        if (!frame || !holder)
            return "no frame for place " + k
        var text = findChild(holder, html ? "optionHtml" : "optionText")
        if (!text || !text.visible || text.width <= 0)
            return "no text in place " + k
        if (!html && text.truncated)
            return "place " + k + " elided"
        var at = text.mapToItem(frame, 0, (text.height - text.contentHeight) / 2)
        var top = at.y, bottom = at.y + text.contentHeight
        if (top < 3 || bottom > frame.height - 3)
            return "place " + k + ": lines from " + top + " to " + bottom + " in a frame " + frame.height + " high"
        var slant = Math.max(slantAt(frame, top), slantAt(frame, bottom))
        var left = at.x, right = at.x + Math.min(text.width, text.contentWidth)
        if (left < slant || right > frame.width - slant)
            return "place " + k + ": from " + left + " to " + right + " in a frame " + frame.width + " wide"
        if (windows) {
            // each option on its own half of the row
            var half = frame.width / 2
            if (k % 2 === 0 && right > half - 4)
                return "place " + k + " runs into its neighbour: " + right + " of " + half
            if (k % 2 === 1 && left < half + 4)
                return "place " + k + " starts at " + left + " of " + half
        }
        return ""
    }

    function test_optionsInsideTheirFrames(data) {
        Platform.setWindowsLayout(data.windows)
        page = data.screen.createObject(host, { questions: questions(data.text), subjectId: data.subject,
                                                width: data.windows ? tc.width : 360,
                                                height: data.windows ? tc.height : 740 })
        var html = data.subject === "25"
        for (var k = 0; k < 4; ++k) {
            var place = k
            tryVerify(function() { return problemOf(data.name, data.windows, html, place) === "" }, 2000,
                      problemOf(data.name, data.windows, html, place))
            if (data.text === "42") {
                var base = data.windows ? 60 : (data.name === "fame phone" ? 53 : 49)
                compare(frameOf(data.name, k).height, base)
            }
        }
    }

    // After the audience vote each plain place shows its share on a circle of radius
    // 30 whose text fits in it, inside the place's frame and clear of the option text,
    // with the longest option too.
    function test_audienceBadges_data() {
        return [ { tag: "millionaire phone", screen: millionairePhone, windows: false },
                 { tag: "millionaire windows", screen: millionaireWindows, windows: true } ]
    }
    function test_audienceBadges(data) {
        Platform.setWindowsLayout(data.windows)
        page = data.screen.createObject(host, { questions: questions(longestPlain), subjectId: "7",
                                                width: data.windows ? tc.width : 360,
                                                height: data.windows ? tc.height : 740 })
        tryVerify(function() { return page.game.questionText !== "" })
        page.game.audienceVote()
        tryVerify(function() { return page.game.percentagesShown })
        for (var k = 0; k < 4; ++k) {
            var frame = frameOf(data.tag, k)
            var holder = data.windows ? findChild(page, "tile" + k) : frame
            var badge = findChild(holder, "audienceBadge")
            var label = findChild(badge, "badgeText")
            var text = findChild(holder, "optionText")
            tryVerify(function() { return badge.visible && label.text !== "" })
            compare(badge.width, 60)
            compare(badge.height, 60)
            compare(badge.radius, 30)
            verify(label.contentWidth <= badge.width - 8, label.text + " is " + label.contentWidth + " wide")
            // once the row has placed the badge
            var problem = function() {
                var at = badge.mapToItem(frame, 0, 0)
                if (at.x < 0 || at.x + badge.width > frame.width - frame.width / 16)
                    return "badge " + k + " from " + at.x + " in a frame " + frame.width + " wide"
                var textRight = text.mapToItem(frame, Math.min(text.width, text.contentWidth), 0).x
                if (textRight > at.x)
                    return "option " + k + " ends at " + textRight + ", badge starts at " + at.x
                return ""
            }
            tryVerify(function() { return problem() === "" }, 2000, problem())
        }
    }
}
