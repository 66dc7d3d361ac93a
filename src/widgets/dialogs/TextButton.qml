import QtQuick
import Quillmere.Widgets

// A flat text button of the dialog cards. objectName is the label, so tests and
// screens can find a button by what it says.
Item {
    id: button
    property string text
    property color color: "black"
    property real size: 18
    property int weight: Font.Normal
    signal clicked()
    objectName: text
    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(36, label.implicitHeight + 12)

    MyText {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.color
        size: button.size
        fontWeight: button.weight
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
