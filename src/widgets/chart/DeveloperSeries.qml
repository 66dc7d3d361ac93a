import QtQuick
import Quillmere.Widgets

// One bar of the audience chart: label ("A".."D"), value (its height), color.
//   DeveloperSeries { label: "A"; value: 10; color: "#2196F3" }
// or, from code, a plain { label: "A", value: 10, color: "#2196F3" } in the chart's series list.
QtObject {
    property string label
    property int value
    property color color: "#2196F3"
}
