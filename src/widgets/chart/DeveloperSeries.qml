import QtQuick

// One bar of the audience chart: label ("A".."D"), value (its height), colour.
//   DeveloperSeries { label: "A"; value: 10; colour: "#4CAF50" }
// or, from code, a plain { label: "A", value: 10, colour: "#4CAF50" } in the chart's series list.
QtObject {
    property string label
    property int value
    property color colour: "#2196F3"
}
