import QtQuick
import QtTest
import Quillmere.TestSupport

// Run by tst_warning_gate_scope, which expects the gate to fail this run on one
// warning: what a pattern named in one test excuses there is a defect in the next.
Item {
    width: 200
    height: 200

    MouseArea {
        id: area
        anchors.fill: parent
        property var target: null
        onClicked: target.go()
    }

    TestCase {
        name: "WarningGateScope"
        when: windowShown

        function test_a_namedHere() {
            WarningGate.expect(/Cannot call method 'go' of null/)
            mouseClick(area)
        }

        function test_b_unnamedInTheNextTest() {
            mouseClick(area)
        }
    }
}
