import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell

// The phone hub's feedback dialog. A tap outside does not close it. A failed send
// closes it too, but the typed comment comes back at the next opening.
Dialog {
    id: dialog
    objectName: "feedbackDialog"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 40 : 360, 420)
    title: "Feedback"
    font.bold: true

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

    function openFresh() {
        form.typeIndex = typeIndex
        form.comment = keptComment
        open()
    }

    contentItem: Flickable {
        implicitHeight: fields.implicitHeight
        contentHeight: fields.implicitHeight
        clip: true
        FeedbackFields {
            id: fields
            width: parent.width
            form: form
            maxLines: 5
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "feedbackCancel"
            text: "Cancel"
            enabled: !form.busy
            onClicked: {
                dialog.keptComment = ""
                dialog.handedBack = form.comment
                dialog.close()
            }
        }
        Button {
            objectName: "feedbackSend"
            text: "Send"
            visible: !form.busy
            onClicked: form.send()
        }
        BusyIndicator {
            objectName: "feedbackBusy"
            visible: form.busy
            running: form.busy
            implicitWidth: 32
            implicitHeight: 32
        }
    }
}
