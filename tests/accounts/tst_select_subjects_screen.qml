import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.TestSupport

// The subject choice screen on both layouts: chips of the class, the choice, the
// error dialog and the save that gives way to the hub.
Item {
    id: root
    width: 1000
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
        name: "SelectSubjects"
        when: windowShown

        function child(name) { return findChild(stack.currentItem, name) }

        function waitDb(start) {
            var result = null
            var done = false
            start(function(value) { result = value; done = true })
            tryVerify(function() { return done }, 5000)
            return result
        }

        function open(windows, level) {
            Platform.setWindowsLayout(windows)
            ScoreBox.put("user_id", 101)
            if (level === undefined)
                ScoreBox.remove("level_id")
            else
                ScoreBox.put("level_id", level)
            stack.clear(StackView.Immediate)
            stack.push(Navigator.urlOf("SelectSubjects").toString(), {}, StackView.Immediate)
            compare(stack.currentItem.objectName, "SelectSubjects")
            // The chips are laid out in rows once the asset is read.
            tryVerify(function() { var c = child("chip_4"); return c !== null && c.x > 0 })
        }

        // The chosen entries as the screen lists them.
        function chosenTexts() {
            var texts = []
            for (var i = 0; i < 6; ++i) {
                var line = child("chosenEntry_" + i)
                if (line)
                    texts.push(line.text)
            }
            return texts
        }

        function init() {
            // The sign-in that the way back leads to asks the service about the connection.
            verify(TestServer.start())
            waitDb(function(cb) { DatabaseHelper.deleteSubjectByUserId(101, cb) })
            for (var i = 0; i < Utility.openToasts.length; ++i)
                Utility.closeToast(Utility.openToasts[i].id)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            TestServer.stop()
        }

        function test_chipsOfTheClass_data() {
            return [
                { tag: "JSS 1", level: 7, has: 18, hasNot: 10 },
                { tag: "SSS 1 as text", level: "10", has: 10, hasNot: 18 },
                { tag: "WAEC", level: 15, has: 10, hasNot: -1 },
                { tag: "none stored", level: undefined, has: 18, hasNot: -1 },
            ]
        }
        function test_chipsOfTheClass(data) {
            open(true, data.level)
            tryVerify(function() { return child("chip_3") !== null })
            verify(child("chip_" + data.has) !== null)
            if (data.hasNot > 0)
                compare(child("chip_" + data.hasNot), null)
            compare(chosenTexts(), ["3: MATHEMATICS", "4: ENGLISH LANGUAGE"])
            compare(child("chip_3").border.color, Qt.color("#D32F2F"))
            compare(child("chip_10") ? child("chip_10").border.color : Qt.color("#6B6B6B"), Qt.color("#6B6B6B"))
        }

        function test_fewerThanFiveShowsTheError() {
            open(false, 10)
            tryVerify(function() { return child("chip_10") !== null })
            mouseClick(child("chip_10"))
            mouseClick(child("registerSubjectsButton"))
            compare(Utility.openToasts.length, 1)
            compare(Utility.openToasts[0].title, "Error")
            compare(Utility.openToasts[0].message, "Subjects must be five")
            verify(child("registerSubjectsButton").visible)
            compare(Navigator.currentName, "SelectSubjects")
            compare(waitDb(function(cb) { DatabaseHelper.querySubjectBtUser("subjectsTable", 101, cb) }).length, 0)
        }

        function test_tapsAndSave_data() {
            return [
                { tag: "windows", windows: true, hub: "DesktopDasboardApp" },
                { tag: "phone", windows: false, hub: "Home" },
            ]
        }
        function test_tapsAndSave(data) {
            open(data.windows, 10)
            tryVerify(function() { return child("chip_10") !== null })
            mouseClick(child("chip_3"))                 // removes mathematics
            compare(chosenTexts(), ["4: ENGLISH LANGUAGE"])
            var taps = [10, 13, 25, 3, 17]              // the fifth one does not fit
            for (var i = 0; i < taps.length; ++i)
                mouseClick(child("chip_" + taps[i]))
            compare(chosenTexts(), ["4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY", "25: BIOLOGY",
                                    "3: MATHEMATICS"])
            compare(child("chip_17").border.color, Qt.color("#6B6B6B"))
            mouseClick(child("registerSubjectsButton"))
            tryCompare(Navigator, "currentName", data.hub, 5000)
            compare(Navigator.depth, 1)
            var rows = waitDb(function(cb) { DatabaseHelper.querySubjectBtUser("subjectsTable", 101, cb) })
            compare(rows.length, 5)
            compare(rows[0].subject, " ENGLISH LANGUAGE")
            compare(SubjectCatalogue.rowsToEntries(rows),
                    ["4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY", "25: BIOLOGY", "3: MATHEMATICS"])
        }

        // Whether a visible text of the item tree reads `text`.
        function drawsText(item, text) {
            if (!item.visible)
                return false
            if (item.text === text)
                return true
            for (var i = 0; i < item.children.length; ++i)
                if (drawsText(item.children[i], text))
                    return true
            return false
        }

        // Opened in place of another screen, its way back is the sign-in, and the
        // student is signed out on it (else the next start comes back here); pushed over
        // one (the contest subject choice) its back arrow returns there, still signed in.
        function test_wayBack() {
            open(true, 10)
            // The title names the window only: the page draws no heading of it.
            compare(child("subjectsTitle"), null)
            verify(!drawsText(stack.currentItem, "Nigeria Schools Quillmere 2023"))
            verify(drawsText(stack.currentItem, "Select your Subjects below"))
            var first = child("subjectsBack")
            verify(first.visible)
            ScoreBox.put("fullname", "Ada Obi")
            ScoreBox.put("username", "ada")
            mouseClick(first)
            tryCompare(stack.currentItem, "objectName", "Login")
            compare(stack.depth, 1)
            compare(ScoreBox.contains("user_id"), false)
            compare(ScoreBox.contains("level_id"), false)
            compare(ScoreBox.contains("fullname"), false)
            compare(ScoreBox.get("username"), "ada")
            stack.clear(StackView.Immediate)
            ScoreBox.put("user_id", 101)
            ScoreBox.put("level_id", 10)
            stack.push(blank, {}, StackView.Immediate)
            stack.push(Navigator.urlOf("SelectSubjects").toString(), {}, StackView.Immediate)
            var back = child("subjectsBack")
            tryVerify(function() { return back.visible && back.width > 0 })
            mouseClick(back)
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "blankPage")
            compare(ScoreBox.get("user_id"), 101)
        }
    }

    Component { id: blank; Item { objectName: "blankPage" } }
}
