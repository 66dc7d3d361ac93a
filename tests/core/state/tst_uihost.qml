import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core

// The root's host of snack bars, toasts and the network alert.
Item {
    id: root
    width: 600
    height: 450

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: UiHost { }
    }

    TestCase {
        name: "UiHost"
        when: windowShown

        function init() {
            loader.active = false
            loader.active = true
        }


        function test_snackBarShowsAndReplaces() {
            var snack = findChild(loader.item, "snackBar")
            verify(snack)
            compare(snack.visible, false)
            Utility.snackBar(root, "Message sent")
            compare(snack.visible, true)
            compare(findChild(loader.item, "snackBarText").text, "Message sent")
            Utility.snackBar(root, "Error sending message", 200)
            compare(findChild(loader.item, "snackBarText").text, "Error sending message")
            tryCompare(snack, "visible", false, 1000)
        }

        // A text of the service is laid out cut, however long it came: a glance's worth
        // in a few lines, in the snack bar and in a toast's title and text alike.
        function test_longTextsAreCut_data() {
            return [{ tag: "10 MB", text: "x".repeat(10 * 1024 * 1024) },
                    { tag: "10 MB of words", text: "word ".repeat(2 * 1024 * 1024) },
                    { tag: "10,000 lines", text: "line\n".repeat(10000) }]
        }
        function test_longTextsAreCut(data) {
            Utility.snackBar(root, data.text)
            var snackText = findChild(loader.item, "snackBarText")
            verify(snackText.text.length <= 500, snackText.text.length)
            verify(snackText.lineCount <= 8, snackText.lineCount)
            verify(findChild(loader.item, "snackBar").height < root.height)
            var id = Utility.toastMessage(root, data.text, data.text)
            var toast = loader.item.toastDialogs[0]
            tryCompare(toast, "opened", true)
            verify(toast.title.length <= 500)
            verify(toast.header.lineCount <= 3, toast.header.lineCount)
            verify(findChild(toast.contentItem, "toastMessage").text.length <= 500)
            Utility.closeToast(id)
            tryCompare(loader.item.toastDialogs, "length", 0)
        }

        function test_snackBarActionCloses() {
            var snack = findChild(loader.item, "snackBar")
            Utility.snackBar(root, "hello")
            var action = findChild(loader.item, "snackBarAction")
            compare(action.text, "")
            mouseClick(action)
            compare(snack.visible, false)
        }

        function test_toastsStackAndOkClosesTheTopOne() {
            var closed = []
            var first = Utility.toastMessage(root, "Error", "first", function() { closed.push("first") })
            var second = Utility.toastMessage(root, "Success", "second", function() { closed.push("second") })
            compare(Utility.openToasts.length, 2)
            var toasts = loader.item.toastDialogs
            compare(toasts.length, 2)
            tryCompare(toasts[1], "opened", true)
            compare(toasts[1].title, "Success")
            var ok = findChild(toasts[1].footer, "toastOk")
            compare(ok.text, "Ok")
            mouseClick(ok)
            tryCompare(Utility.openToasts, "length", 1)
            compare(closed, ["second"])
            compare(Utility.openToasts[0].message, "first")
            var remaining = loader.item.toastDialogs
            tryCompare(remaining[0], "opened", true)
            mouseClick(findChild(remaining[0].footer, "toastOk"))
            tryCompare(Utility.openToasts, "length", 0)
            compare(closed, ["second", "first"])
        }

        // A toast its screen closes through Utility (the screen is leaving) leaves the
        // window too, not only Utility's list.
        function test_toastClosedByItsScreenGoes() {
            var id = Utility.toastMessage(root, "", "Ooop! Sorry")
            var toasts = loader.item.toastDialogs
            compare(toasts.length, 1)
            tryCompare(toasts[0], "opened", true)
            Utility.closeToast(id)
            tryCompare(loader.item.toastDialogs, "length", 0)
            compare(Utility.openToasts.length, 0)
        }

        function test_networkAlert() {
            Utility.showAlertDialog(root)
            var alerts = loader.item.alertDialogs
            compare(alerts.length, 1)
            compare(alerts[0].title, "Quillmere")
            tryCompare(alerts[0], "opened", true)
            var ok = findChild(alerts[0].footer, "alertOk")
            compare(ok.text, "OK")
            mouseClick(ok)
            tryCompare(loader.item.alertDialogs, "length", 0)
        }
    }
}
