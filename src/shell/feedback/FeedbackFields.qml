import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell
import Quillmere.Widgets

// The type drop-down and the comment field of both feedback screens, each under its
// label. The screen puts the keyboard in the comment when it shows (focusComment).
ColumnLayout {
    id: fields
    spacing: 20
    property FeedbackForm form
    property int maxLines: 5

    function focusComment() { comment.forceActiveFocus() }

    component FieldLabel: Label {
        // A dark grey: readable on the white of the dialog and of the page's card.
        color: "#5F6368"
        Layout.bottomMargin: -14
        font.pixelSize: AppTheme.bodySize
        font.weight: Font.Medium
    }

    FieldLabel {
        text: "Feedback Type"
    }
    ComboBox {
        id: typeBox
        objectName: "feedbackType"
        Layout.fillWidth: true
        model: fields.form ? fields.form.types : []
        textRole: "name"
        currentIndex: fields.form ? fields.form.typeIndex : -1
        // the label above names the field; the empty box asks for a choice
        displayText: currentIndex < 0 ? "Choose a type" : currentText
        font.pixelSize: AppTheme.bodySize
        font.weight: Font.Medium
        background: Rectangle { radius: 20; border.color: "grey"; color: "white" }
        onActivated: function(index) { if (fields.form) fields.form.typeIndex = index }
    }
    // The comment's name stays above it once typed into (its hint goes).
    FieldLabel {
        objectName: "commentLabel"
        text: "Comment"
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
