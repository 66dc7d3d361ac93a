import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell

// The type drop-down and the comment field of both feedback screens.
ColumnLayout {
    id: fields
    spacing: 20
    property FeedbackForm form
    property int maxLines: 5

    Label {
        text: "Feedback Type"
        // A dark grey: readable on the white of the dialog and of the page's card.
        color: "#5F6368"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
    ComboBox {
        id: typeBox
        objectName: "feedbackType"
        Layout.fillWidth: true
        model: fields.form ? fields.form.types : []
        textRole: "name"
        currentIndex: fields.form ? fields.form.typeIndex : -1
        displayText: currentIndex < 0 ? "Feedback Type" : currentText
        font.pixelSize: 13
        font.weight: Font.Medium
        background: Rectangle { radius: 20; border.color: "grey"; color: "white" }
        onActivated: function(index) { if (fields.form) fields.form.typeIndex = index }
    }
    TextArea {
        id: comment
        objectName: "feedbackComment"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(60, Math.min(implicitHeight, fields.maxLines * 22 + 16))
        placeholderText: "Comment"
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        focus: true
        text: fields.form ? fields.form.comment : ""
        background: Rectangle { radius: 20; border.color: "grey"; color: "white" }
        onTextChanged: if (fields.form && fields.form.comment !== text) fields.form.comment = text
    }
}
