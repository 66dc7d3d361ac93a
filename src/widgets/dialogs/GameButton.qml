import QtQuick
import Quillmere.Widgets

// The game button of the result dialogs and the prize ladder: a text button on
// 0xFF0A174A with a 1 px 0xFF0F5A56 border, corner radius 25, a white MyText label
// (size 14, weight 500), in a box 55 high (60 on the Windows dialogs) with 10 of inner
// space and 20 of space above. objectName is the label.
Item {
    id: root
    property string text
    property real boxHeight: 55
    signal clicked()
    objectName: text
    implicitWidth: Math.max(88, label.implicitWidth + 40) + 20
    implicitHeight: boxHeight + 20

    Rectangle {
        id: face
        x: 10
        y: 30
        width: parent.width - 20
        height: root.boxHeight - 20
        radius: 25
        color: "#0A174A"
        border.width: 1
        border.color: "#0F5A56"
        MyText {
            id: label
            anchors.centerIn: parent
            text: root.text
            color: "white"
            size: 14
            fontWeight: Font.Medium
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()
        }
    }
}
