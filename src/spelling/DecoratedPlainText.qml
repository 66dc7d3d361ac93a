import QtQuick

// A paragraph of the instruction dialog.
Text {
    property bool dark: false
    width: parent ? parent.width : 300
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: 16
    color: dark ? "white" : "#303030"
}
