import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Widgets
import Quillmere.Practice

// The alerts of the practice games: what is declared inside goes between the text and
// the buttons, the alert turns in, and a red button label is red and readable.
TestCase {
    id: tc
    name: "PracticeAlert"
    when: windowShown
    visible: true
    width: 600
    height: 800

    Component {
        id: audience
        PracticeAlert {
            title: "Audience"
            buttons: [{ text: "Got it", red: true }]
            DeveloperChart {
                objectName: "audienceChart"
                width: 300
                height: 200
                series: [ { label: "A", value: 10, colour: "#4CAF50" } ]
            }
        }
    }

    function test_contentSitsAboveTheButtons() {
        var alert = createTemporaryObject(audience, tc)
        alert.open()
        tryCompare(alert, "opened", true)
        var chart = findChild(alert.contentItem, "audienceChart")
        verify(chart)
        var button = findChild(alert.contentItem, "alertButton_Got it")
        verify(button)
        var chartBottom = chart.mapToItem(alert.contentItem, 0, chart.height).y
        var buttonTop = button.mapToItem(alert.contentItem, 0, 0).y
        verify(chartBottom <= buttonTop, "chart ends at " + chartBottom + ", button starts at " + buttonTop)
        verify(alert.height >= chart.height + button.height)
    }

    function test_turnsInWhileOpening() {
        var alert = createTemporaryObject(audience, tc)
        alert.open()
        tryCompare(alert, "opened", true)
        compare(alert.turn, 360)
        compare(alert.contentItem.rotation, 360)
        compare(alert.background.rotation, 360)
    }

    Component {
        id: exitQuestion
        PracticeAlert {
            text: "Do you want to quit?"
            spinning: false
            buttons: [{ text: "Yes", raised: true }, { text: "No", raised: true }]
        }
    }
    Item { id: host; anchors.fill: parent }

    // The games' exit alerts are drawn as the shared question dialog: the same width,
    // and raised "Yes" and "No" in the brand colour with white labels, that still
    // answer with their label.
    function test_raisedButtonsHaveTheQuestionDialogsLook() {
        var alert = createTemporaryObject(exitQuestion, tc)
        var clicked = []
        alert.buttonClicked.connect(function(i, label) { clicked.push(label) })
        alert.open()
        tryCompare(alert, "opened", true)
        var route = GameDialogs.exitConfirm(host)
        var ours = findChild(alert.contentItem, "alertButton_Yes")
        var theirs = findChild(route, "Yes")
        verify(ours && theirs)
        compare(ours.color, theirs.color)
        compare(ours.border.color, theirs.border.color)
        compare(ours.radius, theirs.radius)
        compare(ours.height, theirs.height)
        compare(ours.color, AppTheme.primaryColor)
        verify(Qt.colorEqual(findChild(ours, "raisedLabel").color, "white"))
        verify(route.card)
        compare(alert.width, route.card.width)
        route.close()
        tryCompare(GameDialogs, "count", 0)
        mouseClick(findChild(alert.contentItem, "alertButton_No"))
        compare(clicked, ["No"])
        tryCompare(alert, "visible", false)
    }

    function test_redButtonLabel() {
        var alert = createTemporaryObject(audience, tc)
        alert.open()
        tryCompare(alert, "opened", true)
        var button = findChild(alert.contentItem, "alertButton_Got it")
        verify(button.flat)
        compare(button.contentItem.color, Qt.color("#D50000"))
        compare(button.font.pixelSize, 17)
        verify(AppTheme.contrast(button.contentItem.color, "white") >= 4.5)
    }
}
