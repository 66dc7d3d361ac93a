import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.App
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import "rooms/shell.js" as ShellRoom
import "rooms/practice.js" as PracticeRoom
import "rooms/accounts.js" as AccountsRoom
import "rooms/contests.js" as ContestsRoom
import "rooms/spelling.js" as SpellingRoom

// The tour's window: the root's theme, font and navigation stack (answering the
// navigator as the root does), and the snack bars and toasts of Utility. The runner
// (main.cpp) sizes it per layout and asks it to show one entry at a time.
ApplicationWindow {
    id: root
    width: 1280
    height: 800
    visible: true
    title: "Quillmere screens"
    color: MyAppState.theme.scaffoldBackgroundColor
    font.family: MyAppState.theme.fontFamily
    locale: Qt.locale("en_US")

    readonly property var rooms: [
        { room: "shell", screens: ShellRoom.screens },
        { room: "practice", screens: PracticeRoom.screens },
        { room: "accounts", screens: AccountsRoom.screens },
        { room: "contests", screens: ContestsRoom.screens },
        { room: "spelling", screens: SpellingRoom.screens }
    ]
    property var all: []
    property Item current: null

    // What an entry's properties and ready step reach.
    QtObject {
        id: tour
        readonly property string layout: driver.layout
        readonly property var service: driver
        readonly property Item stackView: stack
        readonly property Item item: root.current
        function find(item, objectName) { return driver.find(item ? item : null, objectName) }
        function click(item) { return driver.click(item) }
        function wait(ms) { driver.wait(ms) }
        function settle(ms) { return driver.settle(ms === undefined ? 1000 : ms) }
        function waitFor(condition, ms) { return driver.waitFor(condition, ms === undefined ? 3000 : ms) }
        function questions(subjectId, levelId, longest, by) {
            return driver.questions(subjectId, levelId === undefined ? "10" : levelId, longest === undefined ? 0 : longest,
                                    by === undefined ? "" : by)
        }
        function setTab(index) { GeneralSettings.setTabIndex(index) }
        function push(name, properties) { Navigator.push(name, properties === undefined ? {} : properties) }
        function closeDialogs() { GameDialogs.closeAll() }
        function dialogCount() { return GameDialogs.count }
    }

    function entryList() {
        var list = []
        all = []
        for (var r = 0; r < rooms.length; ++r) {
            var screens = rooms[r].screens || []
            for (var i = 0; i < screens.length; ++i) {
                var e = screens[i]
                all.push(e)
                list.push({
                    room: rooms[r].room,
                    name: e.name,
                    layouts: e.layouts !== undefined ? e.layouts : ["windows", "phone"],
                    signedIn: e.signedIn !== undefined ? !!e.signedIn : true,
                    settle: e.settle !== undefined ? e.settle : 600,
                    everySize: e.everySize !== undefined ? !!e.everySize : true,
                    excuse: e.excuse !== undefined ? e.excuse : []
                })
            }
        }
        return { entries: list }
    }

    function show(index) {
        var e = all[index]
        reset()
        GeneralSettings.setTabIndex(e.tab !== undefined ? e.tab : 0)
        var url = typeof e.urlOf === "function" ? e.urlOf(tour) : e.url
        var c = Qt.createComponent(url)
        if (c.status !== Component.Ready)
            return { ok: false, error: c.errorString() || ("status " + c.status) }
        var properties = {}
        try {
            properties = typeof e.properties === "function" ? e.properties(tour) : (e.properties || {})
        } catch (err) {
            return { ok: false, error: "properties: " + err }
        }
        var item = stack.push(c, properties, StackView.Immediate)
        if (!item)
            return { ok: false, error: "the stack refused the screen" }
        current = item
        return { ok: true }
    }

    function prepare(index) {
        var e = all[index]
        if (typeof e.ready !== "function")
            return { ok: true, ran: false }
        try {
            e.ready(stack.currentItem, tour)
        } catch (err) {
            return { ok: false, ran: true, error: "" + err + (err.stack ? "\n" + err.stack : "") }
        }
        return { ok: true, ran: true }
    }

    // The window as the tour made it: its title and the theme's colour, bound again.
    function cleanWindow() {
        title = "Quillmere screens"
        color = Qt.binding(function() { return MyAppState.theme.scaffoldBackgroundColor })
        return { ok: true }
    }

    function reset() {
        current = null
        GameDialogs.closeAll()
        stack.clear(StackView.Immediate)
    }

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }

    UiHost {
        anchors.fill: parent
        z: 1000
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

    Component.onCompleted: MyAppState.start()
}
