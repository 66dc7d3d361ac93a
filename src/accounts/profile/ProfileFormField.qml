import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// One captioned field of the profile update: the caption above a filled, outlined
// field with rounded corners whose hint is the label and whose leading icon is the
// picture. `edited(value)` reports what the student typed.
Column {
    id: root
    property string label
    property url iconSource
    property string text
    readonly property alias field: input
    signal edited(string value)

    spacing: 4

    Text {
        text: "  " + root.label
        textFormat: Text.PlainText
        color: "black"
        font.family: AppTheme.fontFamily
        font.pixelSize: 14
    }
    TextField {
        id: input
        objectName: root.objectName + "Input"
        width: root.width
        text: root.text
        placeholderText: root.label
        placeholderTextColor: "#6B7575"
        color: "black"
        font.family: AppTheme.fontFamily
        font.pixelSize: 15
        leftPadding: 44
        inputMethodHints: Qt.ImhNone
        Accessible.name: root.label
        background: Rectangle {
            implicitHeight: 44
            radius: 10
            color: "#F7FAFA"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? "#0F5A56" : "#8A9A9A"
        }
        Image {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: root.iconSource
            fillMode: Image.PreserveAspectFit
        }
        onTextEdited: root.edited(text)
    }
}
