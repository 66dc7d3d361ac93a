import QtQuick
import Quillmere.Widgets

// A paragraph of the instruction dialog.
Text {
    property bool dark: false
    width: parent ? parent.width : 300
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: AppTheme.subtitleSize
    lineHeight: 1.15
    color: dark ? "white" : "#303030"
}
