import QtQuick
import Quillmere.Widgets

// A sheet resting at the bottom of a page at minHeight that can be dragged, flung or
// commanded (controller) up to maxHeight, over a darkening backdrop. The motion rules
// live in PanelPhysics.
//   SlidingUpPanel {
//       anchors.fill: parent
//       controller: GeneralSettings.panelController
//       minHeight: GeneralSettings.panelHeight; maxHeight: 400
//       backdropEnabled: true
//       body: Component { GamePage {} }
//       collapsed: Component { Column { BarIndicator {} MyText { text: "Explanation" } } }
//       panelBuilder: Component {
//           Flickable {   // receives scrollController: hand it the scroll view
//               id: view
//               property var scrollController
//               onScrollControllerChanged: if (scrollController) scrollController.flickable = view
//               interactive: scrollController ? scrollController.scrollingEnabled : false
//           }
//       }
//   }
Item {
    id: panel
    objectName: "SlidingUpPanel"

    // parameters, in order
    property Component panelBuilder
    property Component collapsed
    property Component body
    property real minHeight: 100
    property real maxHeight: 500
    property color shadowColor: "#3F000000"
    property real shadowBlur: 8
    property color color: "white"
    property bool renderPanelSheet: true
    property bool panelSnapping: true
    property PanelController controller
    property bool backdropEnabled: false
    property color backdropColor: "black"
    property real backdropOpacity: 0.5
    property bool backdropTapClosesPanel: true
    property bool parallaxEnabled: false
    property real parallaxOffset: 0.1
    property bool isDraggable: true
    property int slideDirection: SlideDirection.UP
    property int defaultPanelState: PanelState.CLOSED

    readonly property alias physics: motion
    readonly property real position: motion.position
    readonly property Item contentItem: contentLoader.item as Item
    readonly property Item bodyItem: bodyLoader.item as Item

    PanelPhysics {
        id: motion
        minHeight: panel.minHeight
        maxHeight: panel.maxHeight
    }

    // handed to panelBuilder's view as scrollController
    QtObject {
        id: scroll
        property Flickable flickable: null
        readonly property bool scrollingEnabled: motion.scrollingEnabled
        property Connections jumpBack: Connections {
            target: scroll.flickable
            function onContentYChanged() {
                var f = scroll.flickable
                if (!motion.scrollingEnabled && f.contentY !== f.originY) {
                    f.contentY = f.originY
                } else if (motion.scrollingEnabled && f.contentY < f.originY && f.dragging) {
                    // pulled down at the top: the next moves drag the panel again
                    motion.scrollingEnabled = false
                    f.contentY = f.originY
                }
            }
        }
    }

    Loader {
        id: bodyLoader
        width: parent.width
        height: parent.height
        sourceComponent: panel.body
        y: panel.parallaxEnabled ? -motion.position * (panel.maxHeight - panel.minHeight) * panel.parallaxOffset : 0
    }

    Rectangle {
        id: backdrop
        objectName: "panelBackdrop"
        anchors.fill: parent
        visible: panel.backdropEnabled && motion.position > 0
        color: panel.backdropColor
        opacity: panel.backdropOpacity * motion.position
        // Takes every press: nothing reaches the body while the panel is not closed.
        MouseArea {
            anchors.fill: parent
            property real pressY: 0
            property real pressTime: 0
            property bool dragged: false
            onPressed: (mouse) => { pressY = mouse.y; pressTime = Date.now(); dragged = false }
            onPositionChanged: (mouse) => { if (Math.abs(mouse.y - pressY) > 8) dragged = true }
            onReleased: (mouse) => {
                if (!panel.backdropTapClosesPanel)
                    return
                if (!dragged) {
                    motion.backdropTapped()
                } else {
                    var dt = Math.max(1, Date.now() - pressTime) / 1000
                    motion.backdropDragEnded((mouse.y - pressY) / dt)
                }
            }
        }
    }

    // The sheet's shadow (drawn with its decoration): shadowColor blurred by shadowBlur,
    // with no offset, outside the sheet's free edge. The band follows the fall-off of
    // a blurred edge: half the colour at the edge, nothing left at 1.5 times the blur.
    Rectangle {
        id: shadow
        objectName: "panelShadow"
        readonly property real alpha: panel.shadowColor.a
        function tone(share) { return Qt.rgba(panel.shadowColor.r, panel.shadowColor.g, panel.shadowColor.b, alpha * share) }
        visible: panel.renderPanelSheet && sheet.visible && panel.shadowBlur > 0 && alpha > 0
        width: sheet.width
        height: Math.ceil(panel.shadowBlur * 1.5)
        y: panel.slideDirection === SlideDirection.UP ? sheet.y - height : sheet.y + sheet.height
        // the band runs from far (0) to the sheet's edge (1); turned over below a sheet
        // that hangs from the top
        rotation: panel.slideDirection === SlideDirection.UP ? 0 : 180
        gradient: Gradient {
            GradientStop { position: 0; color: shadow.tone(0) }
            GradientStop { position: 1 / 3; color: shadow.tone(0.06) }
            GradientStop { position: 2 / 3; color: shadow.tone(0.22) }
            GradientStop { position: 1; color: shadow.tone(0.5) }
        }
    }

    Rectangle {
        id: sheet
        objectName: "panelSheet"
        y: panel.slideDirection === SlideDirection.UP ? panel.height - height : 0
        width: parent.width
        height: motion.sheetHeight
        visible: height > 0
        color: panel.renderPanelSheet ? panel.color : "transparent"
        clip: true

        Loader {
            id: contentLoader
            width: parent.width
            height: panel.maxHeight
            sourceComponent: panel.panelBuilder
            onLoaded: if (item.hasOwnProperty("scrollController")) item.scrollController = scroll
        }
        Loader {
            id: collapsedLoader
            objectName: "panelCollapsed"
            width: parent.width
            height: panel.minHeight
            visible: panel.minHeight > 0
            opacity: 1 - motion.position
            enabled: motion.position < 1
            sourceComponent: panel.collapsed
        }

        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            enabled: panel.isDraggable && !(motion.position === 1 && motion.scrollingEnabled)
            // Scene positions: the sheet grows under the finger, local ones would follow it.
            property real lastY: 0
            onActiveChanged: {
                if (active) {
                    lastY = centroid.scenePressPosition.y
                } else {
                    motion.release(panel.slideDirection === SlideDirection.UP ? centroid.velocity.y
                                                                               : -centroid.velocity.y)
                }
            }
            onCentroidChanged: {
                if (!active)
                    return
                var y = centroid.scenePosition.y
                var dy = y - lastY
                lastY = y
                if (dy === 0)
                    return
                if (panel.slideDirection !== SlideDirection.UP)
                    dy = -dy
                var f = scroll.flickable
                motion.dragBy(dy, f !== null, f ? f.contentY - f.originY : 0)
            }
        }
    }

    Component.onCompleted: {
        if (defaultPanelState === PanelState.OPEN)
            motion.position = 1
        if (controller)
            controller.attach(motion)
    }
}
