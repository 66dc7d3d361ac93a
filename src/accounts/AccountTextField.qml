import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// A field of the sign-in panels: its hint names it while it is empty, and once it
// holds text the same name stays, small, above the text, so a filled field still says
// what it holds. It draws no frame of its own: the thin divider that the panel lays
// under it is its one line.
TextField {
    id: field
    // The hint in a grey that still reads on the white panels.
    placeholderTextColor: "#6B6B6B"
    readonly property bool labelRaised: text.length > 0 && placeholderText.length > 0
    topPadding: labelRaised ? 20 : 8
    bottomPadding: labelRaised ? 4 : 8
    font.family: AppTheme.fontFamily
    font.pixelSize: AppTheme.bodySize
    background: Item {
        objectName: "fieldBackground"
        implicitWidth: 200
        implicitHeight: 40
    }

    Text {
        objectName: "raisedLabel"
        visible: field.labelRaised
        x: field.leftPadding
        y: 4
        width: field.width - field.leftPadding - field.rightPadding
        text: field.placeholderText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#0F5A56"
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.captionSize
    }
}
