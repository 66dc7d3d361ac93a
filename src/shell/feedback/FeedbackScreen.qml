import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The Windows hub's feedback page. A successful send starts a new hub; a failed one
// keeps the type and comment.
Item {
    id: page
    objectName: "FeedbackScreen"
    readonly property alias form: form

    FeedbackForm {
        id: form
        onFinished: function(ok) { if (ok) Navigator.replaceAll("DesktopDasboardApp") }
    }
    // The comment takes the keyboard when the page shows (once it is in its window).
    function focusIfShown() { if (page.visible) fields.focusComment() }
    onVisibleChanged: focusIfShown()
    Component.onCompleted: Qt.callLater(page.focusIfShown)

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: Math.min(400, Math.max(20, (page.width - 500) / 2))
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: Math.min(70, page.height / 10)
        anchors.bottomMargin: anchors.topMargin
        contentHeight: card.height
        clip: true
        // The hub's page lies on its dark picture: the form stands on a white card.
        Rectangle {
            id: card
            objectName: "feedbackCard"
            width: parent.width
            height: column.implicitHeight + 48
            radius: 20
            color: "white"
        }
        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 20
            FeedbackFields {
                id: fields
                Layout.fillWidth: true
                form: form
                maxLines: 10
            }
            AppButton {
                objectName: "feedbackSend"
                text: "Send"
                primary: true
                visible: !form.busy
                Layout.alignment: Qt.AlignRight
                onClicked: form.send()
            }
            BusyIndicator {
                objectName: "feedbackBusy"
                visible: form.busy
                running: form.busy
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}
