import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.TestSupport

// The sign-in screen on both layouts against the test service and the fake connection.
Item {
    id: root
    width: 1200
    height: 800

    StackView {
        id: stack
        anchors.fill: parent
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }

    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) { stack.push(url.toString(), properties, StackView.Immediate) }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url.toString(), properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name) { stack.replace(url.toString(), properties, StackView.Immediate) }
        function onPopRequested() { if (stack.depth > 1) stack.pop(StackView.Immediate) }
    }

    SignalSpy { id: snackBars; target: Utility; signalName: "snackBarRequested" }

    TestCase {
        name: "Login"
        when: windowShown

        property var login: null

        function child(name) { return findChild(stack.currentItem, name) }
        // The button area's connectivity: true, false or undefined (not yet known).
        function setOnline(value) { child("connectivityActionButton").online = value }

        function waitDb(start) {
            var done = false
            start(function() { done = true })
            tryVerify(function() { return done }, 5000)
        }

        function open(windows) {
            Platform.setWindowsLayout(windows)
            stack.clear(StackView.Immediate)
            stack.push(Navigator.urlOf("Login").toString(), {}, StackView.Immediate)
            login = stack.currentItem
            compare(login.objectName, "Login")
            tryCompare(Navigator, "currentName", "Login")
            // The button area follows the shared connectivity state; the tests set it.
            compare(child("connectivityActionButton").online, ConnectivityProvider.isOnline)
            setOnline(true)
        }

        function init() {
            verify(TestServer.start())
            GetQuestionProvider.reset()
            ScoreBox.remove("user_id")
            waitDb(function(cb) { DatabaseHelper.deleteSubjectByUserId(101, cb) })
            waitDb(function(cb) { DatabaseHelper.deleteSubjectByUserId(202, cb) })
            open(true)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            GetQuestionProvider.reset()
            // Stopped before the next start, so the clients stay pointed at the new one.
            TestServer.stop()
        }

        function fill(user, password) {
            child("userNameField").text = user
            child("passwordField").text = password
        }

        function test_layoutWidths_data() {
            return [
                { tag: "windows", windows: true, panel: root.width / 3, button: root.width / 4 },
                { tag: "phone", windows: false, panel: root.width, button: root.width / 1.4 },
            ]
        }
        function test_layoutWidths(data) {
            open(data.windows)
            compare(child("loginPanel").width, data.panel)
            var button = child("actionButton")
            verify(button.visible)
            compare(button.text, "Login")
            compare(button.width, Math.max(button.implicitWidth, data.button))
            compare(child("loginBackground").height, root.height)
        }

        function test_connectivityStates_data() {
            return [
                { tag: "not yet known", online: undefined, shows: "buttonLoading" },
                { tag: "offline", online: false, shows: "noInternetButton" },
                { tag: "online", online: true, shows: "actionButton" },
            ]
        }
        function test_connectivityStates(data) {
            setOnline(data.online)
            var names = ["buttonLoading", "noInternetButton", "actionButton", "buttonBusy"]
            for (var i = 0; i < names.length; ++i) {
                var item = child(names[i])
                var shown = item !== null && item.visible
                compare(shown, names[i] === data.shows, names[i])
            }
        }

        function test_offlinePressOnlyTellsTheUser_data() {
            return [ { tag: "windows", windows: true }, { tag: "phone", windows: false } ]
        }
        function test_offlinePressOnlyTellsTheUser(data) {
            open(data.windows)
            fill("DEMO", "demo1234")
            setOnline(false)
            var button = child("noInternetButton")
            compare(button.text, "No Internet")
            compare(button.width, Math.max(button.implicitWidth, root.width / 1.4))
            var count = Utility.snackBarCount
            snackBars.clear()
            mouseClick(button)
            compare(Utility.snackBarCount, count + 1)
            compare(Utility.lastSnackBar, "No Interent connection in your device")
            // shown for 4 seconds
            compare(snackBars.count, 1)
            compare(snackBars.signalArguments[0][1], 4000)
            wait(50)
            compare(TestServer.requestCount("login"), 0)
            compare(Navigator.currentName, "Login")
        }

        function test_successReplacesTheStack_data() {
            return [
                { tag: "no subjects, windows", windows: true, rowsOf: 0, screen: "SelectSubjects",
                  title: "Nigeria Schools Quillmere 2023" },
                { tag: "no subjects, phone", windows: false, rowsOf: 0, screen: "SelectSubjects" },
                { tag: "own subjects, windows", windows: true, rowsOf: 101, screen: "DesktopDasboardApp",
                  title: "Quillmere" },
                { tag: "own subjects, phone", windows: false, rowsOf: 101, screen: "Home" },
                { tag: "another student's subjects", windows: false, rowsOf: 202, screen: "SelectSubjects" },
            ]
        }
        function test_successReplacesTheStack(data) {
            if (data.rowsOf)
                waitDb(function(cb) {
                    DatabaseHelper.insert({ "user_id": data.rowsOf, "_id": 3, "subject": " MATHEMATICS" },
                                          "subjectsTable", cb)
                })
            open(data.windows)
            // Something above the sign-in screen that must go too.
            Navigator.push("Register")
            tryCompare(Navigator, "depth", 2)
            Navigator.pop()
            tryCompare(Navigator, "currentName", "Login")
            fill("  DEMO ", "demo1234")
            mouseClick(child("actionButton"))
            tryCompare(Navigator, "currentName", data.screen, 5000)
            compare(Navigator.depth, 1)
            // The window is named after the screen shown, not the one that was above.
            if (data.title)
                tryCompare(DesktopWindow, "title", data.title, 5000)
            compare(Utility.lastSnackBar, GetQuestionProvider.loginMessage)
            compare(TestServer.lastRequest("login").json.username, "DEMO")
        }

        function test_refusedStaysWithTheTexts() {
            fill("DEMO", "wrong password")
            mouseClick(child("actionButton"))
            tryCompare(GetQuestionProvider, "loggedInStatus", AuthStatus.NotLoggedIn, 5000)
            compare(Utility.lastSnackBar, GetQuestionProvider.loginErrorMessage)
            verify(Utility.lastSnackBar !== "")
            wait(50)
            compare(Navigator.currentName, "Login")
            compare(Navigator.depth, 1)
            compare(child("userNameField").text, "DEMO")
            compare(child("passwordField").text, "wrong password")
            verify(child("actionButton").visible)
        }

        function test_blankUserNameDoesNothing() {
            fill("   ", "demo1234")
            var count = Utility.snackBarCount
            mouseClick(child("actionButton"))
            wait(50)
            compare(TestServer.requestCount("login"), 0)
            compare(Utility.snackBarCount, count)
            compare(GetQuestionProvider.loggedInStatus, AuthStatus.Initial)
        }

        function test_busyShowsSpinnerUntilOfflineWins() {
            TestServer.setFault("login", "NoReply")
            fill("DEMO", "demo1234")
            mouseClick(child("actionButton"))
            tryVerify(function() { return child("buttonBusy").visible })
            verify(!child("actionButton").visible)
            setOnline(false)
            verify(!child("buttonBusy").visible)
            verify(child("noInternetButton").visible)
        }

        function test_eyeButtonFlipsTheSharedFlag() {
            var field = child("passwordField")
            fill("DEMO", "secret")
            compare(GetQuestionProvider.obscured, true)
            compare(field.echoMode, TextInput.Password)
            compare(field.passwordCharacter, "•")
            mouseClick(child("eyeButton"))
            compare(GetQuestionProvider.obscured, false)
            compare(field.echoMode, TextInput.Normal)
            // A new screen sees the same choice.
            open(false)
            compare(child("passwordField").echoMode, TextInput.Normal)
            mouseClick(child("eyeButton"))
            compare(child("passwordField").echoMode, TextInput.Password)
        }

        // The password field's selection menu: paste and select-all always, copy and
        // cut only while the password shows.
        function test_passwordSelectionMenu() {
            var field = child("passwordField")
            fill("DEMO", "secret")
            compare(GetQuestionProvider.obscured, true)
            mouseClick(field, field.width / 3, field.height / 2, Qt.RightButton)
            var menu = findChild(field, "selectionMenu")
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(0).text, "Cut")
            compare(menu.itemAt(0).visible, false)
            var copy = menu.itemAt(1), selectAll = menu.itemAt(3)
            compare(copy.text, "Copy")
            compare(copy.visible, false)
            compare(menu.itemAt(2).text, "Paste")
            compare(menu.itemAt(2).visible, true)
            compare(selectAll.visible, true)
            selectAll.triggered()
            compare(field.selectionStart, 0)
            compare(field.selectionEnd, 6)
            menu.close()
            tryCompare(menu, "visible", false)
            mouseClick(child("eyeButton"))
            compare(GetQuestionProvider.obscured, false)
            mouseClick(field, field.width / 3, field.height / 2, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(0).visible, true)
            compare(copy.visible, true)
            menu.close()
            tryCompare(menu, "visible", false)
            mouseClick(child("eyeButton"))
        }

        function test_links_data() {
            return [
                { tag: "forgot password", link: "forgotPasswordLink", screen: "ForgetPassword", title: "Forget Password" },
                { tag: "sign up", link: "signUpLink", screen: "Register", title: "Sign Up" },
            ]
        }
        // Each screen names the (Windows) window; back on the sign-in it is "Login" again.
        function test_links(data) {
            DesktopWindow.window = root.Window.window
            tryCompare(DesktopWindow, "title", "Login", 5000)
            fill("DEMO", "x")
            mouseClick(child(data.link))
            tryCompare(Navigator, "currentName", data.screen)
            compare(Navigator.depth, 2)
            tryCompare(DesktopWindow, "title", data.title, 5000)
            Navigator.pop()
            tryCompare(Navigator, "currentName", "Login")
            compare(child("userNameField").text, "DEMO")
            tryCompare(DesktopWindow, "title", "Login", 5000)
        }
    }
}
