import QtQuick

// A loading placeholder: a grey rounded box with a light band sweeping across it from
// left to right every 1.5 seconds.
Item {
    id: shimmer
    objectName: "contestShimmer"
    property bool running: visible
    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: 15
        radius: 10
        color: ContestPalette.shimmerBase
        clip: true
        Rectangle {
            id: band
            width: box.width * 0.35
            height: box.height
            x: -width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: ContestPalette.shimmerBand }
                GradientStop { position: 1.0; color: "transparent" }
            }
            NumberAnimation on x {
                running: shimmer.running && box.width > 0
                loops: Animation.Infinite
                from: -band.width
                to: box.width
                duration: 1500
            }
        }
    }
}
