pragma Singleton
import QtQuick

// The colours of the contest screens. Greens and reds are the darker shades of the
// card palette so that text on the white cards stays readable.
QtObject {
    readonly property color brand: "#0F5A56"
    readonly property color track: "#B8C7CB"
    readonly property color winners: "#2E7D32"
    readonly property color daysLeft: "#C62828"
    readonly property color titleBar: "#E0EFFF"
    readonly property color logoTint: "#044064"
    readonly property color shimmerBase: "#BDBDBD"
    readonly property color shimmerBand: "#E0E0E0"
    readonly property color meFill: "#6A20AA1A"
    readonly property color endedPage: "#F6F8FA"
    readonly property color divider: "#D0D7DA"
}
