import QtQuick
import QtTest
import Quillmere.Widgets

// The audience chart and the sliding panel.
TestCase {
    id: tc
    name: "ChartAndPanel"
    when: windowShown
    visible: true
    width: 400
    height: 700

    Component {
        id: chartComponent
        DeveloperChart {
            width: 350
            series: [ { label: "A", value: 10, color: "green" }, { label: "B", value: 4, color: "red" },
                      { label: "C", value: 2, color: "blue" }, { label: "D", value: 6, color: "orange" } ]
        }
    }

    function test_chartBars() {
        var chart = createTemporaryObject(chartComponent, tc)
        compare(chart.height, 300)
        var bars = []
        for (var i = 0; i < 4; ++i) {
            var b = findChild(chart, "bar" + i)
            verify(b)
            bars.push(b)
        }
        compare(bars.map(function(b) { return b.label }), ["A", "B", "C", "D"])
        tryVerify(function() { return bars[0].x < bars[1].x && bars[1].x < bars[2].x && bars[2].x < bars[3].x })
        verify(bars[0].barHeight > bars[3].barHeight)
        verify(bars[3].barHeight > bars[1].barHeight)
        verify(bars[1].barHeight > bars[2].barHeight)
        fuzzyCompare(bars[1].barHeight / bars[0].barHeight, 0.4, 0.001)
    }

    Component {
        id: seriesChart
        DeveloperChart {
            width: 350
            DeveloperSeries { id: s1; label: "A"; value: 3 }
            DeveloperSeries { id: s2; label: "B"; value: 0 }
            series: [s1, s2]
        }
    }
    function test_chartTakesSeriesObjects() {
        var chart = createTemporaryObject(seriesChart, tc)
        compare(findChild(chart, "bar1").barHeight, 0)
        verify(findChild(chart, "bar0").barHeight > 0)
    }

    // The games name each bar's colour "colour" (DeveloperSeries' field); "color"
    // is taken too, and a bar without either is blue.
    Component {
        id: colourChart
        DeveloperChart {
            width: 350
            DeveloperSeries { id: c3; label: "C"; value: 2; colour: "#4CAF50" }
            series: [ { label: "A", value: 10, colour: "#4CAF50" }, { label: "B", value: 4, color: "#FF0000" },
                      c3, { label: "D", value: 6 } ]
        }
    }
    function test_chartBarColours() {
        var chart = createTemporaryObject(colourChart, tc)
        compare(findChild(chart, "bar0").barColour, Qt.color("#4CAF50"))
        compare(findChild(chart, "bar1").barColour, Qt.color("#FF0000"))
        compare(findChild(chart, "bar2").barColour, Qt.color("#4CAF50"))
        compare(findChild(chart, "bar3").barColour, Qt.color("#2196F3"))
    }

    PanelController { id: panelController }
    property int bodyTaps: 0
    Component {
        id: panelComponent
        SlidingUpPanel {
            width: 400; height: 700
            controller: panelController
            minHeight: 120
            maxHeight: 400
            backdropEnabled: true
            body: Component { Rectangle { color: "grey"; TapHandler { onTapped: tc.bodyTaps++ } } }
            collapsed: Component { Column { BarIndicator {} MyText { text: "Explanation" } } }
            panelBuilder: Component { Rectangle { color: "navy" } }
        }
    }

    function init() { bodyTaps = 0 }

    function test_controllerOpensAndBackdropCloses() {
        var panel = createTemporaryObject(panelComponent, tc)
        verify(panelController.isAttached)
        compare(panel.position, 0)
        compare(findChild(panel, "panelSheet").height, 120)
        // closed: taps reach the body
        mouseClick(panel, 200, 100)
        compare(bodyTaps, 1)
        verify(panelController.open())
        tryCompare(panel, "position", 1, 2000)
        compare(findChild(panel, "panelSheet").height, 400)
        compare(findChild(panel, "panelCollapsed").opacity, 0)
        // open: a tap on the backdrop closes and does not reach the body
        mouseClick(panel, 200, 100)
        compare(bodyTaps, 1)
        tryCompare(panel, "position", 0, 2000)
    }

    // The sheet's shadow darkens the body along the sheet's edge, and only when the
    // sheet's decoration is drawn; it follows the sheet up.
    function test_sheetCastsItsShadow_data() {
        return [ { tag: "drawn", drawn: true }, { tag: "not drawn", drawn: false } ]
    }
    function test_sheetCastsItsShadow(data) {
        var panel = createTemporaryObject(panelComponent, tc, { renderPanelSheet: data.drawn })
        var sheet = findChild(panel, "panelSheet")
        for (var step = 0; step < 2; ++step) {
            if (step === 1) {
                verify(panelController.open())
                tryCompare(panel, "position", 1, 2000)
            }
            waitForRendering(panel)
            var image = grabImage(panel)
            var edge = image.pixel(200, sheet.y - 1)
            var clear = image.pixel(200, sheet.y - 30)
            if (data.drawn)
                verify(edge.r < clear.r - 0.02, "edge " + edge + " against " + clear)
            else
                compare(edge, clear)
        }
    }

    function test_slowDragSnaps() {
        var panel = createTemporaryObject(panelComponent, tc)
        var sheet = findChild(panel, "panelSheet")
        // drag up by 40 % of the travel, slowly: snaps back closed
        var x = 200, y = sheet.y + 20
        mousePress(panel, x, y)
        for (var i = 1; i <= 28; ++i) {
            mouseMove(panel, x, y - i * 4, 20)
        }
        wait(120)
        mouseRelease(panel, x, y - 112)
        tryCompare(panel.physics, "animating", false, 2000)
        compare(panel.position, 0)
    }

    function test_controllerIgnoresCallsAfterThePanelIsGone() {
        var panel = createTemporaryObject(panelComponent, tc)
        verify(panelController.isAttached)
        panel.destroy()
        tryCompare(panelController, "isAttached", false)
        verify(!panelController.open())
    }

    Component {
        id: zeroPanel
        SlidingUpPanel {
            width: 400; height: 700
            minHeight: 0; maxHeight: 300
            collapsed: Component { MyText { text: "Explanation" } }
            panelBuilder: Component { Rectangle { color: "navy" } }
        }
    }
    function test_zeroMinimumHidesThePanel() {
        var panel = createTemporaryObject(zeroPanel, tc)
        verify(!findChild(panel, "panelCollapsed").visible)
        verify(!findChild(panel, "panelSheet").visible)
        panel.physics.open()
        tryCompare(panel, "position", 1, 2000)
        verify(findChild(panel, "panelSheet").visible)
    }
}
