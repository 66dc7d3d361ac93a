import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Accounts
import Quillmere.TestSupport

// The registration screen on both layouts against the test service: the panel that
// follows the connection, the checks, the picker chain, an accepted registration and
// the window events.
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

    TestCase {
        name: "Register"
        when: windowShown
        visible: true

        property var page: null

        function child(name) { return findChild(page, name) }

        // Scrolls the form until the item shows, then clicks it.
        function tap(item) {
            var scroll = child("registerScroll")
            var y = item.mapToItem(scroll.contentItem, 0, 0).y
            scroll.contentY = Math.max(0, Math.min(y - scroll.height / 2, scroll.contentHeight - scroll.height))
            mouseClick(item)
        }

        // A chip, once the chips are laid out, scrolled into its box.
        function tapChip(name) {
            tryVerify(function() { var c = child(name); return c !== null && c.width > 0 && !isPolishScheduled(c.parent) })
            var chip = child(name)
            var inner = child("chipScroll")
            inner.contentY = Math.max(0, Math.min(chip.y, inner.contentHeight - inner.height))
            tap(chip)
        }
        function picker(name) { return child(name) }

        function waitDb(start) {
            var result = null
            var done = false
            start(function(value) { result = value; done = true })
            tryVerify(function() { return done }, 5000)
            return result
        }

        function open(windows) {
            Platform.setWindowsLayout(windows)
            stack.clear(StackView.Immediate)
            stack.push(Navigator.urlOf("Login").toString(), {}, StackView.Immediate)
            stack.push(Navigator.urlOf("Register").toString(), {}, StackView.Immediate)
            page = stack.currentItem
            compare(page.objectName, "Register")
            page.online = true
            tryVerify(function() { return !page.form.places.statesLoading }, 5000)
        }

        function closeToasts() {
            var open = Utility.openToasts
            for (var i = 0; i < open.length; ++i)
                Utility.closeToast(open[i].id)
        }

        function init() {
            verify(TestServer.start())
            TestServer.setReachable(true)
            GetQuestionProvider.reset()
            ScoreBox.remove("user_id")
            closeToasts()
            open(true)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            closeToasts()
            GetQuestionProvider.reset()
            TestServer.stop()
            Platform.setWindowsLayout(true)
            root.width = 1200
            root.height = 800
        }

        function lastToast() {
            var open = Utility.openToasts
            return open.length ? open[open.length - 1] : null
        }

        function choose(pickerName, index) {
            picker(pickerName).combo.activated(index)
        }

        function fillPlaces() {
            var places = page.form.places
            choose("statePicker", 0)
            tryVerify(function() { return !places.lgasLoading && places.lgaList.length > 0 }, 5000)
            choose("lgaPicker", 0)
            tryVerify(function() { return !places.schoolsLoading && places.schoolList.length > 0 }, 5000)
            choose("schoolPicker", 0)
        }

        function test_layout_data() {
            return [
                { tag: "windows", windows: true, panel: root.width / 2.5 },
                { tag: "phone", windows: false, panel: root.width },
            ]
        }
        function test_layout(data) {
            open(data.windows)
            compare(child("registerPanel").width, data.panel)
            compare(child("registerTitle").text, "Sign Up")
            var button = child("signUpButton")
            verify(button.visible)
            verify(button.width <= child("registerForm").width)
            // The page is the window: the form scrolls inside it.
            compare(child("registerScroll").height, root.height)
            verify(child("registerScroll").contentHeight > root.height)
        }

        function test_panelFollowsTheConnection() {
            child("firstNameField").text = "Ada"
            choose("classPicker", 3)
            page.form.tapChip("10: PHYSICS")
            var states = [
                { online: undefined, shows: "registerLoading" },
                { online: false, shows: "registerOffline" },
                { online: true, shows: "registerForm" },
            ]
            // The panel keeps the form's height in every state, what it shows in its middle.
            page.online = true
            var onlineHeight = child("registerPanel").height
            verify(onlineHeight >= child("registerForm").implicitHeight)
            for (var i = 0; i < states.length; ++i) {
                page.online = states[i].online
                var names = ["registerLoading", "registerOffline", "registerForm"]
                for (var j = 0; j < names.length; ++j)
                    compare(child(names[j]).visible, names[j] === states[i].shows, states[i].shows + ": " + names[j])
                compare(child("registerPanel").height, onlineHeight, states[i].shows)
                if (states[i].online !== true)
                    inViewsMiddle(states[i].online === false ? child("noInternetNotice") : child("registerLoading"))
            }
            // Offline, the notice lies on the panel itself, its back arrow in the
            // panel's top left corner.
            page.online = false
            var panel = child("registerPanel")
            var notice = child("registerOffline")
            var back = child("noInternetBack")
            var at = back.mapToItem(panel, 0, 0)
            verify(at.x >= 0 && at.x <= 24 && at.y >= 0 && at.y <= 24, "arrow at " + at.x + ", " + at.y)
            var noticeAt = notice.mapToItem(panel, 0, 0)
            verify(noticeAt.x >= 0 && noticeAt.x + notice.width <= panel.width)
            verify(noticeAt.y >= 0 && noticeAt.y + notice.height <= panel.height)
            page.online = true
            // Back online: everything typed and chosen is still there.
            compare(child("firstNameField").text, "Ada")
            compare(page.form.classes.selectedName, "SSS 1")
            verify(page.form.chosenSubjects.indexOf("10: PHYSICS") >= 0)
        }

        // What stands in for the form lies in the middle of the part of the panel that
        // the window shows (the panel keeps the form's height, taller than the window).
        function inViewsMiddle(shown) {
            var scroll = child("registerScroll")
            var panel = child("registerPanel")
            var top = panel.mapToItem(scroll, 0, 0).y
            var shownTop = Math.max(0, top)
            var shownBottom = Math.min(scroll.height, top + panel.height)
            verify(shownBottom > shownTop, "the panel is out of view")
            var middle = shown.mapToItem(scroll, shown.width / 2, shown.height / 2)
            fuzzyCompare(middle.x, panel.mapToItem(scroll, panel.width / 2, 0).x, 1, shown.objectName)
            fuzzyCompare(middle.y, (shownTop + shownBottom) / 2, 1,
                         shown.objectName + " in a view from " + shownTop + " to " + shownBottom)
        }

        function test_noticeInTheShownPart_data() {
            return [
                { tag: "windows 1280x800", windows: true, width: 1280, height: 800 },
                { tag: "windows 1366x768", windows: true, width: 1366, height: 768 },
                { tag: "phone 412x892", windows: false, width: 412, height: 892 },
                { tag: "phone 360x800", windows: false, width: 360, height: 800 },
            ]
        }
        function test_noticeInTheShownPart(data) {
            root.width = data.width
            root.height = data.height
            open(data.windows)
            var panel = child("registerPanel")
            var scroll = child("registerScroll")
            var formHeight = panel.height
            compare(scroll.height, data.height)
            verify(scroll.contentHeight > scroll.height, "the form fits the window")
            // At the top of the page, and scrolled to its end.
            var ends = [0, scroll.contentHeight - scroll.height]
            for (var i = 0; i < ends.length; ++i) {
                scroll.contentY = ends[i]
                page.online = false
                compare(panel.height, formHeight)
                inViewsMiddle(child("noInternetNotice"))
                page.online = undefined
                inViewsMiddle(child("registerLoading"))
                page.online = true
            }
        }

        function test_untouchedPressAsksForTheUserNameOnly() {
            tap(child("signUpButton"))
            var toast = lastToast()
            verify(toast !== null)
            compare(toast.title, "Error")
            compare(toast.message, "Please enter username")
            compare(Utility.openToasts.length, 1)
            wait(50)
            compare(TestServer.requestCount("registration"), 0)
        }

        function test_pickerChain() {
            // At start: the states are in, LGA and school offer nothing, the classes are read.
            verify(picker("statePicker").combo.visible)
            compare(picker("lgaPicker").combo.count, 0)
            compare(picker("schoolPicker").combo.count, 0)
            compare(picker("classPicker").combo.count, 9)
            compare(picker("statePicker").combo.displayText, "Select State")

            TestServer.setDelay("fetch-cities", 150)
            choose("statePicker", 0)
            compare(picker("statePicker").combo.displayText, "Lagos")
            // A spinner in place of the LGA picker until its list is in.
            verify(findChild(picker("lgaPicker"), "pickerBusy").visible)
            verify(!picker("lgaPicker").combo.visible)
            tryVerify(function() { return picker("lgaPicker").combo.visible }, 5000)
            compare(picker("lgaPicker").combo.count, 2)
            compare(picker("lgaPicker").combo.displayText, "School LGA")
            TestServer.setDelay("fetch-cities", 0)

            choose("lgaPicker", 0)
            tryVerify(function() { return picker("schoolPicker").combo.count > 0 }, 5000)
            choose("schoolPicker", 0)
            compare(page.form.places.schoolName, "Ikeja Grammar School")

            // A new state: the LGA is asked for again before anything is sent.
            choose("statePicker", 1)
            compare(page.form.places.schoolName, "")
            tryVerify(function() { return !page.form.places.lgasLoading }, 5000)
            child("userNameField").text = "kid"
            child("emailField").text = "kid@school.test"
            child("passwordField").text = "pw"
            tap(child("signUpButton"))
            compare(lastToast().message, "Please Select LGA")
        }

        function test_failedListOffersToTryAgain() {
            TestServer.setFault("fetch-cities", "HttpStatus", 500)
            choose("statePicker", 0)
            var error = findChild(picker("lgaPicker"), "pickerError")
            tryVerify(function() { return error.visible }, 5000)
            verify(error.text !== "")
            TestServer.setFault("fetch-cities", "None")
            tap(findChild(picker("lgaPicker"), "pickerRetry"))
            tryVerify(function() { return picker("lgaPicker").combo.visible && picker("lgaPicker").combo.count === 2 }, 5000)
            verify(!error.visible)
        }

        // The service was down when the page opened: once the connection is back the
        // state list comes by itself, without "Try again".
        function test_stateListReturnsWithTheConnection() {
            stack.pop(StackView.Immediate)
            TestServer.goDown()
            stack.push(Navigator.urlOf("Register").toString(), {}, StackView.Immediate)
            page = stack.currentItem
            page.online = false
            var places = page.form.places
            tryVerify(function() { return places.stateError !== "" }, 10000)
            verify(TestServer.comeBack())
            page.online = true
            var error = findChild(picker("statePicker"), "pickerError")
            tryVerify(function() { return picker("statePicker").combo.visible && picker("statePicker").combo.count > 0 }, 5000)
            verify(!error.visible)
            compare(places.stateError, "")
        }

        function test_chipsFollowTheClass() {
            compare(page.form.subjects.length, 0)
            choose("classPicker", 0) // JSS 1
            tapChip("chip_18")
            compare(child("chosenEntry_2").text, "18: BASIC SCIENCE")
            choose("classPicker", 3) // SSS 1: the junior subject stays chosen
            tryVerify(function() { return child("chip_18") === null })
            compare(child("chosenEntry_2").text, "18: BASIC SCIENCE")
            tapChip("chip_3")
            compare(child("chosenEntry_0").text, "4: ENGLISH LANGUAGE")
        }

        function test_acceptedRegistrationShowsTheHubAlone_data() {
            return [
                { tag: "windows", windows: true, hub: "DesktopDasboardApp" },
                { tag: "phone", windows: false, hub: "Home" },
            ]
        }
        function test_acceptedRegistrationShowsTheHubAlone(data) {
            open(data.windows)
            child("firstNameField").text = "Chidi"
            child("lastNameField").text = "Okeke"
            child("emailField").text = "chidi@school.test"
            child("userNameField").text = "chidi"
            child("passwordField").text = "secret12"
            fillPlaces()
            choose("classPicker", 3)
            tap(child("signUpButton"))
            tryCompare(Navigator, "currentName", data.hub, 5000)
            compare(Navigator.depth, 1)
            compare(Utility.openToasts.length, 0)
            var userId = ScoreBox.get("user_id")
            verify(userId > 0)
            var rows = waitDb(function(cb) { DatabaseHelper.querySubjectBtUser("subjectsTable", userId, cb) })
            compare(rows.length, 2)
            compare(rows[0]["subject"], " MATHEMATICS")
            compare(TestServer.lastRequest("registration").json.username, "CHIDI")
        }

        function test_refusalKeepsTheForm() {
            child("emailField").text = "someone@school.test"
            child("userNameField").text = "DEMO"
            child("passwordField").text = "secret12"
            fillPlaces()
            choose("classPicker", 3)
            tap(child("signUpButton"))
            tryVerify(function() { return lastToast() !== null }, 5000)
            compare(lastToast().title, "Error")
            compare(lastToast().message, "The username is already taken")
            verify(child("signUpButton").visible)
            compare(Navigator.currentName, "Register")
            compare(child("userNameField").text, "DEMO")
        }

        // A field typed into keeps its name in view above the text.
        function test_labelsStayOnceTyped_data() {
            return [{ tag: "username", field: "userNameField", label: "Username" },
                    { tag: "password", field: "passwordField", label: "Password" }]
        }
        function test_labelsStayOnceTyped(data) {
            var field = child(data.field)
            field.text = "secret12"
            var label = findChild(field, "raisedLabel")
            verify(label, "no label of its own")
            verify(label.visible)
            compare(label.text, data.label)
            verify(label.width > 0 && label.height > 0)
        }

        function test_passwordEyeIsTheScreensOwn() {
            var field = child("passwordField")
            var shared = GetQuestionProvider.obscured
            compare(field.echoMode, TextInput.Password)
            tap(child("registerEyeButton"))
            compare(field.echoMode, TextInput.Normal)
            compare(GetQuestionProvider.obscured, shared)
        }

        function test_signInLinkPushesAbove() {
            child("userNameField").text = "kid"
            tap(child("signInLink"))
            tryCompare(Navigator, "currentName", "Login")
            compare(Navigator.depth, 3)
            Navigator.pop()
            tryCompare(Navigator, "currentName", "Register")
            compare(child("userNameField").text, "kid")
        }

        function test_resizeAsksForTheMinimumSize() {
            var win = page.Window.window
            var oldW = win.minimumWidth, oldH = win.minimumHeight
            win.minimumWidth = 0
            win.minimumHeight = 0
            var revision = page.windowState.revision
            page.windowState.handle(AccountWindowState.Minimize)
            compare(win.minimumWidth, 0)
            page.windowState.handle(AccountWindowState.Resize)
            compare(win.minimumWidth, 800)
            compare(win.minimumHeight, 600)
            verify(page.windowState.revision > revision)
            // The page keeps the window's size whatever the event.
            compare(child("registerScroll").height, root.height)
            win.minimumWidth = oldW
            win.minimumHeight = oldH
        }
    }
}
