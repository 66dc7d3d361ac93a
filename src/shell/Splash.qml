import QtQuick
import QtQuick.Controls
import Quillmere.Platform
import Quillmere.Shell
import Quillmere.Widgets

// The first screen: the logo grows over the bubbles for two seconds, then the splash
// replaces itself with sign-in, the subject choice or the hub.
Page {
    id: splash
    objectName: "Splash"

    // Growth of the logo, 0 .. 1 over two seconds on an ease-out curve.
    property real progress: 0
    // The wait after the first frame before routing.
    property int routeDelay: 2000
    readonly property alias target: splashState.target

    background: Rectangle { color: "#0F5A56" }

    SplashState { id: splashState }

    StoreUpdatePrompt {
        id: updatePrompt
        alertAfterSeconds: 86400
        showIgnore: false
        showLater: false
    }

    Bubbles {
        anchors.fill: parent
    }

    // The logo's shape in white: the brand-coloured picture would vanish on the
    // brand-coloured ground.
    AppIcon {
        objectName: "splashLogo"
        anchors.centerIn: parent
        width: 250 * splash.progress
        height: 250 * splash.progress
        size: 250 * splash.progress
        name: "logo_design"
        color: "white"
        visible: width >= 1   // nothing to draw before the logo starts to grow
    }

    NumberAnimation {
        target: splash
        property: "progress"
        from: 0
        to: 1
        duration: 2000
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        running: true
    }

    Timer {
        id: routeTimer
        interval: splash.routeDelay
        onTriggered: splashState.idFirstChack()
    }

    Component.onCompleted: {
        updatePrompt.check()
        routeTimer.start()
        splashState.prepareWindow(Window.window)
    }
}
