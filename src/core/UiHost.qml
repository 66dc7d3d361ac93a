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

    Component {
        id: toastComponent
        Dialog {
            id: toast
            property int toastId: -1
            property alias message: toastText.text
            objectName: "toastDialog"
            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(parent ? parent.width - 48 : 320, 400)
            modal: true
            // A tap outside closes it too.
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            // Plain text: a title never renders markup.
            header: Label {
                text: toast.title
                visible: text.length > 0
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                wrapMode: Text.Wrap
                padding: 20
                bottomPadding: 0
            }
            contentItem: Text {
                id: toastText
                objectName: "toastMessage"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "toastOk"
                    text: "Ok"
                    onClicked: toast.close()
                }
            }
            onClosed: {
                host.toastDialogs = host.forget(host.toastDialogs, toast)
                Utility.closeToast(toastId)
                destroy()
            }
        }
    }

    Component {
        id: alertComponent
        Dialog {
            id: alert
            objectName: "networkAlert"
            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(parent ? parent.width - 48 : 320, 400)
            modal: true
            title: "Quillmere"
            // Plain text: a title never renders markup.
            header: Label {
                text: alert.title
                visible: text.length > 0
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                wrapMode: Text.Wrap
                padding: 20
                bottomPadding: 0
            }
            contentItem: Text {
                text: "Check your Network"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "alertOk"
                    text: "OK"
                    onClicked: alert.close()
                }
            }
            onClosed: {
                host.alertDialogs = host.forget(host.alertDialogs, alert)
                destroy()
            }
        }
    }

    Connections {
        target: Utility
        function onSnackBarRequested(message, durationMs) { host.showSnackBar(message, durationMs) }
        function onToastRequested(id, title, message) {
            var dialog = toastComponent.createObject(host, { toastId: id, title: title, message: message })
            host.toastDialogs = host.toastDialogs.concat([dialog])
            dialog.open()
        }
        function onAlertRequested() {
            var dialog = alertComponent.createObject(host)
            host.alertDialogs = host.alertDialogs.concat([dialog])
            dialog.open()
        }
    }
}
