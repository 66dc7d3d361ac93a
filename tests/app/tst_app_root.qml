import QtQuick
import QtTest
import Quillmere.Core

// Starts the real root and sees the start screen.
TestCase {
    name: "AppRoot"
    when: windowShown

    function test_rootShowsTheStartScreen() {
        var component = Qt.createComponent("qrc:/qt/qml/Quillmere/App/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var root = component.createObject(null)
        verify(root !== null)
        tryCompare(Navigator, "currentName", "Splash")
        compare(Navigator.depth, 1)
        root.destroy()
    }
}
