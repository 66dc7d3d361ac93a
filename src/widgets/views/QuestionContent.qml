import QtQuick
import Quillmere.Widgets

// A question of the HTML subjects with its pictures drawn apart from the text, large
// enough for their labels to read: beside the text (at its right) where the text has
// room, else under it. The text never breaks around a picture in mid-sentence, and
// nothing is shrunk: the content is as high as it needs (implicitHeight).
//   QuestionContent { width: frame.contentArea.width; html: game.questionText
//                     pictureWidth: 220; beside: true; font.pixelSize: 18 }
Item {
    id: content
    property string html
    // Each picture's width (at most the content's width).
    property real pictureWidth: width
    // Each picture's height at most (a narrower picture then, centred in its column),
    // for a page that has only so much room for its question.
    property real maxPictureHeight: Infinity
    // Pictures beside the text (Windows) or under it (phones).
    property bool beside: false
    property alias font: text.font
    property alias textColor: text.color
    readonly property var pictures: QuestionHtml.pictures(html)
    readonly property bool hasPictures: pictures.length > 0
    readonly property real shownPictureWidth: Math.min(pictureWidth, beside ? width / 2 : width)
    readonly property real gap: 16

    implicitHeight: beside && hasPictures ? Math.max(text.implicitHeight, pictureColumn.implicitHeight)
                                          : text.implicitHeight + (hasPictures ? gap + pictureColumn.implicitHeight : 0)

    HtmlText {
        id: text
        objectName: "questionText"
        width: content.beside && content.hasPictures ? content.width - content.shownPictureWidth - content.gap
                                                     : content.width
        y: content.beside && content.hasPictures ? Math.max(0, (content.height - implicitHeight) / 2) : 0
        html: content.html
        // the pictures are drawn apart
        imageWidth: -1
    }
    Column {
        id: pictureColumn
        objectName: "questionPictures"
        x: content.beside ? content.width - width : (content.width - width) / 2
        y: content.beside ? Math.max(0, (content.height - implicitHeight) / 2) : text.implicitHeight + content.gap
        width: content.shownPictureWidth
        spacing: 8
        Repeater {
            model: content.pictures
            Image {
                objectName: "questionPicture"
                required property string modelData
                readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 0
                source: modelData
                anchors.horizontalCenter: parent.horizontalCenter
                width: aspect > 0 ? Math.min(pictureColumn.width, content.maxPictureHeight * aspect) : pictureColumn.width
                height: aspect > 0 ? width / aspect : 0
                // drawn at the column's width (not its own, which follows the drawn size)
                sourceSize.width: Math.ceil(pictureColumn.width)
                fillMode: Image.PreserveAspectFit
                asynchronous: false
            }
        }
    }
}
