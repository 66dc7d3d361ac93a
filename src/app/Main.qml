import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.App
import Quillmere.Core
import Quillmere.Platform

// The app root: the window, the theme, the navigation stack with the named routes
// "/" and "/notificationScreen", and the push handling of MyAppState.
ApplicationWindow {
    id: root
    objectName: "MyApp"
    // On desktops the window first shows at 600 by 450, centred; the hub screens
    // reshape it later.
    width: 600
    height: 450
    minimumWidth: 600
    minimumHeight: 450
    visible: true
    title: "Quillmere"
    color: MyAppState.theme.scaffoldBackgroundColor
    font.family: MyAppState.theme.fontFamily
    locale: Qt.locale("en_US")

    Component.onCompleted: {
        if (Platform.isWindows && Screen.width > 0) {
            x = (Screen.width - width) / 2
            y = (Screen.height - height) / 2
        }
        MyAppState.start()
    }
    Component.onDestruction: MyAppState.stop()

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        // The initial route "/".
        Component.onCompleted: push(Navigator.urlOf("Splash").toString(), {}, StackView.Immediate)
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }

    // Snack bars, toasts and the network alert of Utility.
    UiHost {
        anchors.fill: parent
        z: 1000
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) { stack.push(url.toString(), properties) }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url.toString(), properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name) { stack.replace(url.toString(), properties) }
        function onPopRequested() { if (stack.depth > 1) stack.pop() }
    }
}
