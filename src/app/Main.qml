import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform

// The app root: the window, the navigation stack and the named routes.
ApplicationWindow {
    id: root
    objectName: "MyApp"
    width: 600
    height: 450
    minimumWidth: 600
    minimumHeight: 450
    visible: true
    title: "Quillmere"

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        // The initial route "/".
        Component.onCompleted: push(Navigator.urlOf("Splash").toString(), {}, StackView.Immediate)
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) { stack.push(url, properties) }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url, properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name) { stack.replace(url, properties) }
        function onPopRequested() { if (stack.depth > 1) stack.pop() }
    }
}
