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
}
