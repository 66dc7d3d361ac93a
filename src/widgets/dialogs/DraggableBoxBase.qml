import QtQuick

// A white box (corner radius 10, grey shadow) that a pan anywhere on it drags around
// the dialog's area, without limits. Its base place is ((W - 300) / 3, (H - 200) / 3);
// its size follows the window width. The offsets start at 0 with every new dialog.
// Place and size are rounded to whole pixels: a box on a fractional edge lets the white
// behind a panel that fills it show through as a thin line.
Item {
    id: area
    property DialogRoute route
    property real widthFactor: 2.5
    property real heightFactor: 4.5
    property real offsetX: 0
    property real offsetY: 0
    // A card taller than the box makes the box grow to show it whole.
    property real contentHeight: 0
    readonly property real windowWidth: route ? route.width : width
    readonly property real windowHeight: route ? route.height : height
    readonly property alias box: box
    default property alias content: inner.data

    width: route ? route.width : 0
    height: route ? route.height : 0

    Rectangle {
        x: box.x; y: box.y + 3; width: box.width; height: box.height
        radius: 10; color: "grey"; opacity: 0.5
        anchors.margins: -5
    }
    Rectangle {
        id: box
        objectName: "draggableBox"
        x: Math.round(area.offsetX + (area.windowWidth - 300) / 3)
        y: Math.round(area.offsetY + (area.windowHeight - 200) / 3)
        width: Math.round(area.windowWidth / area.widthFactor)
        height: Math.max(Math.round(area.windowWidth / area.heightFactor), Math.ceil(area.contentHeight))
        radius: 10
        color: "white"
        // Taps on the box do not reach the backdrop.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        Item {
            id: inner
            anchors.fill: parent
            clip: true
        }
        DragHandler {
            id: drag
            target: null
            // Scene positions: the box moves under the finger, local ones would follow it.
            property point last
            onActiveChanged: if (active) last = centroid.scenePressPosition
            onCentroidChanged: {
                if (!active)
                    return
                var p = centroid.scenePosition
                area.offsetX += p.x - last.x
                area.offsetY += p.y - last.y
                last = p
            }
        }
    }
}
