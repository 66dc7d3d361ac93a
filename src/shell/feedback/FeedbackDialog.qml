import QtQuick
import QtQuick.Controls
import Quillmere.Shell
import Quillmere.Widgets

// The phone hub's feedback dialog. A tap outside does not close it. A failed send
// closes it too, but the typed comment comes back at the next opening.
AppDialog {
    id: dialog
    objectName: "feedbackDialog"
    closePolicy: Popup.NoAutoClose
    title: "Feedback"

    // The hub keeps the chosen type from one opening to the next.
    property int typeIndex: -1
    signal typeIndexChosen(int index)
    // The comment handed back when the dialog closed.
    property string handedBack: ""
    property string keptComment: ""
    readonly property alias form: form

    FeedbackForm {
        id: form
        onTypeIndexChanged: dialog.typeIndexChosen(typeIndex)
        onFinished: function(ok) {
            dialog.keptComment = ok ? "" : form.comment
            dialog.handedBack = form.comment
            dialog.close()
        }
    }

    onOpened: (contentItem as FeedbackScroll).focusComment()

    function openFresh() {
        form.typeIndex = typeIndex
        form.comment = keptComment
        open()
    }

    contentItem: FeedbackScroll { form: form }

    secondaryText: "Cancel"
    secondaryName: "feedbackCancel"
    primaryText: "Send"
    primaryName: "feedbackSend"
    busy: form.busy
    onSecondaryClicked: {
        dialog.keptComment = ""
        dialog.handedBack = form.comment
    }
    onPrimaryClicked: form.send()
}
