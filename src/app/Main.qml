import QtQuick
import QtQuick.Controls
import Quillmere.App
import Quillmere.Core
import Quillmere.Platform

// The app root: the window, the theme, the navigation stack with the named routes
// "/" and "/notificationScreen", and the push handling of MyAppState.
ApplicationWindow {
    id: root
    objectName: "MyApp"
    // On desktops the window first shows at 600 by 450, centred; the hub screens
    // reshape it later. A phone-layout build run on a desktop opens a portrait window
    // of phone size, 412 by 892; on a phone the window is the screen.
    width: Platform.isWindows ? 600 : 412
    height: Platform.isWindows ? 450 : 892
    minimumWidth: Platform.isWindows ? 600 : 0
    minimumHeight: Platform.isWindows ? 450 : 0
    // On the Windows layout the window is shown once the splash has registered its
    // window set-up, which then shapes it before the window manager first sees it.
    visible: !Platform.isWindows
    title: "Quillmere"
    color: MyAppState.theme.scaffoldBackgroundColor
    font.family: MyAppState.theme.fontFamily
    locale: Qt.locale("en_US")

    Component.onCompleted: {
        if (Screen.width > 0 && !Platform.isAndroid && !Platform.isIos) {
            // A phone-size window on a screen lower than it keeps its top on screen.
            if (!Platform.isWindows && Screen.desktopAvailableHeight > 0 && height > Screen.desktopAvailableHeight)
                height = Screen.desktopAvailableHeight
            x = (Screen.width - width) / 2
            y = Math.max(0, (Screen.height - height) / 2)
        }
        // After every start-up step of this turn, the splash's among them.
        if (Platform.isWindows)
            Qt.callLater(function() { root.visible = true })
    }
    Component.onDestruction: MyAppState.stop()

    // Between the moment the window system maps the window (at start-up, and again
    // after each reshaping route) and the first frame of its page, the window shows
    // the page's own ground colour, not black.
    Binding {
        target: DesktopWindow
        property: "groundColor"
        value: PageGround.of(stack.currentItem, root.color)
        when: Platform.isWindows
    }

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        focus: true
        // The phone's back key: a screen with a guard of its own (the games' exit
        // questions) takes the key first; otherwise the top screen is closed, unless
        // that would uncover the splash or leave the stack empty.
        Keys.onBackPressed: function(event) {
            event.accepted = true
            if (stack.depth < 2)
                return
            var below = stack.get(stack.depth - 2, StackView.DontLoad)
            if (!below || below.objectName !== "Splash")
                stack.pop()
        }
        // The initial route "/".
        // The root's start-up step runs once the splash shows, so that a notification
        // list it opens (an opening message) lands above the route the splash picks.
        Component.onCompleted: {
            push(String(Navigator.urlOf("Splash")), {}, StackView.Immediate)
            MyAppState.start()
        }
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }

    // Snack bars, toasts and the network alert of Utility. Made once the first frame is
    // out: the splash shows none of them, and the first frame does not wait for the
    // dialog types they need.
    Loader {
        id: uiHostLoader
        anchors.fill: parent
        z: 1000
        active: false
        // By address, so that compiling the root does not compile it.
        source: active ? Navigator.urlOf("UiHost") : ""
    }
    Connections {
        target: root
        enabled: !uiHostLoader.active
        function onFrameSwapped() { Qt.callLater(function() { uiHostLoader.active = true }) }
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) { stack.push(url.toString(), properties) }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url.toString(), properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name, withTransition) {
            if (withTransition)
                stack.replace(url.toString(), properties)
            else
                stack.replace(url.toString(), properties, StackView.Immediate)
        }
        function onPopRequested() { if (stack.depth > 1) stack.pop() }
    }
}
