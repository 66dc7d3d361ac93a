import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Shell
import Quillmere.TestSupport
import Quillmere.Widgets

// The shell screens on a navigation stack that answers the navigator as the root does.
Item {
    id: host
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
        function onPushRequested(url, properties, name) { stack.push(url, properties, StackView.Immediate) }
        function onReplaceAllRequested(url, properties, name) {
            stack.clear(StackView.Immediate)
            stack.push(url, properties, StackView.Immediate)
        }
        function onReplaceTopRequested(url, properties, name) { stack.replace(url, properties, StackView.Immediate) }
        function onPopRequested() { if (stack.depth > 1) stack.pop(StackView.Immediate) }
    }

    Component { id: topBarComponent; TopAppBar {} }
    // The hub's frame (panel and top bar) filling a window of its own width.
    Component {
        id: hubFrameWindow
        Window {
            property alias frame: frame
            height: 800
            visible: true
            AppLayout { id: frame; anchors.fill: parent; page: Component { Item {} } }
        }
    }
    SignalSpy { id: keptSpy; signalName: "kept" }

    TestCase {
        name: "ShellScreens"
        when: windowShown

        function init() {
            stack.clear(StackView.Immediate)
            GeneralSettings.setTabIndex(0)
        }

        function findNamed(item, name) {
            if (!item) return null
            if (item.objectName === name) return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var f = findNamed(kids[i], name)
                if (f) return f
            }
            if (item.contentItem && item.contentItem !== item) {
                var c = findNamed(item.contentItem, name)
                if (c) return c
            }
            return null
        }

        function signIn() {
            ScoreBox.put("user_id", 42)
            ScoreBox.put("level_id", "14")
            ScoreBox.put("fullname", "Ada Obi")
            ScoreBox.put("email", "ada@example.org")
            ScoreBox.put("username", "ada")
            ScoreBox.put("mobile_number", "0800")
            ScoreBox.put("deviceToken", "tok")
        }

        function test_everyScreenBothLayouts_data() {
            var names = ["Splash", "Home", "NotificationsScreen", "NotificationDetailsScreen", "AboutScreen",
                         "InstructionScreen", "InstructionScreenMobile", "AboutDeveloper", "FeedbackScreen",
                         "DesktopDasboardApp", "DesktopHome"]
            var rows = []
            for (var i = 0; i < names.length; ++i) {
                rows.push({ tag: names[i] + " windows", screen: names[i], windows: true })
                rows.push({ tag: names[i] + " phone", screen: names[i], windows: false })
            }
            return rows
        }
        function test_everyScreenBothLayouts(data) {
            Platform.setWindowsLayout(data.windows)
            signIn()
            var c = Qt.createComponent(Navigator.urlOf(data.screen))
            compare(c.status, Component.Ready, c.errorString())
            var o = c.createObject(host, { width: host.width, height: host.height })
            verify(o !== null)
            compare(o.objectName, data.screen)
            wait(50)
            o.destroy()
        }

        // The Windows instruction page: what does not fit scrolls, down to the last line
        // of the fifth instruction, with a scroll bar beside the text (not over it); a page
        // tall enough shows everything and no bar.
        function test_instructionPageScrollsToItsEnd_data() {
            return [{ tag: "hub page at 1280 x 800", w: 1130, h: 636, overflows: true },
                    { tag: "short", w: 800, h: 420, overflows: true },
                    { tag: "tall", w: 1200, h: 1600, overflows: false }]
        }
        function test_instructionPageScrollsToItsEnd(data) {
            Platform.setWindowsLayout(true)
            var c = Qt.createComponent(Navigator.urlOf("InstructionScreen"))
            compare(c.status, Component.Ready, c.errorString())
            var o = c.createObject(host, { width: data.w, height: data.h })
            var flick = findNamed(o, "instructionFlick")
            var bar = findNamed(o, "instructionScroll")
            var last = findNamed(o, "instruction4")
            verify(flick && bar && last)
            // laid out: the column places its texts before the next frame
            tryVerify(function() { return last.lineCount > 1 && last.y > 0 && flick.contentHeight >= last.y + last.height })
            compare(flick.contentHeight > flick.height, data.overflows)
            compare(bar.visible, data.overflows)
            // Scrolled to its end, the last line is inside the page.
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            var end = last.mapToItem(flick, 0, last.height).y
            verify(end <= flick.height + 0.5, "the last line ends at " + end + " of " + flick.height)
            if (bar.visible)
                verify(last.mapToItem(flick, last.width, 0).x <= bar.mapToItem(flick, 0, 0).x,
                       "the text runs under the scroll bar")
            verify(!last.truncated)
            o.destroy()
        }

        // The phone's instruction bar stands 6 above the page: a shadow of 6 under it,
        // dark at the bar and gone at its end, over the page; the instructions justified.
        function test_phoneInstructionBarCastsItsShadow() {
            Platform.setWindowsLayout(false)
            var c = Qt.createComponent(Navigator.urlOf("InstructionScreenMobile"))
            compare(c.status, Component.Ready, c.errorString())
            var o = c.createObject(host, { width: 412, height: 892 })
            var bar = findNamed(o, "instructionBar")
            var shadow = findNamed(o, "barShadow")
            verify(bar && shadow)
            compare(bar.elevation, 6)
            compare(shadow.height, bar.elevation)
            compare(shadow.width, bar.width)
            var barBottom = bar.mapToItem(o, 0, bar.height).y
            compare(shadow.mapToItem(o, 0, 0).y, barBottom)
            waitForRendering(o)
            var shot = grabImage(o)
            function darkness(y) { var p = shot.pixel(5, Math.round(y)); return 3 - p.r - p.g - p.b }
            var page = darkness(barBottom + 20)
            verify(darkness(barBottom + 1) > page + 0.1, "no shadow under the bar")
            verify(darkness(barBottom + 1) > darkness(barBottom + 4))
            fuzzyCompare(darkness(barBottom + 7), page, 0.02)
            for (var i = 0; i < 5; ++i)
                compare(findNamed(o, "instruction" + i).horizontalAlignment, Text.AlignJustify)
            o.destroy()
        }

        function test_phoneBellShowsAndResetsTheCounter() {
            Platform.setWindowsLayout(false)
            signIn()
            Notifications.totalNotifications = -1
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var home = stack.currentItem
            var badge = findNamed(home, "badgeText")
            verify(badge)
            // Before start-up has counted (-1) the bell shows no badge.
            var plate = findNamed(home, "badge")
            verify(plate)
            compare(plate.visible, false)
            Notifications.totalNotifications = 0
            compare(plate.visible, true)
            compare(badge.text, "0")
            Notifications.totalNotifications = 3
            compare(badge.text, "3")
            home.bellTapped()
            compare(Notifications.totalNotifications, 0)
            tryCompare(Navigator, "currentName", "NotificationsScreen")
            Navigator.pop()
            tryCompare(Navigator, "currentName", "Home")
            compare(badge.text, "0")
        }

        function test_windowsCounterText() {
            Platform.setWindowsLayout(true)
            signIn()
            Notifications.totalNotifications = 0
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var counter = findNamed(stack.currentItem, "windowsCounter")
            verify(counter)
            compare(counter.text, "0 right now")
            verify(findNamed(stack.currentItem, "otherBlock").visible)
        }

        // The dashboard's Analysis tile ends its line in a white trending-up icon of 50.
        function test_analysisTileIcon() {
            Platform.setWindowsLayout(false)
            signIn()
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var tile = findNamed(stack.currentItem, "tileAnalysis")
            verify(tile)
            var icon = findNamed(tile, "tileIcon")
            verify(icon && icon.visible && icon.valid)
            compare(icon.name, "trending_up")
            compare(icon.size, 50)
            compare(icon.width, 50)
            compare(icon.height, 50)
            compare(String(icon.color), "#ffffff")
        }

        // The developer credit: one centred column of italic bold texts in its order and
        // sizes, white but for the grey profile address, under a bold title.
        function test_developerCreditColumn() {
            Platform.setWindowsLayout(false)
            var c = Qt.createComponent(Navigator.urlOf("AboutDeveloper"))
            compare(c.status, Component.Ready, c.errorString())
            var o = createTemporaryObject(c, host, { width: 400, height: 700, developer: "Ada Obi",
                                                     phones: ["0800 000 0001", "0800 000 0002"],
                                                     profile: "example.org/in/ada-obi" })
            var title = findNamed(o, "developerTitle")
            compare(title.text, "About The Developer")
            compare(title.font.weight, Font.Bold)
            compare(String(title.color), "#ffffff")
            var column = findNamed(o, "developerCredit")
            var expected = [{ name: "developerName", size: 30 }, { name: "developerPhones", size: 18 },
                            { name: "developerRole", size: 12, text: "Website and Mobile App Developer" },
                            { name: "developerProfile", size: 16 }]
            var lastBottom = -1
            for (var i = 0; i < expected.length; ++i) {
                var t = findNamed(column, expected[i].name)
                verify(t, expected[i].name)
                verify(t.visible && t.text !== "", expected[i].name)
                if (expected[i].text)
                    compare(t.text, expected[i].text)
                compare(t.font.pixelSize, expected[i].size, expected[i].name)
                verify(t.font.italic && t.font.bold, expected[i].name)
                compare(t.horizontalAlignment, Text.AlignHCenter)
                var top = t.mapToItem(o, 0, 0).y
                verify(top >= lastBottom, expected[i].name + " out of order")
                lastBottom = top + t.height
                var grey = expected[i].name === "developerProfile"
                compare(String(t.color) === "#ffffff", !grey, expected[i].name + " " + t.color)
                if (grey)
                    verify(t.color.r === t.color.g && t.color.g === t.color.b)
            }
            // a gap of 10 between the name and the numbers
            var name = findNamed(column, "developerName"), phones = findNamed(column, "developerPhones")
            compare(phones.y - (name.y + name.height), 10)
            // the column in the page's middle
            var mid = column.mapToItem(o.contentItem, column.width / 2, column.height / 2)
            fuzzyCompare(mid.x, o.contentItem.width / 2, 1)
            fuzzyCompare(mid.y, o.contentItem.height / 2, 1)
        }

        function test_footerOpensDeveloperCreditOnFifthTap() {
            Platform.setWindowsLayout(false)
            signIn()
            GetQuestionProvider.reset()
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var home = stack.currentItem
            var start = GetQuestionProvider.buildVersion
            var opened = []
            // Tapped on the open drawer's footer: the page opens with the drawer closed,
            // not under it.
            var drawer = findChild(home, "drawer")
            var footer = findNamed(drawer.contentItem, "drawerFooter")
            for (var tap = 1; tap <= 12; ++tap) {
                if (!drawer.opened) {
                    drawer.open()
                    tryCompare(drawer, "opened", true)
                }
                var before = stack.depth
                mouseClick(footer)
                if (stack.depth > before) {
                    opened.push(GetQuestionProvider.buildVersion)
                    compare(Navigator.currentName, "AboutDeveloper")
                    tryCompare(drawer, "visible", false)
                    Navigator.pop()
                }
            }
            drawer.close()
            tryCompare(drawer, "visible", false)
            // Whatever the counter held before, every opening happens at 5.
            verify(opened.length >= 1)
            for (var i = 0; i < opened.length; ++i)
                compare(opened[i], 5)
        }

        // The drawer takes its ground, entry titles and icons from the theme in force;
        // the header's name and e-mail stand out on its dark picture.
        function test_drawerReadsTheTheme() {
            Platform.setWindowsLayout(false)
            signIn()
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var home = stack.currentItem
            var drawer = findChild(home, "drawer")
            verify(drawer)
            drawer.open()
            tryCompare(drawer, "opened", true)
            var title = findNamed(drawer.contentItem, "entryTitle")
            verify(title)
            compare(title.color, AppTheme.titleMediumColor)
            compare(title.font.weight, AppTheme.titleMediumWeight)
            compare(drawer.background.color, AppTheme.canvasColor)
            verify(AppTheme.contrast(title.color, drawer.background.color) >= 4.5)
            var name = findNamed(drawer.contentItem, "drawerName")
            compare(name.text, "Ada Obi")
            compare(name.color, Qt.color("white"))
            compare(findNamed(drawer.contentItem, "drawerEmail").color, Qt.color("white"))
            var footer = findNamed(drawer.contentItem, "drawerFooter")
            verify(AppTheme.contrast(footer.color, drawer.background.color) >= 4.5)
            drawer.close()
        }

        function test_homeSignOutLandsOnLoginAlone() {
            Platform.setWindowsLayout(false)
            signIn()
            Navigator.replaceAll("Home")
            Navigator.push("AboutScreen")
            Navigator.pop()
            tryCompare(Navigator, "currentName", "Home")
            stack.currentItem.signOut()
            tryCompare(Navigator, "currentName", "Login")
            compare(stack.depth, 1)
            compare(ScoreBox.contains("user_id"), false)
            compare(ScoreBox.contains("fullname"), false)
            compare(ScoreBox.get("username"), "ada")
            compare(ScoreBox.get("deviceToken"), "tok")
        }

        function test_aboutHasAWayBackOnlyWhenPushed() {
            Platform.setWindowsLayout(false)
            signIn()
            Navigator.replaceAll("Home")
            Navigator.push("AboutScreen")
            tryCompare(Navigator, "currentName", "AboutScreen")
            var back = findNamed(stack.currentItem, "aboutBack")
            verify(back && back.visible)
            mouseClick(back)
            tryCompare(Navigator, "currentName", "Home")

            // In place on the Windows hub it has none.
            Platform.setWindowsLayout(true)
            Navigator.replaceAll("DesktopDasboardApp")
            GeneralSettings.setTabIndex(3)
            tryVerify(function() { return findNamed(stack.currentItem, "aboutBack") !== null })
            verify(!findNamed(stack.currentItem, "aboutBack").visible)
        }

        function test_topBarLogoutLandsOnLoginAlone() {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var bar = findNamed(stack.currentItem, "topAppBar")
            verify(bar)
            bar.choose(2)
            tryCompare(Navigator, "currentName", "Login")
            compare(stack.depth, 1)
            compare(ScoreBox.contains("level_id"), false)
            compare(ScoreBox.get("username"), "ada")
        }

        // The account menu of the Windows hub opens the profile (and from it the update
        // and the password change) and the teacher view; every back arrow leads home.
        function chooseFromMenu(item) {
            var bar = findNamed(stack.currentItem, "topAppBar")
            mouseClick(findNamed(bar, "accountMenuButton"))
            var menu = findChild(bar, "accountMenu")
            tryCompare(menu, "opened", true)
            var entry = null
            for (var i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).objectName === item)
                    entry = menu.itemAt(i)
            verify(entry, item)
            mouseClick(entry)
        }
        function press(name) {
            var target = findNamed(stack.currentItem, name)
            verify(target && target.visible, name)
            mouseClick(target)
        }
        function test_accountMenuReachesProfileAndTeacher() {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")

            chooseFromMenu("menuProfile")
            tryCompare(Navigator, "currentName", "Profile")
            press("profileEdit")
            tryCompare(Navigator, "currentName", "ProfileUpdate")
            press("appbarBack")
            tryCompare(Navigator, "currentName", "Profile")
            press("profilePassword")
            tryCompare(Navigator, "currentName", "ChangePasswordScreen")
            press("appbarBack")
            tryCompare(Navigator, "currentName", "Profile")
            press("profileBack")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")

            chooseFromMenu("menuTeacher")
            tryCompare(Navigator, "currentName", "TeacherScreen")
            var login = stack.currentItem.loginDialog
            tryCompare(login, "opened", true)
            mouseClick(findNamed(login.footer, "teacherCancel"))
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            tryCompare(login, "visible", false)
            compare(stack.depth, 1)
        }

        function test_tabIndexChoosesThePage_data() {
            return [{ tag: "0", tab: 0, page: "DesktopHome" }, { tag: "1", tab: 1, page: "InstructionScreen" },
                    { tag: "2", tab: 2, page: "FeedbackScreen" }, { tag: "3", tab: 3, page: "AboutScreen" },
                    { tag: "4", tab: 4, page: "DesktopHome" }]
        }
        function test_tabIndexChoosesThePage(data) {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            GeneralSettings.setTabIndex(data.tab)
            compare(stack.currentItem.pageName, data.page)
            tryVerify(function() { return findNamed(stack.currentItem, data.page) !== null })
        }

        function test_maximizeOrRestore() {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            DesktopWindow.window = host.Window.window
            DesktopWindow.restore()
            tryCompare(DesktopWindow, "maximized", false)
            var button = findNamed(stack.currentItem, "maximizeButton")
            verify(button)
            button.clicked()
            tryCompare(DesktopWindow, "maximized", true)
            verify(findNamed(stack.currentItem, "restoreButton") !== null)
            findNamed(stack.currentItem, "restoreButton").clicked()
            tryCompare(DesktopWindow, "maximized", false)
        }

        // The advert picture spans its carousel as the dot band under it does.
        function test_advertPictureAsWideAsItsDotBand() {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var home = null
            tryVerify(function() { home = findNamed(stack.currentItem, "DesktopHome"); return home !== null })
            var frame = null
            tryVerify(function() { frame = findNamed(home, "advertFrame"); return frame !== null && frame.width > 0 })
            var band = findNamed(home, "dotBand")
            verify(band)
            var f = frame.mapToItem(home, 0, 0)
            var b = band.mapToItem(home, 0, 0)
            compare(f.x, b.x)
            compare(frame.width, band.width)
            // and it reaches down to the band
            compare(f.y + frame.height, b.y)
        }

        // An advert of the service is fetched once, drawn and kept in the cache; one that
        // answers a redirect (here to a picture of the same service) is neither followed
        // nor kept, and leaves the placeholder without a warning.
        function test_advertFetchedOnceDrawnAndKept_data() {
            return [{ tag: "picture", redirect: false }, { tag: "redirect", redirect: true }]
        }
        function test_advertFetchedOnceDrawnAndKept(data) {
            Platform.setWindowsLayout(true)
            signIn()
            tryVerify(function() { return TestServer.openRequests() === 0 }, 10000)
            verify(TestServer.start())
            // One advert, whose list waits until the test has given the carousel a cache
            // of its own.
            TestServer.setReply("advert", 200, JSON.stringify({
                status: 200, message: "Adverts", advertResult: [{ id: 1, images: "advert1.jpg" }] }))
            TestServer.setDelay("advert", 300)
            if (data.redirect)
                TestServer.setRedirect("images", "http://127.0.0.1:" + TestServer.port() + "/images/profile/demo_101.png")
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var home = null
            tryVerify(function() { home = findNamed(stack.currentItem, "DesktopHome"); return home !== null })
            var state = home.homeState
            // A folder of its own inside the hub's cache, once the hub has made that.
            tryVerify(function() { return state.cacheFolder !== "" })
            state.cacheFolder = state.cacheFolder + "/" + data.tag
            keptSpy.target = state
            keptSpy.clear()
            tryVerify(function() { return state.adverts.length === 1 }, 10000)
            compare(state.pages.length, 1)
            compare(state.pages[0].kind, "download")
            var frame = null
            tryVerify(function() { frame = findNamed(home, "advertFrame"); return frame !== null })
            if (data.redirect) {
                tryCompare(findNamed(frame, "advertPlaceholder"), "visible", true, 10000)
                compare(TestServer.requestCount("profile_images"), 0)
                compare(keptSpy.count, 0)
            } else {
                tryCompare(keptSpy, "count", 1, 10000)
                compare(keptSpy.signalArguments[0][0], 0)
                compare(keptSpy.signalArguments[0][1], true)
                tryCompare(findNamed(frame, "advertPicture"), "status", Image.Ready, 10000)
                verify(!findNamed(frame, "advertPlaceholder").visible)
            }
            // One fetch: the picture drawn is the one kept.
            compare(TestServer.requestCount("images"), 1)
            state.refreshFiles()
            compare(state.cachedFiles.length, data.redirect ? 0 : 1)
            stack.clear(StackView.Immediate)
            tryVerify(function() { return TestServer.openRequests() === 0 }, 10000)
            TestServer.stop()
        }

        function test_activityOpensWithoutHover() {
            Platform.setWindowsLayout(true)
            signIn()
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var home = null
            tryVerify(function() { home = findNamed(stack.currentItem, "DesktopHome"); return home !== null })
            compare(home.homeState.highlighted, -1)
            home.homeState.activate(1)
            tryCompare(Navigator, "currentName", "Contest")
        }

        // Every button of the wide hub's panel opens its item's page and is the one
        // highlighted; "Help" has no page of its own and shows the home page.
        function test_navigationButtonOpensItsPage_data() {
            return [{ tag: "Instruction", tab: 1, page: "InstructionScreen" },
                    { tag: "Feedback", tab: 2, page: "FeedbackScreen" },
                    { tag: "About", tab: 3, page: "AboutScreen" },
                    { tag: "Help", tab: 4, page: "DesktopHome" },
                    { tag: "home", tab: 0, page: "DesktopHome", from: 3 }]
        }
        function test_navigationButtonOpensItsPage(data) {
            Platform.setWindowsLayout(true)
            signIn()
            GeneralSettings.setTabIndex(data.from === undefined ? 0 : data.from)
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var hub = stack.currentItem
            var panel = findNamed(hub, "verticalPanel")
            verify(panel && panel.visible)
            var button = findNamed(panel, "nav_" + data.tag)
            verify(button)
            mouseClick(button)
            compare(GeneralSettings.tabIndex, data.tab)
            compare(hub.pageName, data.page)
            tryVerify(function() { return findNamed(hub, data.page) !== null })
            for (var i = 0; i < NavigationItems.items.length; ++i) {
                var name = NavigationItems.items[i].name
                compare(findNamed(panel, "nav_" + name).selected, name === data.tag, name)
            }
        }

        // The welcome line needs a window at least 1100 wide, the avatar one at least
        // 650 wide.
        function test_topBarFollowsTheWindowWidth_data() {
            return [{ tag: "649", width: 649, welcome: false, avatar: false },
                    { tag: "650", width: 650, welcome: false, avatar: true },
                    { tag: "1099", width: 1099, welcome: false, avatar: true },
                    { tag: "1100", width: 1100, welcome: true, avatar: true }]
        }
        function test_topBarFollowsTheWindowWidth(data) {
            signIn()
            // Outside a window the bar measures itself.
            var bar = topBarComponent.createObject(null, { width: data.width, nameLabel: " Ada Obi" })
            verify(bar)
            compare(bar.windowWidth, data.width)
            var welcome = findNamed(bar, "welcomeLine")
            compare(welcome.visible, data.welcome)
            compare(welcome.text, "Welcome Back  Ada Obi, Class: JAMB")
            compare(findNamed(bar, "avatar").visible, data.avatar)
            bar.destroy()
        }

        // The hub greets a student with the whole line wherever it fits: on a window
        // 1100 wide (the narrowest that shows it) and on a desktop-wide one, for names
        // and classes whose lines the layout's whole-pixel widths could cut.
        function test_greetingShowsWhole_data() {
            var names = ["Ada Walker", "Ada Obi", "Emeka Okafor", "Ngozi Adeyemi-Bello", "Tunde Bakare"]
            var levels = [7, 9, 10, 12, 14, 15]
            var rows = []
            for (var w of [1100, 1920])
                for (var n of names)
                    for (var l of levels)
                        rows.push({ tag: w + ", " + n + ", " + ShellRules.classLabel(l), width: w, name: n, level: l })
            return rows
        }
        function test_greetingShowsWhole(data) {
            signIn()
            ScoreBox.put("level_id", data.level)
            var window = hubFrameWindow.createObject(null, { width: data.width })
            verify(window)
            window.frame.nameLabel = " " + data.name
            // The frame takes its wide layout once the window has its width.
            tryCompare(window.frame, "width", data.width)
            verify(window.frame.showsWide)
            var welcome = null
            tryVerify(function() {
                welcome = findNamed(window.frame, "welcomeLine")
                return welcome !== null && welcome.width > 0
            })
            verify(welcome.visible)
            compare(welcome.text, "Welcome Back  " + data.name + ", Class: " + ShellRules.classLabel(data.level))
            verify(!welcome.truncated, welcome.width + " of " + welcome.implicitWidth)
            verify(welcome.width >= welcome.implicitWidth, welcome.width + " of " + welcome.implicitWidth)
            window.destroy()
        }

        // A long name (a session name may hold 1,000 characters) is elided where a hub
        // greets the student: it never pushes the bar's other items off the window.
        function test_longNameIsElided() {
            signIn()
            var name = "Adaeze Chiamaka ".repeat(60)
            ScoreBox.put("fullname", name)
            // Outside a window the bar measures itself.
            var bar = topBarComponent.createObject(null, { width: 1280, nameLabel: name })
            var welcome = findNamed(bar, "welcomeLine")
            verify(welcome.visible)
            tryVerify(function() { return welcome.truncated })
            verify(welcome.x + welcome.width <= bar.width)
            var label = findNamed(bar, "nameLabel")
            verify(label.truncated)
            var menu = findNamed(bar, "accountMenuButton")
            verify(menu.x + menu.width <= bar.width)
            bar.destroy()

            Platform.setWindowsLayout(false)
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            var home = stack.currentItem
            var fullName = findNamed(home, "fullName")
            tryVerify(function() { return fullName.truncated })
            verify(fullName.mapToItem(home, fullName.width, 0).x <= home.width)
            var drawer = findChild(home, "drawer")
            drawer.open()
            tryCompare(drawer, "opened", true)
            var drawerName = findNamed(drawer.contentItem, "drawerName")
            verify(drawerName.truncated)
            verify(drawerName.width <= drawer.width)
            drawer.close()
            tryCompare(drawer, "opened", false)
        }

        // The phone hub loads the profile and registers the device token of a signed-in
        // student only: an id of 0, "0" or none asks the service for nothing.
        function test_homeLoadsTheProfileOfASignedInStudentOnly_data() {
            return [{ tag: "42", id: 42, sends: true }, { tag: "text 42", id: "42", sends: true },
                    { tag: "0", id: 0, sends: false }, { tag: "text 0", id: "0", sends: false },
                    { tag: "none", id: undefined, sends: false }]
        }
        function test_homeLoadsTheProfileOfASignedInStudentOnly(data) {
            Platform.setWindowsLayout(false)
            signIn()
            if (data.id === undefined)
                ScoreBox.remove("user_id")
            else
                ScoreBox.put("user_id", data.id)
            tryVerify(function() { return TestServer.openRequests() === 0 }, 10000)
            verify(TestServer.start())
            Navigator.replaceAll("Home")
            tryCompare(Navigator, "currentName", "Home")
            if (data.sends) {
                tryVerify(function() {
                    return TestServer.requestCount("profile") === 1 && TestServer.requestCount("updateDeviceToken") === 1
                }, 10000)
                compare(TestServer.lastRequest("updateDeviceToken").json.user_id, 42)
                compare(TestServer.lastRequest("updateDeviceToken").json.device_token, "tok")
                compare(String(TestServer.lastRequest("profile").json.user_id), "42")
            } else {
                // Both requests would leave at once from the hub's start.
                compare(GeneralSettings.loading, false)
                compare(TestServer.openRequests(), 0)
                compare(TestServer.requestCount("profile"), 0)
                compare(TestServer.requestCount("updateDeviceToken"), 0)
            }
            tryVerify(function() { return TestServer.openRequests() === 0 && !GeneralSettings.loading }, 10000)
            stack.clear(StackView.Immediate)
            TestServer.stop()
        }

        // Both feedback forms: the comment is focused when the form shows (typing goes
        // into it) and its label stays once it is typed into.
        function test_feedbackCommentFocusedAndLabelled_data() {
            return [{ tag: "phone dialog", windows: false }, { tag: "windows page", windows: true }]
        }
        function test_feedbackCommentFocusedAndLabelled(data) {
            Platform.setWindowsLayout(data.windows)
            signIn()
            verify(TestServer.start())
            var form = null
            if (data.windows) {
                GeneralSettings.setTabIndex(2)
                Navigator.replaceAll("DesktopDasboardApp")
                tryCompare(Navigator, "currentName", "DesktopDasboardApp")
                tryVerify(function() { form = findNamed(stack.currentItem, "FeedbackScreen"); return form !== null })
            } else {
                Navigator.replaceAll("Home")
                tryCompare(Navigator, "currentName", "Home")
                // From the drawer's entry, as the student opens it.
                var drawer = findChild(stack.currentItem, "drawer")
                drawer.open()
                tryCompare(drawer, "opened", true)
                mouseClick(findNamed(drawer.contentItem, "drawerEntry_Feedback"))
                tryCompare(drawer, "visible", false)
                form = findChild(stack.currentItem, "feedbackDialog")
                tryCompare(form, "opened", true)
                form = form.contentItem
            }
            var comment = findNamed(form, "feedbackComment")
            tryVerify(function() { return comment.activeFocus })
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            compare(comment.text, "ok")
            var label = findNamed(form, "commentLabel")
            verify(label && label.visible)
            compare(label.text, "Comment")
            if (!data.windows) {
                var dialog = findChild(stack.currentItem, "feedbackDialog")
                dialog.close()
                tryVerify(function() { return !dialog.visible })
            }
            tryVerify(function() { return TestServer.openRequests() === 0 && !GeneralSettings.loading }, 10000)
            stack.clear(StackView.Immediate)
            TestServer.stop()
        }

        // A sent feedback starts a new hub with a fresh form; a failed one keeps the page
        // with what was typed.
        function test_feedbackSendOutcome_data() {
            return [{ tag: "sent", ok: true, snack: "Message sent" },
                    { tag: "failed", ok: false, snack: "Error sending message" }]
        }
        function test_feedbackSendOutcome(data) {
            Platform.setWindowsLayout(true)
            signIn()
            ScoreBox.put("user_id", 101) // a student the service knows: it refuses a comment of any other
            tryVerify(function() { return TestServer.openRequests() === 0 }, 10000)
            verify(TestServer.start())
            TestServer.setReachable(true)
            if (!data.ok)
                TestServer.setFault("contact", "HttpStatus", 500)
            GeneralSettings.setTabIndex(2)
            Navigator.replaceAll("DesktopDasboardApp")
            tryCompare(Navigator, "currentName", "DesktopDasboardApp")
            var hub = stack.currentItem
            var page = null
            tryVerify(function() { page = findNamed(hub, "FeedbackScreen"); return page !== null })
            page.form.typeIndex = 1
            page.form.comment = "Great questions"
            mouseClick(findNamed(page, "feedbackSend"))
            verify(page.form.busy)
            tryVerify(function() { return TestServer.requestCount("contact") === 1 }, 10000)
            compare(TestServer.lastRequest("contact").json.type, "Business")
            compare(TestServer.lastRequest("contact").json.comment, "Great questions")
            tryCompare(Utility, "lastSnackBar", data.snack, 10000)
            if (data.ok) {
                tryVerify(function() { return stack.currentItem !== hub }, 10000)
                compare(Navigator.currentName, "DesktopDasboardApp")
                compare(stack.depth, 1)
                compare(GeneralSettings.tabIndex, 2)
                var fresh = null
                tryVerify(function() { fresh = findNamed(stack.currentItem, "FeedbackScreen"); return fresh !== null })
                compare(fresh.form.typeIndex, -1)
                compare(fresh.form.comment, "")
            } else {
                tryCompare(page.form, "busy", false)
                compare(stack.currentItem, hub)
                compare(page.form.typeIndex, 1)
                compare(page.form.comment, "Great questions")
                verify(findNamed(page, "feedbackSend").visible)
            }
            tryVerify(function() { return TestServer.openRequests() === 0 }, 10000)
            stack.clear(StackView.Immediate)
            TestServer.stop()
        }
    }
}
