import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Contests
import Quillmere.Core
import Quillmere.Platform
import Quillmere.TestSupport
import Quillmere.Widgets

// The contest hub, both scoreboards and the result analysis on both layouts, against
// the test service, on a stack that answers the navigator as the root does.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: basePage; Item { objectName: "Base" } }
    // The stack answers the navigator with the root's own transitions while this is
    // set, else at once.
    property bool animated: false

    StackView {
        id: stack
        anchors.fill: parent
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }
    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) {
            if (root.animated)
                stack.push(url.toString(), properties)
            else
                stack.push(url.toString(), properties, StackView.Immediate)
        }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url.toString(), properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name) { stack.replace(url.toString(), properties, StackView.Immediate) }
        function onPopRequested() {
            if (stack.depth > 1)
                root.animated ? stack.pop() : stack.pop(StackView.Immediate)
        }
    }

    Component { id: liveCard; LiveContestCard { } }
    Component { id: endedCard; EndedContestCard { } }

    TestCase {
        id: test
        name: "ContestScreens"
        when: windowShown
        visible: true

        function child(item, name) { return findChild(item, name) }

        function init() {
            verify(TestServer.start())
            ScoreBox.put("user_id", 101)
            ScoreBox.put("level_id", 10)
            ScoreBox.put("fullname", "Ada Walker")
            stack.clear(StackView.Immediate)
        }
        function cleanup() {
            tryVerify(function() { return !stack.busy })
            root.animated = false
            stack.clear(StackView.Immediate)
            TestServer.stop()
        }

        // A live or an ended card taller than its rows shares the spare height out
        // between them: no one band holds it all.
        function test_cardsSpreadTheirSpareHeight_data() {
            return [ { tag: "live", component: liveCard, rows: ["liveButtonRow", "liveWinners", "liveDivider"] },
                     { tag: "ended", component: endedCard, rows: ["endedWinners", "endedDivider", "endedLinks"] } ]
        }
        function test_cardsSpreadTheirSpareHeight(data) {
            var card = createTemporaryObject(data.component, root, { width: 380, height: 220,
                                                                     row: { prize: "N5,000", name: "Bola Ade" } })
            verify(card)
            var gaps = []
            for (var i = 1; i < data.rows.length; ++i) {
                var above = child(card, data.rows[i - 1])
                var below = child(card, data.rows[i])
                gaps.push(below.mapToItem(card, 0, 0).y - above.mapToItem(card, 0, above.height).y)
            }
            verify(gaps[0] > 20, "gaps " + gaps)
            verify(Math.abs(gaps[0] - gaps[1]) <= 1, "gaps " + gaps)
        }

        function openHub(windows) {
            Platform.setWindowsLayout(windows)
            root.width = windows ? 1280 : 412
            root.height = windows ? 800 : 892
            stack.push(Navigator.urlOf("Contest").toString(), { online: true }, StackView.Immediate)
            var hub = stack.currentItem
            compare(hub.objectName, "Contest")
            tryVerify(function() { return hub.tabs !== null })
            tryVerify(function() {
                var h = hub.hub
                return !h.upcoming.loading && !h.live.loading && !h.ended.loading
                        && h.upcoming.loaded && h.live.loaded && h.ended.loaded
            }, 5000)
            return hub
        }
        // Shows a tab and waits for its page to have slid into place (a swipe set from
        // code animates without "moving").
        function showTab(tabs, index) {
            tabs.currentIndex = index
            var pages = child(tabs, "tabPages")
            var page = child(tabs, ["upcomingTab", "liveTab", "endedTab"][index])
            tryVerify(function() {
                return !pages.contentItem.moving && Math.round(page.mapToItem(pages, 0, 0).x) === 0
                        && Math.round(pages.contentItem.contentX) === Math.round(page.x)
            }, 5000)
        }
        function collectTexts(item, out) {
            if (item.visible === false)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
                out.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                collectTexts(item.children[i], out)
        }

        function visibleCards(tab, name) {
            var list = child(tab, "cards")
            var found = []
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var slot = list.contentItem.children[i]
                var loader = slot.children.length > 0 ? slot.children[0] : null
                if (loader && loader.item && loader.item.objectName === name)
                    found.push(loader.item)
            }
            return found
        }

        function test_hubTabs_data() {
            return [{ tag: "windows", windows: true }, { tag: "phone", windows: false }]
        }
        function test_hubTabs(data) {
            var hub = openHub(data.windows)
            var tabs = hub.tabs
            var upcoming = child(tabs, "upcomingTab")
            // The list makes its cards as it lays itself out, not at once with its rows.
            var cards = []
            tryVerify(function() { cards = visibleCards(upcoming, "upcomingCard"); return cards.length === 3 })
            compare(child(cards[0], "contestName").text, "Mathematics Challenge")
            compare(child(cards[0], "winnersText").text, "WINNERS: 3")
            compare(child(cards[0], "daysLabel").text, "0 Left")
            verify(child(cards[0], "joinButton").visible)
            verify(child(cards[1], "joinedLabel").visible)          // contest 15: joined already
            verify(!child(cards[1], "joinButton").visible)

            // Join: placeholders while it runs, then " Joined ".
            mouseClick(child(cards[0], "joinButton"))
            tryVerify(function() { return !hub.hub.joining && !hub.hub.upcoming.loading }, 5000)
            compare(TestServer.requestCount("joinContest"), 1)
            tryVerify(function() {
                var c = visibleCards(upcoming, "upcomingCard")
                return c.length === 3 && child(c[0], "joinedLabel").visible
            })

            // Live: " Play Now " opens the subject choice of the layout.
            showTab(tabs, 1)
            var live = []
            tryVerify(function() { live = visibleCards(child(tabs, "liveTab"), "liveCard"); return live.length === 1 })
            var play = child(live[0], "playButton")
            verify(play)
            compare(play.text, " Play Now ")
            mouseClick(play)
            var choice = data.windows ? "SelectSubjectDesktopContestScreen" : "SelectSubjectContestScreen"
            tryCompare(Navigator, "currentName", choice)
            compare(stack.currentItem.contestId, "12")
            stack.pop(StackView.Immediate)
            tryCompare(Navigator, "currentName", "Contest")

            // Ended: the scoreboard link opens the board of that contest.
            showTab(tabs, 2)
            var ended = []
            tryVerify(function() { ended = visibleCards(child(tabs, "endedTab"), "endedCard"); return ended.length === 1 })
            mouseClick(child(ended[0], "scoreboardLink"))
            tryCompare(Navigator, "currentName", "ContestLeaderBoard")
            compare(stack.currentItem.contestId, 13)
            stack.pop(StackView.Immediate)
            tryCompare(Navigator, "currentName", "Contest")

            // Winner details: the sheet with the three winners.
            mouseClick(child(ended[0], "winnerDetailsLink"))
            var sheet = hub.winnersSheet
            tryVerify(function() { return sheet.opened })
            tryVerify(function() { return sheet.winners.loaded })
            compare(sheet.winners.rows.length, 3)
            compare(sheet.winners.rows[0].fullname, "Bola Ade")
            // titled, and every winner beside the same badge: the place shows once, in
            // the rank column
            compare(child(sheet.contentItem, "winnersTitle").text, "Winners")
            var rowsView = child(sheet.contentItem, "winnerRows")
            tryVerify(function() { return rowsView.count === 3 && rowsView.contentItem.children.length >= 3 })
            var seen = 0
            for (var r = 0; r < rowsView.contentItem.children.length; ++r) {
                var row = rowsView.contentItem.children[r]
                var rank = child(row, "winnerRank")
                if (!rank)
                    continue
                var picture = child(row, "winnerPicture")
                verify(picture, "row " + rank.text)
                compare(String(picture.source), "qrc:/assets/images/ic_icons.png")
                compare(picture.width, 30)
                compare(picture.height, 30)
                verify(picture.visible)
                var texts = []
                collectTexts(row, texts)
                compare(texts.filter(function(t) { return t === rank.text }).length, 1, "rank " + rank.text)
                ++seen
            }
            compare(seen, 3)
            sheet.close()
            tryVerify(function() { return !sheet.visible })
        }

        // A window resized while a later tab shows keeps that tab's page in the view at
        // once, not sliding back from the offset of the old width.
        function test_hubPageStaysInPlaceOnResize_data() {
            return [{ tag: "narrower", width: 1000 }, { tag: "wider", width: 1600 }]
        }
        function test_hubPageStaysInPlaceOnResize(data) {
            var hub = openHub(true)
            var tabs = hub.tabs
            showTab(tabs, 2)
            var pages = child(tabs, "tabPages")
            var ended = child(tabs, "endedTab")
            compare(Math.round(ended.mapToItem(pages, 0, 0).x), 0)
            root.width = data.width
            // The view realigns on the next turn of the event loop: what is called later
            // from here runs after it.
            var realigned = false
            Qt.callLater(function() { realigned = true })
            tryVerify(function() { return realigned })
            compare(ended.width, pages.width)
            compare(Math.round(ended.mapToItem(pages, 0, 0).x), 0)
            verify(!pages.contentItem.moving)
        }

        function test_hubFailuresAndEmptyLists() {
            // A student whose lists this run has not seen: nothing to show but the failure.
            ScoreBox.put("user_id", 9101)
            TestServer.setFault("getContest", "HttpStatus", 500)
            Platform.setWindowsLayout(false)
            stack.push(Navigator.urlOf("Contest").toString(), { online: true }, StackView.Immediate)
            var hub = stack.currentItem
            tryVerify(function() { return hub.tabs !== null })
            var upcoming = child(hub.tabs, "upcomingTab")
            tryVerify(function() { return child(upcoming, "failure").visible }, 5000)
            verify(!child(upcoming, "placeholders").visible)
            verify(!child(upcoming, "emptyText").visible)
            verify(!child(upcoming, "staleLine").visible)
            compare(child(upcoming, "failureText").text,
                    "The contests could not be loaded. Quillmere is having a problem on its side right now. "
                    + "Wait a few minutes, then try again.")
            TestServer.setFault("getContest", "EmptyList")
            mouseClick(child(upcoming, "reloadButton"))
            tryVerify(function() { return child(upcoming, "emptyText").visible }, 5000)
            compare(child(upcoming, "emptyText").text, "No contest yet. Check again later or contact admin.")
            verify(!child(upcoming, "failure").visible)
        }

        // A failed refresh after the lists had come keeps their cards under a line that
        // says they could not be updated; that line's "Try again" asks for all three
        // lists, and a connection that comes back asks for nothing by itself.
        function test_failedRefreshKeepsTheCards_data() {
            return [{ tag: "phone", windows: false }, { tag: "windows", windows: true }]
        }
        function test_failedRefreshKeepsTheCards(data) {
            var hub = openHub(data.windows)
            var tabs = hub.tabs
            var names = ["upcomingTab", "liveTab", "endedTab"]
            TestServer.setFault("getContest", "HttpStatus", 500)
            hub.hub.reload()
            tryVerify(function() {
                var h = hub.hub
                return !h.upcoming.loading && !h.live.loading && !h.ended.loading
            }, 5000)
            for (var i = 0; i < 3; ++i) {
                var tab = child(tabs, names[i])
                verify(child(tab, "cards").visible, names[i])
                verify(child(tab, "cards").count > 0, names[i])
                verify(!child(tab, "failure").visible, names[i])
                verify(child(tab, "staleLine").visible, names[i])
            }
            var upcoming = child(tabs, "upcomingTab")
            compare(child(upcoming, "staleText").text,
                    "These contests could not be updated. Quillmere is having a problem on its side right now. "
                    + "Wait a few minutes, then try again.")

            // Offline and back: the same page, nothing asked for.
            var asked = TestServer.requestCount("getContest")
            hub.online = false
            hub.online = true
            tryVerify(function() { return hub.tabs !== null })
            upcoming = child(hub.tabs, "upcomingTab")
            tryVerify(function() { return child(upcoming, "staleLine").visible })
            compare(TestServer.requestCount("getContest"), asked)

            // "Try again" on one tab reloads the three lists.
            TestServer.setFault("getContest", "None")
            mouseClick(child(upcoming, "staleReload"))
            tryVerify(function() {
                var h = hub.hub
                return !h.upcoming.loading && !h.live.loading && !h.ended.loading
            }, 5000)
            compare(TestServer.requestCount("getContest"), asked + 3)
            for (var j = 0; j < 3; ++j)
                verify(!child(child(hub.tabs, names[j]), "staleLine").visible, names[j])
        }

        // WCAG contrast ratio of two colours.
        function contrast(a, b) {
            function lum(c) {
                function ch(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        // A failed list shows the error picture, and its "Try again" stands out from the
        // ground it lies on: the brand-coloured picture on phones, the white panel on
        // Windows; its label reads on the button.
        function test_failedListReadsOnItsGround_data() {
            return [{ tag: "phone", windows: false, ground: "#0F5A56" },
                    { tag: "windows", windows: true, ground: "#FFFFFF" }]
        }
        function test_failedListReadsOnItsGround(data) {
            TestServer.setFault("getContest", "HttpStatus", 500)
            Platform.setWindowsLayout(data.windows)
            root.width = data.windows ? 1280 : 412
            root.height = data.windows ? 800 : 892
            stack.push(Navigator.urlOf("Contest").toString(), { online: true }, StackView.Immediate)
            var hub = stack.currentItem
            tryVerify(function() { return hub.tabs !== null })
            var upcoming = child(hub.tabs, "upcomingTab")
            tryVerify(function() { return child(upcoming, "failure").visible }, 5000)
            var picture = child(upcoming, "failurePicture")
            verify(String(picture.source).endsWith("assets/images/error.png"), picture.source)
            compare(picture.status, Image.Ready)
            var button = child(upcoming, "reloadButton")
            var fill = button.background.color
            verify(contrast(fill, Qt.lighter(data.ground, 1.0)) >= 3, "button " + fill + " on " + data.ground)
            verify(contrast(button.contentItem.color, fill) >= 4.5, "label " + button.contentItem.color + " on " + fill)
            verify(contrast(child(upcoming, "failureText").color, Qt.lighter(data.ground, 1.0)) >= 4.5)
        }

        function test_hubOfflineAndUnknown() {
            Platform.setWindowsLayout(false)
            stack.push(Navigator.urlOf("Contest").toString(), { online: null }, StackView.Immediate)
            var hub = stack.currentItem
            verify(hub.tabs === null)                 // an empty page while not known
            verify(!child(hub, "contestOffline").visible)
            hub.online = false
            verify(child(hub, "contestOffline").visible)
            hub.online = true
            tryVerify(function() { return hub.tabs !== null })
            verify(!child(hub, "contestOffline").visible)
        }

        // Opened while the last check said offline: the hub judges the check it begins
        // itself. The service is back: it stays. Still down: the alert, and it closes.
        function test_hubJudgesTheCheckItBegins_data() {
            return [ { tag: "service back", back: true }, { tag: "still down", back: false } ]
        }
        function test_hubJudgesTheCheckItBegins(data) {
            Platform.setWindowsLayout(false)
            stack.push(basePage, {}, StackView.Immediate)
            TestServer.goDown()
            ConnectivityProvider.startMonitoring()
            tryVerify(function() { return ConnectivityProvider.isOnline === false && !ConnectivityProvider.checking },
                      5000)
            if (data.back)
                verify(TestServer.comeBack())
            var alerts = Utility.alertCount
            // Opened as the app opens it: the navigator's push, with its transition.
            root.animated = true
            Navigator.push("Contest")
            var hub = stack.currentItem
            compare(hub.objectName, "Contest")
            if (data.back) {
                tryVerify(function() { return ConnectivityProvider.isOnline === true && !ConnectivityProvider.checking },
                          5000)
                tryVerify(function() { return hub.tabs !== null })
                compare(Navigator.currentName, "Contest")
                compare(Utility.alertCount, alerts)
            } else {
                tryCompare(Navigator, "currentName", "Base", 5000)
                compare(Utility.alertCount, alerts + 1)
                tryVerify(function() { return !stack.busy && stack.depth === 1 })
            }
        }

        function test_scoreboards_data() {
            return [{ tag: "live windows", screen: "LiveScoreBoard", contest: 12, windows: true, players: 4, me: false },
                    { tag: "live phone", screen: "LiveScoreBoard", contest: 12, windows: false, players: 4, me: false },
                    { tag: "ended windows", screen: "ContestLeaderBoard", contest: 13, windows: true, players: 6, me: true },
                    { tag: "ended phone", screen: "ContestLeaderBoard", contest: 13, windows: false, players: 6, me: true }]
        }
        function test_scoreboards(data) {
            Platform.setWindowsLayout(data.windows)
            stack.push(Navigator.urlOf(data.screen).toString(), { contestId: data.contest }, StackView.Immediate)
            var board = stack.currentItem
            compare(board.objectName, data.screen)
            tryVerify(function() { return board.scores.loaded }, 5000)
            var rows = child(board, "playerRows")
            compare(rows.count, data.players)
            compare(child(board, "meBar").visible, data.me)
            if (data.me) {
                compare(child(board, "meName").text, "Ada Walker")
                compare(child(board, "meScore").text, "21")
                // the bar's texts in black, 16
                var names = ["meLabel", "meName", "meScore"]
                for (var n = 0; n < names.length; ++n) {
                    var t = child(board, names[n])
                    verify(Qt.colorEqual(t.color, "black"), names[n] + " is " + t.color)
                    compare(t.font.pixelSize, 16)
                }
                // and readable on the bar as it is drawn
                var bar = child(board, "meBar")
                var avatar = child(board, "meAvatar")
                waitForRendering(bar)
                var shot = grabImage(bar)
                var at = avatar.mapToItem(bar, avatar.width / 2, avatar.height / 2)
                var ground = shot.pixel(Math.round(at.x), Math.round(at.y))
                verify(AppTheme.contrast("black", ground) >= 4.5, "black on " + ground)
            }
            var first = null
            tryVerify(function() { first = child(rows, "playerRow0"); return first !== null })
            compare(child(first, "playerPosition").text, "1")
            compare(child(first, "playerName").text, "Bola Ade")
            mouseClick(first)
            tryCompare(Navigator, "currentName", "ContestResultAnalysis")
            var analysis = stack.currentItem
            compare(analysis.analysis.rows.length, 5)
            compare(analysis.analysis.message, "")
            tryVerify(function() { return child(analysis, "analysisRow0") !== null })
            compare(child(child(analysis, "analysisRow0"), "analysisSubject").text, " MATHEMATICS")
            mouseClick(child(analysis, "analysisBack"))
            tryCompare(Navigator, "currentName", data.screen)
        }

        function test_scoreboardFailureOffersReload() {
            TestServer.setFault("getContestLeaderBoard", "HttpStatus", 500)
            Platform.setWindowsLayout(false)
            stack.push(Navigator.urlOf("ContestLeaderBoard").toString(), { contestId: 13 }, StackView.Immediate)
            var board = stack.currentItem
            tryVerify(function() { return child(board, "boardFailure").visible }, 5000)
            verify(!child(board, "endedLoading").visible)
            TestServer.setFault("getContestLeaderBoard", "None")
            mouseClick(child(board, "boardReload"))
            tryVerify(function() { return board.scores.loaded }, 5000)
            verify(!child(board, "boardFailure").visible)
        }

        function test_analysisWithoutAnalysis_data() {
            return [{ tag: "null", text: "null" }, { tag: "placeholder", text: "\"{analysisJson}\"" },
                    { tag: "garbage", text: "<b>not json</b>" }]
        }
        function test_analysisWithoutAnalysis(data) {
            Platform.setWindowsLayout(false)
            stack.push(Navigator.urlOf("ContestResultAnalysis").toString(), { analysisJson: data.text }, StackView.Immediate)
            var page = stack.currentItem
            compare(page.analysis.rows.length, 0)
            verify(child(page, "analysisMessage").visible)
            verify(child(page, "analysisMessage").text.length > 0)
        }
    }
}
