import QtQuick
import Quillmere.Widgets

// A raised button of the question dialogs ("Yes", "No"). objectName is the label.
Rectangle {
    id: button
    property string text
    signal clicked()
    objectName: text
    implicitWidth: Math.max(64, label.implicitWidth + 32)
    implicitHeight: 36
    radius: 4
    color: mouse.pressed ? "#D1C4E9" : "#EDE7F6"
    border.color: "#B39DDB"
    MyText { id: label; anchors.centerIn: parent; text: button.text; color: "#4527A0"; size: 14; fontWeight: Font.Medium }
    MouseArea { id: mouse; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: button.clicked() }
}
