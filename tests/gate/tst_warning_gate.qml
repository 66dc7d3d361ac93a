import QtQuick
import QtTest
import Quillmere.TestSupport

// Run by tst_warning_gate, which expects the gate to fail this run on one warning: the
// TypeError that a click raises while test_clickRaisesAnUnnamedWarning runs. The
// warnings the other tests raise are named, and pass.
Item {
    width: 200
    height: 200

    Component { id: unbound; Item { width: missingThing.width } }

    MouseArea {
        id: area
        anchors.fill: parent
        property var target: null
        onClicked: target.go()
    }

    TestCase {
        name: "WarningGate"
        when: windowShown

        function test_clickRaisesAnUnnamedWarning() {
            mouseClick(area)
        }

        function test_warningNamedByIgnoreWarning() {
            ignoreWarning(/missingThing is not defined/)
            createTemporaryObject(unbound, area)
        }

        function test_warningNamedByTheGate() {
            WarningGate.expect(/Cannot call method 'go' of null/)
            mouseClick(area)
            WarningGate.expect("missingThing is not defined")
            createTemporaryObject(unbound, area)
        }
    }
}
