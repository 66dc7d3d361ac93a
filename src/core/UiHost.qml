import QtQuick
import QtQuick.Controls
import Quillmere.Core

// Shows what Utility asks for: the snack bar at the bottom, the toast dialogs (stacked,
// each "Ok" closes the top one) and the network alert. The app root holds one.
Item {
    id: host
    objectName: "uiHost"

    // The open dialogs, oldest first (tests look at them).
    property var toastDialogs: []
    property var alertDialogs: []

    function forget(list, dialog) {
        return list.filter(function(d) { return d !== dialog })
    }

    // Snack bar: a new one replaces the one showing.
    Rectangle {
        id: snack
        objectName: "snackBar"
        property alias text: snackText.text
        visible: false
        z: 1000
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(48, snackText.implicitHeight + 28)
        color: "#FF323232"

        Text {
            id: snackText
            objectName: "snackBarText"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            // Utility cuts the message; a narrow window still shows no more than this.
            maximumLineCount: 8
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 14
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: snackAction.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }

        // The action with an empty label: it only closes the snack bar.
        Button {
            id: snackAction
            objectName: "snackBarAction"
            text: ""
            flat: true
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            onClicked: host.hideSnackBar()
        }

        Timer {
            id: snackTimer
            onTriggered: host.hideSnackBar()
        }
    }

    function showSnackBar(message, durationMs) {
        snackText.text = message
        snack.visible = true
        snackTimer.interval = durationMs
        snackTimer.restart()
    }

    function hideSnackBar() {
        snackTimer.stop()
        snack.visible = false
    }

    // The toasts and the alert take the app's one dialog look (a rounded card, a
    // title, a text and the app's button); the dialog comes from the shared views by
    // its address, as this core module does not import them.
    readonly property Component dialogComponent: Qt.createComponent("qrc:/qt/qml/Quillmere/Widgets/AppDialog.qml")

    function makeDialog(properties) {
        if (dialogComponent.status !== Component.Ready) {
            console.warn("UiHost: the app dialog is not available:", dialogComponent.errorString())
            return null
        }
        var dialog = dialogComponent.createObject(host, properties)
        dialog.primaryClicked.connect(dialog.close)
        return dialog
    }

    function openToast(id, title, message) {
        // A tap outside closes it too.
        var toast = makeDialog({ objectName: "toastDialog", title: title, text: message, textName: "toastMessage",
                                 primaryText: "Ok", primaryName: "toastOk", preferredWidth: 400,
                                 closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside })
        if (!toast)
            return
        toast.closed.connect(function() {
            // At shut-down the host may already be gone when its toasts close.
            if (host) {
                host.toastDialogs = host.forget(host.toastDialogs, toast)
                delete host.toastIds[id]
            }
            Utility.closeToast(id)
            toast.destroy()
        })
        host.toastDialogs = host.toastDialogs.concat([toast])
        host.toastIds[id] = toast
        toast.open()
    }
    // The open toasts by id: a toast its screen closes (Utility.closeToast) goes too.
    property var toastIds: ({})
    function closeToastDialog(id) {
        var toast = host.toastIds[id]
        if (toast)
            toast.close()
    }

    function openAlert() {
        var alert = makeDialog({ objectName: "networkAlert", title: "Quillmere", text: "Check your Network",
                                 primaryText: "OK", primaryName: "alertOk", preferredWidth: 400 })
        if (!alert)
            return
        alert.closed.connect(function() {
            host.alertDialogs = host.forget(host.alertDialogs, alert)
            alert.destroy()
        })
        host.alertDialogs = host.alertDialogs.concat([alert])
        alert.open()
    }

    Connections {
        target: Utility
        function onSnackBarRequested(message, durationMs) { host.showSnackBar(message, durationMs) }
        function onToastRequested(id, title, message) { host.openToast(id, title, message) }
        function onToastClosed(id) { host.closeToastDialog(id) }
        function onAlertRequested() { host.openAlert() }
    }
}
