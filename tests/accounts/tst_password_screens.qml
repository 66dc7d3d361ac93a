import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Accounts
import Quillmere.TestSupport

// The password reset request and the password change on both layouts against the test
// service: their widths, the page height after window events, the flows with their
// snack bars and where each leads.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: basePage
        Page { objectName: "Base" }
    }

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

    TestCase {
        name: "PasswordScreens"
        when: windowShown
        visible: true

        property var page: null

        function child(name) { return findChild(page, name) }

        // Opens a screen above a plain page; the connection is known to be up.
        function open(screen, windows) {
            Platform.setWindowsLayout(windows)
            stack.clear(StackView.Immediate)
            stack.push(basePage, {}, StackView.Immediate)
            stack.push(Navigator.urlOf(screen).toString(), {}, StackView.Immediate)
            page = stack.currentItem
            compare(page.objectName, screen)
            child("connectivityActionButton").online = true
        }

        function init() {
            verify(TestServer.start())
            GetQuestionProvider.reset()
            ScoreBox.put("user_id", 101)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            GetQuestionProvider.reset()
            TestServer.stop()
            Platform.setWindowsLayout(true)
        }

        function test_widths_data() {
            return [
                { tag: "reset, windows", screen: "ForgetPassword", panel: "forgetPanel", windows: true,
                  width: root.width / 3, button: root.width / 4, label: "Send" },
                { tag: "reset, phone", screen: "ForgetPassword", panel: "forgetPanel", windows: false,
                  width: root.width, button: root.width / 1.4, label: "Send" },
                { tag: "change, windows", screen: "ChangePasswordScreen", panel: "changePanel", windows: true,
                  width: root.width / 3, button: root.width / 4, label: "Change Password" },
                { tag: "change, phone", screen: "ChangePasswordScreen", panel: "changePanel", windows: false,
                  width: root.width - 80, button: root.width / 1.4, label: "Change Password" },
            ]
        }
        function test_widths(data) {
            open(data.screen, data.windows)
            compare(child(data.panel).width, data.width)
            var button = child("actionButton")
            compare(button.text, data.label)
            compare(button.width, Math.max(button.implicitWidth, data.button))
        }

        // The page height through a sequence of window events (1: the window height,
        // 1.2: a fifth more).
        function test_windowEvents_data() {
            var rows = []
            var cases = [
                { tag: "minimise, restore", events: [AccountWindowState.Minimize, AccountWindowState.Restore], factor: 1 },
                { tag: "unmaximise, resize", events: [AccountWindowState.Unmaximize, AccountWindowState.Resize], factor: 1.2 },
                { tag: "resize, full screen", events: [AccountWindowState.Resize, AccountWindowState.EnterFullScreen], factor: 1 },
                { tag: "maximise, minimise", events: [AccountWindowState.Maximize, AccountWindowState.Minimize], factor: 1.2 },
                { tag: "other events only", events: [AccountWindowState.Other], factor: 1 },
            ]
            var screens = [
                { screen: "ForgetPassword", area: "forgetBackground" },
                { screen: "ChangePasswordScreen", area: "changeArea" },
            ]
            for (var s = 0; s < screens.length; ++s)
                for (var c = 0; c < cases.length; ++c)
                    rows.push({ tag: screens[s].screen + ": " + cases[c].tag, screen: screens[s].screen,
                                area: screens[s].area, events: cases[c].events, factor: cases[c].factor })
            return rows
        }
        function test_windowEvents(data) {
            open(data.screen, true)
            var plain = page.height
            compare(child(data.area).height, plain)
            for (var i = 0; i < data.events.length; ++i)
                page.windowState.handle(data.events[i])
            compare(child(data.area).height, plain * data.factor)
            compare(page.isResized, data.factor !== 1)
            // A screen opened now starts at the plain height.
            stack.push(Navigator.urlOf(data.screen).toString(), {}, StackView.Immediate)
            page = stack.currentItem
            compare(child(data.area).height, page.height)
        }

        // ---- reset request --------------------------------------------------------

        function test_blankAddressSendsNothing() {
            open("ForgetPassword", true)
            page.email = "   "
            var count = Utility.snackBarCount
            mouseClick(child("actionButton"))
            wait(50)
            compare(TestServer.requestCount("forgot_password"), 0)
            compare(Utility.snackBarCount, count)
        }

        function test_resetLeadsToANewSignInAlone() {
            open("ForgetPassword", false)
            page.email = " demo@quillmere.test "
            mouseClick(child("actionButton"))
            tryCompare(Navigator, "currentName", "Login", 5000)
            compare(Navigator.depth, 1)
            compare(Utility.lastSnackBar, GetQuestionProvider.forgetPasswordMessage)
            compare(TestServer.lastRequest("forgot_password").json.email, "demo@quillmere.test")
            compare(ScoreBox.get("user_id"), 101)
        }

        function test_refusedResetStays() {
            open("ForgetPassword", true)
            page.email = "nobody@school.test"
            mouseClick(child("actionButton"))
            tryVerify(function() { return !page.reset.busy && TestServer.requestCount("forgot_password") === 1 }, 5000)
            tryCompare(Utility, "lastSnackBar", GetQuestionProvider.forgetErrorPasswordMessage)
            // Nothing is to follow: a short look past the moment a success would move on.
            wait(300)
            compare(Navigator.currentName, "ForgetPassword")
            compare(page.email, "nobody@school.test")
            verify(child("actionButton").visible)
        }

        function test_busyWhileTheRequestRuns() {
            open("ForgetPassword", true)
            TestServer.setFault("forgot_password", "NoReply")
            page.email = "demo@quillmere.test"
            mouseClick(child("actionButton"))
            tryVerify(function() { return child("buttonBusy").visible })
            verify(!child("actionButton").visible)
        }

        function test_resetLinks_data() {
            return [
                { tag: "login", link: "loginLink", screen: "Login" },
                { tag: "sign up", link: "signUpLink", screen: "Register" },
            ]
        }
        function test_resetLinks(data) {
            open("ForgetPassword", true)
            page.email = "x@y.z"
            mouseClick(child(data.link))
            tryCompare(Navigator, "currentName", data.screen)
            compare(Navigator.depth, 3)
            Navigator.pop()
            tryCompare(Navigator, "currentName", "ForgetPassword")
            compare(page.email, "x@y.z")
            // Back in view, the screen names the window again.
            tryCompare(DesktopWindow, "title", "Forget Password", 5000)
        }

        // Every text of the screen, in the order of the item tree.
        function textsOf(item, out) {
            if (item.visible && typeof item.text === "string" && item.text !== "")
                out.push(item.text)
            if (typeof item.placeholderText === "string" && item.placeholderText !== "")
                out.push(item.placeholderText)
            for (var i = 0; i < item.children.length; ++i)
                textsOf(item.children[i], out)
            return out
        }

        // The screen writes "Email" in every text.
        function test_resetTextsSayEmail() {
            open("ForgetPassword", false)
            var texts = textsOf(page, [])
            for (var i = 0; i < texts.length; ++i)
                verify(!/e-mail/i.test(texts[i]), texts[i])
            verify(texts.indexOf("Email Address") >= 0)
        }

        // ---- password change --------------------------------------------------------

        function test_changeIgnoresWhatIsNotConfirmed_data() {
            return [
                { tag: "blanks", password: "   ", confirmation: "   " },
                { tag: "trailing blank", password: "secret1", confirmation: "secret1 " },
            ]
        }
        function test_changeIgnoresWhatIsNotConfirmed(data) {
            open("ChangePasswordScreen", true)
            page.password = data.password
            page.confirmation = data.confirmation
            var count = Utility.snackBarCount
            mouseClick(child("actionButton"))
            wait(50)
            compare(TestServer.requestCount("password_change"), 0)
            compare(Utility.snackBarCount, count)
        }

        function test_changeClosesAndOnlyTheNewPasswordSignsIn() {
            open("ChangePasswordScreen", false)
            page.password = " new pass "
            page.confirmation = " new pass "
            mouseClick(child("actionButton"))
            tryCompare(Navigator, "currentName", "Base", 5000)
            compare(Utility.lastSnackBar, GetQuestionProvider.changePasswordMessage)
            compare(TestServer.lastRequest("password_change").json.password, " new pass ")
            compare(TestServer.lastRequest("password_change").json.user_id, 101)
            compare(ScoreBox.get("user_id"), 101)

            var answer = null
            GetQuestionProvider.loginStudent("DEMO", "demo1234", function(ok) { answer = ok })
            tryVerify(function() { return answer !== null }, 5000)
            compare(answer, false)
            answer = null
            GetQuestionProvider.loginStudent("DEMO", " new pass ", function(ok) { answer = ok })
            tryVerify(function() { return answer !== null }, 5000)
            compare(answer, true)
        }

        function test_eitherEyeUnmasksBoth() {
            open("ChangePasswordScreen", true)
            var first = child("newPasswordField"), second = child("confirmPasswordField")
            compare(first.echoMode, TextInput.Password)
            compare(second.echoMode, TextInput.Password)
            mouseClick(findChild(second, "eyeButton"))
            compare(first.echoMode, TextInput.Normal)
            compare(second.echoMode, TextInput.Normal)
            compare(GetQuestionProvider.obscured, false)
            mouseClick(findChild(first, "eyeButton"))
            compare(second.echoMode, TextInput.Password)
        }

        function test_changeHasAWayBack() {
            open("ChangePasswordScreen", true)
            compare(findChild(page, "appbarTitle").text, "Change Password")
            mouseClick(findChild(page, "appbarBack"))
            tryCompare(Navigator, "currentName", "Base")
        }
    }
}
