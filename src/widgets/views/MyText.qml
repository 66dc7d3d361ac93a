import QtQuick
import Quillmere.Widgets

// A text in the app's text family (AppTheme.fontFamily). Parameters in order: text
// (any value: shown as its text form, a missing value as nothing), size, maxLines,
// fontWeight, textAlign, color, overflow. Unset parameters leave the inherited look
// (body size). A size under the type scale's caption is raised to it, so no text is
// too small to read; a caption under an icon may be iconCaption. Always plain text:
// service text is never interpreted as rich text.
//   MyText { text: score; size: 14; fontWeight: Font.Medium; color: "white" }
Item {
    id: root
    property var text
    property real size: 0
    property int maxLines: 0
    property int fontWeight: -1
    property int textAlign: -1
    property var color
    property int overflow: -1
    // A caption under an icon may be one pixel smaller than any other text.
    property bool iconCaption: false
    property alias font: label.font
    property alias wrapMode: label.wrapMode
    // The usual Text names work too.
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment
    property alias elide: label.elide
    property alias maximumLineCount: label.maximumLineCount
    property alias lineHeight: label.lineHeight
    property alias style: label.style
    property alias styleColor: label.styleColor
    readonly property alias shownText: label.text
    readonly property alias lineCount: label.lineCount
    readonly property alias truncated: label.truncated

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        width: root.width
        // a MyText given more height (a button's label) centres its text in it
        height: root.height
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: AppTheme.fontFamily
        // A missing value shows as nothing, never as the word "null" or "undefined".
        text: (root.text === undefined || root.text === null) ? "" : String(root.text)
        verticalAlignment: Text.AlignVCenter
    }
    Binding { target: label; property: "font.pixelSize"; value: Math.max(root.size, root.iconCaption ? AppTheme.iconCaptionSize : AppTheme.captionSize); when: root.size > 0; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: label; property: "maximumLineCount"; value: root.maxLines; when: root.maxLines > 0; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: label; property: "font.weight"; value: root.fontWeight; when: root.fontWeight >= 0; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: label; property: "horizontalAlignment"; value: root.textAlign; when: root.textAlign >= 0; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: label; property: "color"; value: root.color; when: root.color !== undefined && root.color !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: label; property: "elide"; value: root.overflow; when: root.overflow >= 0; restoreMode: Binding.RestoreBindingOrValue }
}
