import QtQuick

// One tile of a selection group. A press dips it to 90 %; a tap chooses it: a circle
// of its colour grows from the tap point until it covers the tile (750 ms) while it
// springs back (500 ms), and its face cross-fades to the chosen look; the box chosen
// before fades its colour out. It must stand inside a SelectionGroupProvider.
Item {
    id: box
    property int boxId: 0
    property Component unselectedChild
    property Component selectedChild
    property color rippleColor: "teal"
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.6)

    property SelectionGroupProvider group: null
    readonly property bool chosen: group !== null && group.selectedId === boxId
    property bool filled: false
    property real tapX: 0
    property real tapY: 0
    property real rippleScale: 0
    property real fade: 0 // the fill's opacity is 1 - fade

    function findGroup() {
        for (var p = box.parent; p; p = p.parent) {
            var g = p as SelectionGroupProvider
            if (g)
                return g
        }
        return null
    }

    Component.onCompleted: {
        group = findGroup()
        if (!group) {
            console.warn("SingleSelectionBox " + boxId + " stands outside a SelectionGroupProvider; it cannot be chosen")
            enabled = false
            return
        }
        if (group.selectedId === boxId) {
            rippleScale = 1
            filled = true
        }
    }
    onChosenChanged: {
        if (filled && !chosen) {
            fadeAnimation.restart()
            filled = false
        } else if (chosen && !filled) {
            // chosen without a tap (by its group): the fill covers the tile at once
            fadeAnimation.stop()
            fade = 0
            tapX = width / 2
            tapY = height / 2
            rippleScale = 1
            filled = true
        }
    }
    onRippleScaleChanged: ripple.requestPaint()
    onFadeChanged: ripple.requestPaint()
    onWidthChanged: ripple.requestPaint()
    onHeightChanged: ripple.requestPaint()

    Item {
        id: tile
        anchors.fill: parent
        scale: 1
        transformOrigin: Item.Center

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: box.backgroundColor
            Behavior on color { ColorAnimation { duration: 750 } }
        }
        Canvas {
            id: ripple
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                if (box.rippleScale <= 0 || box.fade >= 1)
                    return
                var w = width, h = height, r = 10
                ctx.beginPath()
                ctx.moveTo(r, 0)
                ctx.arcTo(w, 0, w, h, r)
                ctx.arcTo(w, h, 0, h, r)
                ctx.arcTo(0, h, 0, 0, r)
                ctx.arcTo(0, 0, w, 0, r)
                ctx.closePath()
                ctx.clip()
                var far = 0
                var corners = [[0, 0], [w, 0], [0, h], [w, h]]
                for (var i = 0; i < 4; ++i)
                    far = Math.max(far, Math.sqrt(Math.pow(corners[i][0] - box.tapX, 2) + Math.pow(corners[i][1] - box.tapY, 2)))
                ctx.globalAlpha = 1 - box.fade
                ctx.fillStyle = box.rippleColor
                ctx.beginPath()
                ctx.arc(box.tapX, box.tapY, far * box.rippleScale, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
        Loader {
            anchors.fill: parent
            sourceComponent: box.unselectedChild
            opacity: box.chosen ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 750 } }
        }
        Loader {
            anchors.fill: parent
            sourceComponent: box.selectedChild
            opacity: box.chosen ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 750 } }
        }
    }

    NumberAnimation {
        id: growAnimation
        target: box; property: "rippleScale"; from: 0; to: 1
        duration: 750; easing.type: Easing.InOutCubic
    }
    NumberAnimation {
        id: fadeAnimation
        target: box; property: "fade"; from: 0; to: 1; duration: 750
    }
    NumberAnimation {
        id: springBack
        target: tile; property: "scale"; to: 1.0
        duration: 500; easing.type: Easing.OutElastic
    }

    MouseArea {
        anchors.fill: parent
        enabled: box.enabled
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            springBack.stop()
            tile.scale = 0.9
        }
        onCanceled: springBack.restart()
        onReleased: function(mouse) {
            if (!containsMouse) {
                springBack.restart()
                return
            }
        }
        onClicked: function(mouse) {
            box.filled = true
            box.tapX = mouse.x
            box.tapY = mouse.y
            fadeAnimation.stop()
            box.fade = 0
            box.rippleScale = 0
            box.group.select(box.boxId)
            growAnimation.restart()
            springBack.restart()
        }
    }
}
