import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell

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

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: Math.min(400, Math.max(20, (page.width - 500) / 2))
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: Math.min(70, page.height / 10)
        anchors.bottomMargin: anchors.topMargin
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 20
            FeedbackFields {
                Layout.fillWidth: true
                form: form
                maxLines: 10
            }
            Button {
                objectName: "feedbackSend"
                text: "Send"
                visible: !form.busy
                Layout.alignment: Qt.AlignHCenter
                onClicked: form.send()
            }
            BusyIndicator {
                objectName: "feedbackBusy"
                visible: form.busy
                running: form.busy
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
