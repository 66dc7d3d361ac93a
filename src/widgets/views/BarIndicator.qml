import QtQuick

// The drag handle on top of the sliding explanation panel: a bar 80 by 3, white at
// 60 %, corner radius 10, with 20 free on every side.
Item {
    implicitWidth: 120
    implicitHeight: 43
    Rectangle {
        objectName: "barIndicatorBar"
        anchors.centerIn: parent
        width: 80; height: 3; radius: 10
        color: Qt.rgba(1, 1, 1, 0.6)
    }
}
