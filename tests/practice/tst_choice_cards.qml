import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Practice

// The white card of the Windows game-type and subject choices lies on whole pixels at
// any window size, its header picture across its whole width: a fractional card
// left a pixel column of white at the header's right edge.
TestCase {
    id: tc
    name: "ChoiceCards"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Item { id: host }
    Component { id: category; CategoryScreen {} }
    Component { id: subjects; PraticeLevel { gameType: 1 } }

    function test_cardOnWholePixels_data() {
        var rows = []
        var sizes = [[1280, 800], [1366, 768], [1400, 900], [1001, 700]]
        for (var i = 0; i < sizes.length; ++i) {
            rows.push({ tag: "game type " + sizes[i].join("x"), screen: category, w: sizes[i][0], h: sizes[i][1] })
            rows.push({ tag: "subjects " + sizes[i].join("x"), screen: subjects, w: sizes[i][0], h: sizes[i][1] })
        }
        return rows
    }
    function test_cardOnWholePixels(data) {
        Platform.setWindowsLayout(true)
        ScoreBox.put("level_id", 10)
        var page = createTemporaryObject(data.screen, host, { width: data.w, height: data.h })
        var card = null
        tryVerify(function() { card = findChild(page, "choiceCard"); return card !== null && card.width > 0 })
        var header = findChild(card, "choiceHeader")
        var at = card.mapToItem(page, 0, 0)
        compare(at.x, Math.round(at.x))
        compare(at.y, Math.round(at.y))
        compare(card.width, Math.round(card.width))
        compare(card.height, Math.round(card.height))
        compare(header.width, card.width)
        verify(Math.abs(card.width - data.w / 1.4) <= 1)
    }

    // Every subject tile holds its sign at one height, whatever the number of lines of
    // the name under it.
    Component { id: fameSubjects; PraticeLevel { gameType: 2 } }
    function test_subjectSignsAtOneHeight_data() {
        return [{ tag: "phone millionaire", windows: false, screen: subjects, w: 360, h: 740 },
                { tag: "phone fame", windows: false, screen: fameSubjects, w: 360, h: 740 },
                { tag: "windows millionaire", windows: true, screen: subjects, w: 1280, h: 800 }]
    }
    function test_subjectSignsAtOneHeight(data) {
        Platform.setWindowsLayout(data.windows)
        ScoreBox.put("level_id", 10)
        var page = createTemporaryObject(data.screen, host, { width: data.w, height: data.h })
        var first = null
        tryVerify(function() { first = findChild(page, "subject0"); return first !== null && first.width > 0 })
        var tops = {}, lines = {}
        for (var i = 0; ; ++i) {
            var tile = findChild(page, "subject" + i)
            if (!tile)
                break
            var sign = findChild(tile, "subjectSign")
            var name = findChild(tile, "subjectName")
            tryVerify(function() { return name.lineCount > 0 })
            tops[sign.mapToItem(tile, 0, 0).y] = true
            lines[name.lineCount] = true
            // the name starts under the sign and ends inside the tile
            verify(name.y >= sign.y + sign.height)
            verify(name.y + name.height <= tile.height, "name of tile " + i + " runs out of it")
        }
        verify(Object.keys(lines).length > 1, "names of one length only: " + JSON.stringify(lines))
        compare(Object.keys(tops).length, 1, JSON.stringify(tops))
    }
}
