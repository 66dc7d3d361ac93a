import QtQuick
import Quillmere.Widgets

// A raised button of the question dialogs ("Yes", "No"): the brand colour with a white
// label, a shade darker while pressed. objectName is the label.
Rectangle {
    id: button
    property string text
    signal clicked()
    objectName: text
    implicitWidth: Math.max(64, label.implicitWidth + 32)
    implicitHeight: 36
    radius: 4
    color: mouse.pressed ? "#0A403D" : AppTheme.primaryColor
    MyText { id: label; objectName: "raisedLabel"; anchors.centerIn: parent; text: button.text; color: "white"; size: 14; fontWeight: Font.Medium }
    MouseArea { id: mouse; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: button.clicked() }
}
