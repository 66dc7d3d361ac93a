import QtQuick
import Quillmere.Widgets

// A question, option or explanation text of the HTML subjects, as rich text.
// Pictures ("src") come only from the application's assets, imageWidth wide
// (QuestionHtml.questionWidth = 20 in a question, optionWidth = 90 in an option or
// explanation); everything that would load anything else is removed.
//   HtmlText { html: question.question; imageWidth: QuestionHtml.questionWidth }
Text {
    property string html
    property int imageWidth: QuestionHtml.optionWidth
    textFormat: Text.RichText
    text: QuestionHtml.toRichText(html, imageWidth)
    wrapMode: Text.Wrap
    color: "white"
    font.pixelSize: 18
    font.weight: Font.Bold
    lineHeight: 1.2
    onLinkActivated: {}
}
