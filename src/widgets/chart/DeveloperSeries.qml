import QtQuick

// One bar of the audience chart: label ("A".."D"), value (its height), colour, and
// the text printed over the bar (the value when empty).
//   DeveloperSeries { label: "A"; value: 10; colour: "#4CAF50"; text: "46%" }
// or, from code, a plain { label: "A", value: 10, colour: "#4CAF50", text: "46%" } in
// the chart's series list.
QtObject {
    property string label
    property int value
    property color colour: "#2196F3"
    property string text
}
