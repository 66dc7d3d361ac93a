import QtQuick

// Plain text in the app's font. Service text is never interpreted as rich text.
Text {
    font.family: "Inter"
    textFormat: Text.PlainText
}
