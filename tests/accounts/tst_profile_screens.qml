import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Accounts
import Quillmere.TestSupport

// The profile view, the profile update and the teacher view on both layouts against
// the test service and the temporary database.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: basePage; Page { objectName: "Base" } }
    Component { id: roundPicture; RoundPicture { width: 130; height: 130 } }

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
        name: "ProfileScreens"
        when: windowShown
        visible: true

        readonly property var five: ["3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY",
                                     "25: BIOLOGY"]

        function child(name) { return findChild(stack.currentItem, name) }

        // Scrolls the page so that the item is in view, then clicks it.
        function tap(item) {
            verify(item !== null)
            var scroller = child("profileUpdateScroll") || child("profileScroll")
            if (scroller && scroller.visible) {
                var p = item.mapToItem(scroller.contentItem, 0, 0)
                scroller.contentY = Math.max(0, Math.min(p.y - 80, scroller.contentHeight - scroller.height))
            }
            mouseClick(item)
        }

        function waitDb(start) {
            var result = null
            var done = false
            start(function(value) { result = value; done = true })
            tryVerify(function() { return done }, 5000)
            return result
        }

        function storeSubjects(userId, entries) {
            waitDb(function(cb) {
                DatabaseHelper.replaceSubjects(userId, SubjectCatalogue.entriesToRows(entries, userId), cb)
            })
        }

        function addGame(userId, subject, score) {
            waitDb(function(cb) {
                DatabaseHelper.insert({ user_id: userId, subject: subject, Millionairescore: score,
                                        gameType: "Mill.", timePlayed: "2024-05-04 3:07 PM" },
                                      "subjectOfflineHistoryScoreTablename", cb)
            })
        }

        function historyOf(userId) {
            return waitDb(function(cb) {
                DatabaseHelper.querySubjectBtUser("subjectOfflineHistoryScoreTablename", userId, cb)
            })
        }

        function closeToasts() {
            var toasts = Utility.openToasts
            for (var i = 0; i < toasts.length; ++i)
                Utility.closeToast(toasts[i].id)
        }

        // A base page, then the screen above it.
        function open(name, windows) {
            Platform.setWindowsLayout(windows)
            stack.clear(StackView.Immediate)
            stack.push(basePage, {}, StackView.Immediate)
            stack.push(Navigator.urlOf(name).toString(), {}, StackView.Immediate)
            compare(stack.currentItem.objectName, name)
            return stack.currentItem
        }

        function init() {
            verify(TestServer.start())
            GeneralSettings.reset()
            closeToasts()
            ScoreBox.put("user_id", 101)
            ScoreBox.put("level_id", 10)
            ScoreBox.put("fullname", "Box Name")
            ScoreBox.put("email", "box@quillmere.test")
            ScoreBox.put("mobile_number", "0700")
            ScoreBox.put("username", "DEMO")
            waitDb(function(cb) { DatabaseHelper.deleteSubjectByUserId(101, cb) })
            waitDb(function(cb) { DatabaseHelper.deleteHistoryByUserId(101, cb) })
            waitDb(function(cb) { DatabaseHelper.deleteHistoryByUserId(102, cb) })
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            closeToasts()
            TestServer.stop()
            ConnectivityProvider.retryInterval = 5000
        }

        // ---- profile view -----------------------------------------------------------

        function test_profileFallsBackToTheBoxThenShowsTheRecord_data() {
            return [ { tag: "windows", windows: true }, { tag: "phone", windows: false } ]
        }
        function test_profileFallsBackToTheBoxThenShowsTheRecord(data) {
            storeSubjects(101, five)
            TestServer.setDelay("profile", 150)
            ScoreBox.put("level_id", "13")
            var page = open("Profile", data.windows)
            compare(child("profileName").text, "Box Name")
            compare(child("profileValue_email").text, "box@quillmere.test")
            compare(child("profileValue_mobile").text, "0700")
            compare(child("profileValue_class").text, "NECO")
            verify(child("roundPictureFallback").visible)
            // The record arrives: its values, its picture; the class stays the box's.
            tryCompare(child("profileName"), "text", "Ada Walker", 5000)
            compare(child("profileValue_email").text, "demo@quillmere.test")
            compare(child("profileValue_mobile").text, "08000000001")
            compare(child("profileValue_username").text, "DEMO")
            compare(child("profileValue_class").text, "NECO")
            tryCompare(child("profilePicture"), "showsSource", true, 5000)
            compare(child("profileBadge").visible, true)
            // Five cards in the order of the rows; a tap changes nothing.
            tryVerify(function() { return child("subjectCard_4") !== null }, 5000)
            compare(child("subjectCard_0").label, "MATHEMATICS")
            compare(child("subjectCard_4").label, "BIOLOGY")
            compare(child("noSubjects").visible, false)
            tap(child("subjectCard_0"))
            compare(Navigator.currentName, "Profile")
        }

        // A picture that cannot be had shows the placeholder and warns nothing; one that
        // comes is drawn.
        function test_roundPictureFailsQuietly_data() {
            return [
                { tag: "service down", file: "demo_101.png", down: true, shows: false },
                { tag: "missing on the service", file: "gone.png", shows: false },
                { tag: "not a picture", file: "demo_101.png", body: "<html>moved</html>", shows: false },
                { tag: "not a web address", url: "ftp://127.0.0.1/demo_101.png", shows: false },
                { tag: "a picture", file: "demo_101.png", shows: true },
            ]
        }
        function test_roundPictureFailsQuietly(data) {
            failOnWarning(/RoundPicture|QQuickImage/)
            var url = data.url || "http://127.0.0.1:" + TestServer.port() + "/images/profile/" + data.file
            if (data.body)
                TestServer.setReply("profile_images", 200, data.body)
            if (data.down)
                TestServer.goDown()
            var picture = createTemporaryObject(roundPicture, root, { source: url })
            var fallback = findChild(picture, "roundPictureFallback")
            if (data.shows) {
                tryCompare(picture, "showsSource", true, 5000)
                verify(!fallback.visible)
                compare(picture.failed, false)
            } else {
                tryCompare(picture, "failed", true, 5000)
                verify(fallback.visible)
                compare(picture.showsSource, false)
            }
        }

        function test_pictureThatFailsShowsTheDefault() {
            failOnWarning(/RoundPicture|QQuickImage/)
            TestServer.setReply("profile", 200, JSON.stringify({
                status: 200, message: "Profile",
                result: [{ id: 101, fullname: "", email: "only@mail.test",
                           profile_img: "http://127.0.0.1:" + TestServer.port() + "/images/profile/gone.png" }]
            }))
            var page = open("Profile", false)
            tryCompare(child("profileName"), "text", "only@mail.test", 5000)
            tryCompare(child("profilePicture"), "failed", true, 5000)
            verify(child("roundPictureFallback").visible)
            // The subject rows come from the database thread, in their own time.
            tryCompare(child("noSubjects"), "visible", false, 5000)
        }

        function test_editOpensTheUpdateAndBackReturns() {
            storeSubjects(101, five)
            open("Profile", true)
            tryVerify(function() { return child("subjectCard_4") !== null }, 5000)
            mouseClick(child("profileEdit"))
            compare(Navigator.currentName, "ProfileUpdate")
            stack.currentItem.online = true
            mouseClick(findChild(stack.currentItem, "appbarBack"))
            compare(Navigator.currentName, "Profile")
            verify(child("subjectCard_4") !== null)
        }

        // ---- profile update ---------------------------------------------------------

        function chosenTexts() {
            var texts = []
            for (var i = 0; i < 8; ++i) {
                var line = child("chosenEntry_" + i)
                if (line)
                    texts.push(line.text)
            }
            return texts
        }

        function test_updateFormChipsClassAndSave_data() {
            return [ { tag: "windows", windows: true, hub: "DesktopDasboardApp" },
                     { tag: "phone", windows: false, hub: "Home" } ]
        }
        function test_updateFormChipsClassAndSave(data) {
            storeSubjects(101, five)
            var page = open("ProfileUpdate", data.windows)
            page.online = true
            tryCompare(page.form.chosenSubjects, "length", 5, 5000)
            compare(chosenTexts(), five)
            compare(child("nameFieldInput").text, "Box Name")
            compare(child("contactFieldInput").text, "0700")
            verify(child("chip_10") !== null)
            compare(child("chip_10").border.color, Qt.color("#D32F2F"))
            // A class pick starts the choice again from the two, and the chips follow it.
            page.form.pickClass(0)
            compare(chosenTexts(), ["3: MATHEMATICS", "4: ENGLISH LANGUAGE"])
            // The flow lays the new chips out before they can be tapped.
            tryVerify(function() { return child("chip_18") !== null && child("chip_10") === null
                                          && child("chip_6") !== null && child("chip_6").x > 0 })
            var taps = [18, 20, 6]
            for (var i = 0; i < taps.length; ++i)
                tap(child("chip_" + taps[i]))
            compare(chosenTexts().length, 5)
            // The picture sheet offers the library only: there is no camera here.
            mouseClick(child("pictureButton"))
            var sheet = findChild(page, "pictureSheet")
            tryCompare(sheet, "opened", true)
            verify(findChild(sheet.contentItem, "sheetEntry_0") !== null)
            compare(findChild(sheet.contentItem, "sheetEntry_1"), null)
            sheet.close()
            tryCompare(sheet, "visible", false)
            tap(child("updateRecordButton"))
            tryCompare(Navigator, "currentName", data.hub, 5000)
            compare(Navigator.depth, 1)
            var rows = waitDb(function(cb) { DatabaseHelper.querySubjectBtUser("subjectsTable", 101, cb) })
            compare(SubjectCatalogue.rowsToEntries(rows),
                    ["3: MATHEMATICS", "4: ENGLISH LANGUAGE", "18: BASIC SCIENCE", "20: BASIC TECHNOLOGY",
                     "6: SOCIAL STUDIES"])
            compare(TestServer.lastRequest("update_profile").method, "POST")
            compare(ScoreBox.get("level_id"), 7)
            compare(Utility.openToasts.length, 1)
            compare(Utility.openToasts[0].message, "Profile updated successfully")
        }

        function test_updateErrorsAndOffline() {
            storeSubjects(101, five.slice(0, 4))
            var page = open("ProfileUpdate", false)
            page.online = undefined
            compare(child("profileUpdateScroll").visible, false)
            verify(findChild(page, "appbarBack") !== null)
            page.online = false
            verify(child("NoInternetContest").visible)
            page.online = true
            verify(child("profileUpdateScroll").visible)
            tryCompare(page.form.chosenSubjects, "length", 4, 5000)
            tryVerify(function() { return child("chip_8") !== null && child("chip_8").x > 0 })
            tap(child("updateRecordButton"))
            compare(Utility.openToasts.length, 1)
            compare(Utility.openToasts[0].title, "Error")
            compare(Utility.openToasts[0].message, "Subjects must be five")
            verify(child("updateRecordButton").visible)
            compare(TestServer.requestCount("update_profile"), 0)
            // A refusal of the service: its message, and the form stays.
            closeToasts()
            tap(child("chip_8"))
            TestServer.setFault("update_profile", "StatusNotOk")
            tap(child("updateRecordButton"))
            tryCompare(Utility.openToasts, "length", 1, 5000)
            compare(Utility.openToasts[0].message, "Request refused")
            compare(Navigator.currentName, "ProfileUpdate")
            verify(child("updateRecordButton").visible)
            compare(chosenTexts().length, 5)
        }

        // The service stops and comes back while Edit Profile shows "No Internet": the form
        // comes back by itself, with what was loaded, and an update goes through.
        function test_offlineUpdateRecoversWhenTheServiceIsBack() {
            storeSubjects(101, five)
            ConnectivityProvider.retryInterval = 20
            TestServer.goDown()
            ConnectivityProvider.startMonitoring()
            tryCompare(ConnectivityProvider, "isOnline", false, 5000)
            var page = open("ProfileUpdate", true)
            compare(page.view, "offline")
            verify(child("NoInternetContest").visible)
            verify(TestServer.comeBack())
            tryCompare(page, "view", "form", 5000)
            verify(child("profileUpdateScroll").visible)
            compare(child("NoInternetContest").visible, false)
            tryCompare(page.form.chosenSubjects, "length", 5, 5000)
            tap(child("updateRecordButton"))
            tryCompare(Navigator, "currentName", "DesktopDasboardApp", 5000)
            compare(Utility.openToasts[0].message, "Profile updated successfully")
        }

        // Back while the update runs: the answer still writes the class and the rows, the
        // message is shown over the profile view, and the view shows the new subjects.
        function test_backWhileTheUpdateRunsKeepsTheUpdate() {
            storeSubjects(101, five)
            TestServer.setDelay("update_profile", 300)
            open("Profile", true)
            tryVerify(function() { return child("subjectCard_4") !== null }, 5000)
            mouseClick(child("profileEdit"))
            var page = stack.currentItem
            page.online = true
            tryCompare(page.form.chosenSubjects, "length", 5, 5000)
            page.form.pickClass(0)
            tryVerify(function() { return child("chip_18") !== null && child("chip_6") !== null && child("chip_6").x > 0 })
            var taps = [18, 20, 6]
            for (var i = 0; i < taps.length; ++i)
                tap(child("chip_" + taps[i]))
            tap(child("updateRecordButton"))
            verify(page.form.isLoading)
            child("profileUpdateScroll").contentY = 0 // the bar scrolls with the form
            mouseClick(findChild(page, "appbarBack"))
            compare(Navigator.currentName, "Profile")
            tryCompare(Utility.openToasts, "length", 1, 5000)
            compare(Utility.openToasts[0].message, "Profile updated successfully")
            compare(ScoreBox.get("level_id"), 7)
            tryVerify(function() { var card = child("subjectCard_2")
                                   return card !== null && card.label === "BASIC SCIENCE" }, 5000)
            compare(child("profileValue_class").text, "JSS 1")
            compare(Navigator.currentName, "Profile")
        }

        // ---- teacher view -----------------------------------------------------------

        function openTeacher(windows) {
            addGame(101, "MATHEMATICS", 5)
            addGame(101, "PHYSICS", 0)
            addGame(101, "CHEMISTRY", 12)
            addGame(102, "BIOLOGY", 7)
            var page = open("TeacherScreen", windows)
            tryCompare(page.loginDialog, "opened", true, 5000)
            return page
        }

        function signIn(page, user, password) {
            findChild(page.loginDialog.contentItem, "teacherUserName").text = user
            findChild(page.loginDialog.contentItem, "teacherPassword").text = password
            mouseClick(findChild(page.loginDialog.footer, "teacherOkay"))
        }

        function test_teacherLoginCannotBeDismissedAndHidesTheScores() {
            var page = openTeacher(false)
            keyClick(Qt.Key_Escape)
            compare(page.loginDialog.opened, true)
            // Nothing of the student's games is drawn behind the dialog, also once every
            // read asked of the database before this one has been answered.
            historyOf(101)
            compare(child("historyRow_0"), null)
            compare(child("totalScore").text, "0")
            compare(child("clearScoreButton").enabled, false)
            // CANCEL leaves without a message.
            mouseClick(findChild(page.loginDialog.footer, "teacherCancel"))
            compare(Navigator.currentName, "Base")
            compare(Utility.openToasts.length, 0)
        }

        function test_teacherRefusalClosesTheScreen() {
            var page = openTeacher(true)
            signIn(page, "TEACHER", "wrong")
            tryCompare(Navigator, "currentName", "Base", 5000)
            compare(Utility.openToasts.length, 1)
            compare(Utility.openToasts[0].title, "")
            compare(Utility.openToasts[0].message, "invalid Login details")
        }

        function test_teacherSeesTheTableAndClearsOnlyThisStudent_data() {
            return [ { tag: "windows", windows: true }, { tag: "phone", windows: false } ]
        }
        function test_teacherSeesTheTableAndClearsOnlyThisStudent(data) {
            var page = openTeacher(data.windows)
            signIn(page, " TEACHER ", " teach1234 ")
            tryCompare(page.loginDialog, "visible", false, 5000)
            // The teacher's password is not kept in the form.
            compare(findChild(page.loginDialog.contentItem, "teacherPassword").text, "")
            tryVerify(function() { return child("historyRow_2") !== null }, 5000)
            compare(child("historyRow_3"), null)
            compare(child("totalScore").text, "17")
            compare(findChild(child("historyRow_0"), "cell_0").text, "MATHEMATICS")
            compare(findChild(child("historyRow_0"), "cell_1").text, "5")
            compare(findChild(child("historyRow_0"), "cell_2").text, "Mill.")
            compare(findChild(child("historyRow_0"), "cell_3").text, "2024-05-04 3:07 PM")
            // The total runs under the table's columns, no wider than the table.
            var headings = child("tableHeadings"), line = child("totalLine")
            fuzzyCompare(line.mapToItem(page, 0, 0).x, headings.mapToItem(page, 0, 0).x, 0.5)
            fuzzyCompare(line.width, headings.width, 0.5)
            // The confirmation says what goes; CANCEL keeps everything.
            mouseClick(child("clearScoreButton"))
            tryCompare(page.confirmDialog, "opened", true)
            verify(findChild(page.confirmDialog.contentItem, "clearConfirmText").text
                   .indexOf("3 practice games of Box Name") >= 0)
            mouseClick(findChild(page.confirmDialog.footer, "clearCancel"))
            tryCompare(page.confirmDialog, "visible", false)
            compare(historyOf(101).length, 3)
            mouseClick(child("clearScoreButton"))
            tryCompare(page.confirmDialog, "opened", true)
            mouseClick(findChild(page.confirmDialog.footer, "clearConfirm"))
            tryCompare(Navigator, "currentName", "Base", 5000)
            compare(historyOf(101).length, 0)
            compare(historyOf(102).length, 1)
        }
    }
}
