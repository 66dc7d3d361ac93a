import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Contests
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The four options of the contest game stay inside their frames on both layouts: a long
// option grows its frame (phone button, Windows row) rather than running across its
// border or being shrunk, its text keeps clear of the frame's slanted ends, and the
// frames do not run into one another. On Windows a question with a picture leaves room
// in the card for the rows and "Next Subject"; what does not fit scrolls, with a bar.
TestCase {
    id: tc
    name: "ContestOptionFrames"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Item { id: host; anchors.fill: parent }
    property var page: null

    // The bank's longest options (one question of biology), an HTML question's options
    // with fractions, options with a picture, and short ones.
    readonly property var longest: [
        "the ability of an organism to respond to stimuli",
        "the making of food by green plants from carbon(IV) oxide and water using light energy",
        "a group of similar cells performing the same function",
        "the movement of water molecules from a dilute solution to a concentrated one through a selectively permeable membrane"]
    readonly property var fractions: ["x = y &minus; c &minus; m", "x = <sup>y + c</sup>&frasl;<sub>m</sub>",
                                      "x = <sup>y &minus; c</sup>&frasl;<sub>m</sub>", "x = m(y &minus; c)"]
    readonly property var pictures: ["<img src=\"assets/images/contest/circuit.svg\">", "2 A",
                                     "<img src=\"assets/images/contest/triangle.svg\">", "0.5 A"]
    readonly property var shortOptions: ["14", "10", "12", "16"]

    // Whichever question the game draws first has these options.
    function questions(question, options) {
        var out = []
        for (var i = 0; i < 3; ++i)
            out.push({ id: 300 + i, question: question, options: [""].concat(options), right_ans: "1" })
        return out
    }
    function gameProperties(list) {
        var other = questions("What is 7 x 8?", ["54", "56", "64", "48"])
        return { contestId: "12", questionList1: list, questionList2: other, questionList3: other,
                 questionList4: other, questionList5: other, subjectName1: " BIOLOGY",
                 subjectName2: " MATHEMATICS", subjectName3: " PHYSICS", subjectName4: " CHEMISTRY",
                 subjectName5: " ENGLISH LANGUAGE" }
    }

    Component { id: phoneGame; ContestQuestionScreen {} }
    Component { id: windowsGame; WindowsContestScreen {} }

    function init() { ScoreBox.put("user_id", 101) }
    function cleanup() {
        GameDialogs.closeAll()
        if (page)
            page.destroy()
        page = null
        tryCompare(GameDialogs, "count", 0)
    }

    function open(windows, list, w, h) {
        Platform.setWindowsLayout(windows)
        var props = gameProperties(list)
        props.width = w
        props.height = h
        page = (windows ? windowsGame : phoneGame).createObject(host, props)
        verify(page)
        tryVerify(function() { return page.places.length === 4 && page.places[3].text !== "" })
        // Laid out: the positioners place their items before the next frame.
        var last = findChild(page, windows ? "optionRow1" : "_ansBtn3")
        tryVerify(function() { return last.y > 0 })
        waitForRendering(page)
    }

    // The rectangle an item covers, as drawn (its scale included), in frame coordinates.
    function rectIn(item, frame) {
        var a = item.mapToItem(frame, 0, 0)
        var b = item.mapToItem(frame, item.width, item.height)
        return { left: Math.min(a.x, b.x), right: Math.max(a.x, b.x), top: Math.min(a.y, b.y),
                 bottom: Math.max(a.y, b.y) }
    }
    // Inside the frame picture: clear of its border (a twentieth of its height at the top
    // and the bottom) and of the slanted ends (a fifteenth of the picture's width each).
    function verifyInside(what, item, frame, pictureWidth, leftOfPicture) {
        var r = rectIn(item, frame)
        var slant = pictureWidth / 15
        verify(r.left >= leftOfPicture + slant + 2, what + " starts at " + r.left)
        verify(r.right <= leftOfPicture + pictureWidth - slant - 2, what + " ends at " + r.right + " of " + pictureWidth)
        verify(r.top >= frame.height / 20 + 1, what + " top at " + r.top + " of " + frame.height)
        verify(r.bottom <= frame.height * 19 / 20 - 1, what + " bottom at " + r.bottom + " of " + frame.height)
    }

    function test_optionsInsideTheirFrames_data() {
        var rows = []
        var sets = [["longest", longest], ["fractions", fractions], ["pictures", pictures], ["short", shortOptions]]
        var screens = [["phone 360", false, 360, 740], ["phone 412", false, 412, 892], ["windows", true, 1280, 800]]
        for (var s = 0; s < screens.length; ++s)
            for (var o = 0; o < sets.length; ++o)
                rows.push({ tag: screens[s][0] + ", " + sets[o][0], windows: screens[s][1], w: screens[s][2],
                            h: screens[s][3], options: sets[o][1], short: sets[o][0] === "short" })
        return rows
    }
    function test_optionsInsideTheirFrames(data) {
        open(data.windows, questions("Osmosis is", data.options), data.w, data.h)
        var bottoms = []
        for (var p = 0; p < 4; ++p) {
            var frame, pictureWidth, leftOfPicture, cell
            if (data.windows) {
                var row = findChild(page, "optionRow" + Math.floor(p / 2))
                frame = findChild(row, "rowPicture" + Math.floor(p / 2))
                cell = findChild(row, "tile" + p)
                pictureWidth = frame.width
                leftOfPicture = 0
            } else {
                frame = findChild(page, "_ansBtn" + p)
                cell = frame
                pictureWidth = frame.width
                leftOfPicture = 0
            }
            var text = findChild(cell, "optionText")
            var label = findChild(cell, "optionLabel")
            verify(frame && text && label)
            tryCompare(text, "html", page.places[p].text)
            // the letter and its colon, then two blanks on phones and one on Windows
            compare(label.text, "ABCD"[p] + ":" + (data.windows ? " " : "  "))
            // Read at the size it is set in: not shrunk to fit a fixed frame.
            compare(text.scale, 1, "option " + p + " is drawn at " + text.scale)
            verifyInside("option " + p, text, frame, pictureWidth, leftOfPicture)
            verifyInside("label " + p, label, frame, pictureWidth, leftOfPicture)
            if (data.short)
                compare(frame.height, data.windows ? 60 : 49)
            var top = frame.mapToItem(page, 0, 0).y
            bottoms.push([top, top + frame.height])
        }
        // The frames keep apart (on Windows the two rows; the options of one row share it).
        var step = data.windows ? 2 : 1
        for (var i = step; i < 4; i += step)
            verify(bottoms[i][0] >= bottoms[i - step][1], "frame " + i + " runs into the one above")
        if (data.options === longest)
            verify(findChild(page, data.windows ? "rowPicture1" : "_ansBtn3").height > (data.windows ? 60 : 49))
    }

    // A question's picture on Windows at 1280 x 800: the whole game fits the card, with
    // and without "Next Subject"; a smaller window scrolls, and shows its scroll bar.
    function test_windowsPictureQuestionFits_data() {
        var triangle = "<p>In the right-angled triangle below, how long is the side marked <b>?</b></p>"
                + "<img src=\"assets/images/contest/triangle.svg\">"
        var circle = "<p>Find the area of the circle shown. (Take &pi; = 22/7)</p>"
                + "<img src=\"assets/images/contest/circle.svg\">"
        return [
            { tag: "triangle", question: triangle, next: false, w: 1280, h: 800, fits: true },
            { tag: "circle", question: circle, next: false, w: 1280, h: 800, fits: true },
            { tag: "circle, Next Subject", question: circle, next: true, w: 1280, h: 800, fits: true },
            { tag: "circle, longest options, small window", question: circle, options: longest, next: false,
              w: 1000, h: 620, fits: false }
        ]
    }
    function test_windowsPictureQuestionFits(data) {
        var list = questions(data.question, data.options || ["44 cm<sup>2</sup>", "154 cm<sup>2</sup>",
                                                             "49 cm<sup>2</sup>", "308 cm<sup>2</sup>"])
        open(true, data.next ? list.slice(0, 1) : list, data.w, data.h)
        var scroll = findChild(page, "gameScroll")
        var bar = findChild(page, "gameScrollBar")
        var picture = findChild(page, "questionPicture")
        verify(scroll && bar && picture)
        tryVerify(function() { return picture.status === Image.Ready && picture.height > 0 })
        if (data.next) {
            GameDialogs.closeAll()
            page.game.beginPlay()
            tryCompare(page.game, "phase", ContestGame.Playing)
            for (var p = 0; p < 4; ++p)
                if (page.game.placeIsRight(p)) { page.game.answer(p); break }
            tryVerify(function() { return page.game.nextSubjectShown })
            tryVerify(function() { return findChild(page, "nextSubjectButton").visible })
        }
        // Large enough to read its labels.
        verify(picture.height >= 100, "picture " + picture.height + " high")
        var card = findChild(page, "gameCard")
        if (data.fits) {
            tryVerify(function() { return scroll.contentHeight <= scroll.height }, 1000,
                      "content " + scroll.contentHeight + " in " + scroll.height)
            verify(!bar.visible)
            // The last row ends above the card's rounded bottom corners.
            var row = findChild(page, "rowPicture1")
            verify(row.mapToItem(card, 0, row.height).y <= card.height - card.radius / 2)
        } else {
            verify(scroll.contentHeight > scroll.height)
            compare(bar.policy, ScrollBar.AlwaysOn)
            verify(bar.visible)
        }
    }
}
