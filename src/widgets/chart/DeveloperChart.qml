import QtQuick

// The audience-vote chart: a box 300 high with 25 around, a card with 9 inside, the
// title "Audience Vote" and one bar per element of series (DeveloperSeries or plain
// { label, value, colour[, text] } maps), left to right, scaled to the highest value;
// over each bar its text, or its value when it has none.
//   DeveloperChart { series: [ { label: "A", value: 10, colour: "#4CAF50", text: "46%" }, ... ] }
Item {
    id: chart
    objectName: "DeveloperChart"
    property var series: []
    implicitWidth: 300
    implicitHeight: 300
    height: 300

    readonly property real maxValue: {
        var m = 0
        for (var i = 0; i < (series ? series.length : 0); ++i)
            m = Math.max(m, Number(series[i].value) || 0)
        return m
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 25
        radius: 4
        color: "white"
        border.color: "#20000000"
        Column {
            anchors.fill: parent
            anchors.margins: 9
            spacing: 6
            Text {
                id: title
                text: "Audience Vote"
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: "black"
            }
            Item {
                id: plot
                width: parent.width
                height: parent.height - title.height - parent.spacing
                readonly property real labelHeight: 18
                readonly property real valueHeight: 16
                readonly property real barArea: height - labelHeight - valueHeight
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: chart.series
                        Item {
                            id: barItem
                            required property var modelData
                            required property int index
                            objectName: "bar" + barItem.index
                            readonly property string label: barItem.modelData.label
                            readonly property real value: Number(barItem.modelData.value) || 0
                            readonly property string valueText: barItem.modelData.text !== undefined
                                                                && barItem.modelData.text !== null
                                                                && String(barItem.modelData.text) !== ""
                                                                ? String(barItem.modelData.text) : String(value)
                            readonly property real barHeight: bar.height
                            readonly property color barColour: bar.color
                            width: plot.width / Math.max(1, chart.series.length)
                            height: plot.height
                            Rectangle {
                                id: bar
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: parent.width * 0.6
                                height: chart.maxValue > 0 ? plot.barArea * Math.max(0, parent.value) / chart.maxValue : 0
                                y: plot.valueHeight + plot.barArea - height
                                // "colour" is the series' field; "color" is accepted as well
                                color: barItem.modelData.colour !== undefined ? barItem.modelData.colour
                                     : barItem.modelData.color !== undefined ? barItem.modelData.color : "#2196F3"
                            }
                            Text {
                                objectName: "barValue"
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: bar.top
                                text: barItem.valueText
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: "black"
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                text: parent.label
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                color: "black"
                            }
                        }
                    }
                }
            }
        }
    }
}
