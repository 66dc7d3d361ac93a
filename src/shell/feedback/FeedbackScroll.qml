import QtQuick
import Quillmere.Shell

// The feedback dialog's fields, scrolling when the window is too low for them.
Flickable {
    id: scroll
    property FeedbackForm form
    function focusComment() { fields.focusComment() }
    implicitHeight: fields.implicitHeight + 8
    contentHeight: fields.implicitHeight + 8
    clip: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    FeedbackFields {
        id: fields
        y: 8
        width: parent.width
        form: scroll.form
        maxLines: 5
    }
}
