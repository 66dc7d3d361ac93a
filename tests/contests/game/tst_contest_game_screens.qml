import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Contests
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.TestSupport

// The contest subject choice and the contest game on both layouts, against the test
// service: the subjects, the load, the game opened in place of the choice, an answer,
// the dialogs and the exit question.
Item {
    id: host
    width: 1280
    height: 800

    // The last screen shown: null again once it has been destroyed.
    property Item lastPage: null

    StackView {
        id: stack
        anchors.fill: parent
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: {
            Navigator.report(depth, currentItem ? currentItem.objectName : "")
            if (currentItem)
                host.lastPage = currentItem
        }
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
    // The root's host of the toasts, for the tests that tap one.
    Loader {
        id: uiHost
        anchors.fill: parent
        z: 1000
        active: false
        sourceComponent: UiHost { }
    }
    SignalSpy { id: pushSpy; target: Navigator; signalName: "pushRequested" }
    FontMetrics { id: lineMetrics }

    TestCase {
        name: "ContestGameScreens"
        when: windowShown
        visible: true

        function child(name) { return findChild(stack.currentItem, name) }

        function waitDb(start) {
            var done = false
            start(function() { done = true })
            tryVerify(function() { return done }, 5000)
        }

        function subjects(n) {
            var rows = [[3, " MATHEMATICS"], [4, " ENGLISH LANGUAGE"], [10, " PHYSICS"], [13, " CHEMISTRY"],
                        [25, " BIOLOGY"]]
            waitDb(function(cb) { DatabaseHelper.deleteSubjectByUserId(101, cb) })
            for (var i = 0; i < n; ++i) {
                var row = { "_id": rows[i][0], "user_id": 101, "subject": rows[i][1] }
                waitDb(function(cb) { DatabaseHelper.insert(row, "subjectsTable", cb) })
            }
        }

        function init() {
            // A fresh service: the reports of an earlier test mark the contest played.
            verify(TestServer.start())
            ScoreBox.put("user_id", 101)
            ScoreBox.put("level_id", 10)
            GameDialogs.closeAll()
            // Closing one shortens the list (which is read afresh each time).
            while (Utility.openToasts.length > 0)
                Utility.closeToast(Utility.openToasts[0].id)
            stack.clear(StackView.Immediate)
        }
        function cleanup() {
            uiHost.active = false
            GameDialogs.closeAll()
            stack.clear(StackView.Immediate)
            // The screens go, and what they asked of this test's service (the hubs ask
            // for the profile and the adverts, and check the connection) ends before
            // the next test starts its own service: no request meets a closed port.
            tryVerify(function() {
                return host.lastPage === null && TestServer.openRequests() === 0 && !ConnectivityProvider.checking
            }, 10000, "the screens and their requests have not ended")
        }

        // The Windows subject tiles show the trophy picture, 20 high, at one height in
        // every tile, the name from just under it, whether it takes one line or two: the
        // block of the icon and two lines of name is centred in the tile.
        function test_desktopSubjectIconsAtOneHeight() {
            Platform.setWindowsLayout(true)
            host.width = 1280
            host.height = 800
            subjects(5)
            stack.push(Navigator.urlOf("SelectSubjectDesktopContestScreen").toString(), { contestId: "12" }, StackView.Immediate)
            tryVerify(function() { return child("subjectTile_4") !== null })
            var tops = {}, lines = {}
            for (var i = 0; i < 5; ++i) {
                var tile = child("subjectTile_" + i)
                var icon = findChild(tile, "subjectIcon")
                var name = findChild(tile, "subjectName")
                tryVerify(function() { return name.lineCount > 0 })
                tops[icon.mapToItem(tile, 0, 0).y] = true
                lines[name.lineCount] = true
                compare(name.verticalAlignment, Text.AlignTop)
                verify(name.mapToItem(tile, 0, 0).y >= icon.mapToItem(tile, 0, icon.height).y)
                compare(icon.asset, "assets/images/ic_trophy.png")
                verify(icon.valid)
                compare(icon.height, 20)
                // two lines kept for every name, the block centred
                verify(name.lineCount <= 2 && !name.truncated, name.text)
                lineMetrics.font = name.font
                verify(Math.abs(name.height - 2 * lineMetrics.lineSpacing) <= 1, name.height + " for " + name.text)
                var top = icon.mapToItem(tile, 0, 0).y
                var bottom = name.mapToItem(tile, 0, name.height).y
                fuzzyCompare(top, tile.height - bottom, 1)
            }
            verify(Object.keys(lines).length > 1, JSON.stringify(lines))
            compare(Object.keys(tops).length, 1, JSON.stringify(tops))
        }

        function test_choiceOpensTheGame_data() {
            return [
                { tag: "phone", windows: false, choice: "SelectSubjectContestScreen", game: "ContestQuestionScreen" },
                { tag: "windows", windows: true, choice: "SelectSubjectDesktopContestScreen", game: "WindowsContestScreen" }
            ]
        }
        function test_choiceOpensTheGame(data) {
            Platform.setWindowsLayout(data.windows)
            host.width = data.windows ? 1280 : 412
            host.height = data.windows ? 800 : 892
            subjects(5)
            stack.push(Navigator.urlOf(data.choice).toString(), { contestId: "12" }, StackView.Immediate)
            compare(stack.currentItem.objectName, data.choice)
            tryVerify(function() { return child("subjectTile_4") !== null })
            compare(child("noSubjectText").visible, false)
            var start = child("startContestButton")
            // A press before the subjects have been read does nothing.
            tryVerify(function() { return start.visible && child("subjectTile_4") !== null })
            mouseClick(start)
            tryCompare(stack, "depth", 1)
            tryVerify(function() { return stack.currentItem.objectName === data.game }, 5000)
            var page = stack.currentItem
            compare(page.subjectName1, " MATHEMATICS")
            verify(page.questionList1.length >= 10)

            // The start dialog, then the game runs.
            tryVerify(function() { return GameDialogs.count === 1 && GameDialogs.openRoutes[0].card !== null })
            var intro = GameDialogs.openRoutes[0].card
            compare(intro.title, "Contest")
            intro.pressedCallback()
            tryCompare(page.game, "phase", ContestGame.Playing, 5000)
            tryCompare(GameDialogs, "count", 0)
            compare(TestServer.requestCount("save_contest_question_report"), 1)
            // The clock runs in real time here: the display follows the game's countdown,
            // whatever second it has reached (its start value is the game's own test).
            verify(page.game.countdownRunning)
            compare(child("countdown").text, page.game.countdownText)
            compare(child("scoreLine").text, "0/ Question NO. 1 ")

            // An answer.
            var option = child(data.windows ? "tile0" : "_ansBtn0")
            verify(option !== null)
            mouseClick(option)
            compare(page.game.answerCount, 1)
            tryCompare(page.game, "questionNumber", 2)

            // The exit question (back on the phone, the close button on Windows); "No" keeps playing.
            if (data.windows)
                mouseClick(child("closeButton"))
            else
                keyClick(Qt.Key_Back)
            tryCompare(GameDialogs, "count", 1)
            var question = GameDialogs.openRoutes[0].card
            compare(question.question, page.game.exitQuestionText)
            question.noCallback()
            tryCompare(GameDialogs, "count", 0)
            compare(page.game.phase, ContestGame.Playing)

            // "Yes" while the service fails: Retry sends the score again and stays until
            // it is saved, then the hub.
            TestServer.setFault("update_contest_question_report", "HttpStatus", 500)
            page.game.requestExit()
            tryCompare(GameDialogs, "count", 1)
            GameDialogs.openRoutes[0].card.yesCallback()
            tryVerify(function() { return GameDialogs.count === 1 && GameDialogs.openRoutes[0].card !== null
                                          && GameDialogs.openRoutes[0].card.replayText === "Retry" }, 5000)
            compare(TestServer.requestCount("update_contest_question_report"), 1)
            TestServer.setFault("update_contest_question_report", "None")
            GameDialogs.openRoutes[0].card.replayCallback()
            tryVerify(function() { return stack.currentItem && stack.currentItem.objectName !== data.game }, 5000)
            compare(TestServer.requestCount("update_contest_question_report"), 2)
            compare(TestServer.lastRequest("update_contest_question_report").json.correct_answers !== undefined, true)
        }

        // The window manager's close after three answers asks the exit question and
        // leaves the window shown; "No" plays on, "Yes" sends one exit report with the
        // three answers and leads to the hub, the window still shown.
        function test_windowCloseAsksTheExitQuestion_data() {
            return [ { tag: "phone", windows: false, game: "ContestQuestionScreen" },
                     { tag: "windows", windows: true, game: "WindowsContestScreen" } ]
        }
        function test_windowCloseAsksTheExitQuestion(data) {
            Platform.setWindowsLayout(data.windows)
            host.width = data.windows ? 1280 : 412
            host.height = data.windows ? 800 : 892
            var list = []
            for (var i = 1; i <= 6; ++i)
                list.push({ id: 100 + i, question: "Question " + i, options: ["", "a", "b", "c", "d"], right_ans: "1" })
            stack.push(Navigator.urlOf(data.game).toString(),
                       { contestId: "12", questionList1: list, questionList2: list, questionList3: list,
                         questionList4: list, questionList5: list, subjectName1: " MATHEMATICS" }, StackView.Immediate)
            var page = stack.currentItem
            var game = page.game
            tryVerify(function() { return GameDialogs.count > 0 })
            GameDialogs.closeAll()
            game.beginPlay()
            tryCompare(game, "phase", ContestGame.Playing, 5000)
            for (var q = 1; q <= 3; ++q) {
                game.answer(q % 4)
                tryCompare(game, "questionNumber", q + 1)
            }
            compare(game.answerCount, 3)
            var win = host.Window.window
            var asked = function() { return GameDialogs.count === 1 && GameDialogs.openRoutes[0].card !== null }

            verify(!win.close())
            verify(win.visible)
            tryVerify(asked)
            compare(GameDialogs.openRoutes[0].card.question, game.exitQuestionText)
            // Asked again while it shows: still one question.
            verify(!win.close())
            compare(GameDialogs.count, 1)
            GameDialogs.openRoutes[0].card.noCallback()
            tryCompare(GameDialogs, "count", 0)
            compare(game.phase, ContestGame.Playing)
            compare(TestServer.requestCount("update_contest_question_report"), 0)

            verify(!win.close())
            tryVerify(asked)
            GameDialogs.openRoutes[0].card.yesCallback()
            tryVerify(function() { return stack.currentItem && stack.currentItem.objectName !== data.game }, 5000)
            verify(win.visible)
            compare(TestServer.requestCount("update_contest_question_report"), 1)
            var answers = JSON.parse(TestServer.lastRequest("update_contest_question_report").json.question_json)
            compare(answers.length, 3)
        }

        // The phone start dialog after a failed placeholder save: "Start" tries again and
        // "Back to the hub" beside it leads out, sending nothing.
        function test_failedStartOffersTheHub() {
            Platform.setWindowsLayout(false)
            host.width = 412
            host.height = 892
            subjects(5)
            stack.push(Navigator.urlOf("SelectSubjectContestScreen").toString(), { contestId: "12" }, StackView.Immediate)
            var start = child("startContestButton")
            // A press before the subjects have been read does nothing.
            tryVerify(function() { return start.visible && child("subjectTile_4") !== null })
            mouseClick(start)
            tryVerify(function() { return stack.currentItem.objectName === "ContestQuestionScreen" }, 5000)
            var page = stack.currentItem
            tryVerify(function() { return GameDialogs.count === 1 && GameDialogs.openRoutes[0].card !== null })
            var route = GameDialogs.openRoutes[0]
            compare(findChild(route, "Back to the hub"), null)

            TestServer.setFault("save_contest_question_report", "HttpStatus", 500)
            mouseClick(findChild(route, "Start"))
            tryVerify(function() { return page.game.startFailed }, 5000)
            tryVerify(function() { return Utility.openToasts.length === 1 })
            var texts = function() { return route.card.buttons.map(function(b) { return b.text }).join("|") }
            compare(texts(), "Back to the hub|Start")
            tryVerify(function() { return findChild(route, "Back to the hub") !== null })
            compare(GameDialogs.count, 1)

            // "Start" again: "wait..." and no way out while it saves, then both again.
            mouseClick(findChild(route, "Start"))
            compare(texts(), "wait...")
            tryVerify(function() { return page.game.startFailed }, 5000)
            compare(TestServer.requestCount("save_contest_question_report"), 2)
            var back = null
            tryVerify(function() { back = findChild(route, "Back to the hub"); return back !== null })
            mouseClick(back)
            tryVerify(function() { return stack.currentItem && stack.currentItem.objectName === "Home" }, 5000)
            compare(TestServer.requestCount("update_contest_question_report"), 0)
            tryCompare(GameDialogs, "count", 0)
        }

        // A failed question load says so and can be retried; Back leads to the hub.
        // The question stays inside its hexagon frame whatever its length, and a
        // question's picture is drawn whole beside the text: 90 wide on phones, at
        // least 120 high on Windows.
        function test_questionInsideItsFrame_data() {
            var picture = { id: 1, question: "<p>In the right-angled triangle below, how long is the side marked <b>?</b></p>"
                                             + "<img src=\"assets/images/contest/triangle.svg\">",
                            options: ["", "5 cm", "6 cm", "7 cm", "12 cm"], right_ans: "1" }
            var lengthy = { id: 2, question: "A trader bought 24 exercise books at N150 each and sold all of them at N185 each. "
                                          + "What was the profit on the whole sale, and what percentage of the cost price "
                                          + "is it, to the nearest whole number, before the cost of carrying them?",
                         options: ["", "a", "b", "c", "d"], right_ans: "1" }
            return [
                { tag: "phone, picture", windows: false, question: picture },
                { tag: "phone, long", windows: false, question: lengthy },
                { tag: "windows, picture", windows: true, question: picture },
                { tag: "windows, long", windows: true, question: lengthy }
            ]
        }
        function test_questionInsideItsFrame(data) {
            Platform.setWindowsLayout(data.windows)
            host.width = data.windows ? 1280 : 412
            host.height = data.windows ? 800 : 892
            var list = [data.question, data.question]
            stack.push(Navigator.urlOf(data.windows ? "WindowsContestScreen" : "ContestQuestionScreen").toString(),
                       { contestId: "12", questionList1: list, questionList2: list, questionList3: list,
                         questionList4: list, questionList5: list, subjectName1: " MATHEMATICS" }, StackView.Immediate)
            var page = stack.currentItem
            var frame = child("questionPanel")
            var area = findChild(frame, "questionArea")
            var content = findChild(frame, "questionContent")
            verify(frame && area && content)
            tryVerify(function() { return content.html === data.question.question && frame.height > 0 })
            // Clear of the slanted ends and inside the top and bottom borders.
            var at = content.mapToItem(frame, 0, 0)
            verify(at.x >= frame.width / 12 + 4, "starts at " + at.x + " of " + frame.width)
            verify(at.x + content.width <= frame.width * 11 / 12 - 4)
            tryVerify(function() { return content.implicitHeight <= area.height + 0.5 }, 1000,
                      content.implicitHeight + " in " + area.height)
            verify(content.mapToItem(frame, 0, 0).y >= 4)
            verify(content.mapToItem(frame, 0, content.implicitHeight).y <= frame.height - 4)
            var text = findChild(content, "questionText")
            compare(text.scale, 1)
            var pictures = findChild(content, "questionPictures")
            if (data.question.id === 1) {
                var picture = findChild(pictures, "questionPicture")
                verify(picture)
                tryCompare(picture, "status", Image.Ready)
                if (data.windows)
                    // no taller than leaves the option rows their room in the card
                    verify(picture.height >= 120, "picture " + picture.height + " high")
                else
                    compare(picture.width, 90)
                // beside the text, which keeps whole sentences on its own lines
                verify(pictures.x >= text.x + text.width)
                verify(picture.height > 0)
            } else {
                verify(text.implicitHeight > 2 * text.font.pixelSize)  // more than one line, none cut
                compare(pictures.height, 0)
            }
            // About 10 between the subject line and the question, which fills the frame
            // when it is long.
            if (!data.windows) {
                waitForRendering(frame)
                var gap = content.mapToItem(frame, 0, 0).y - child("subjectLine").mapToItem(frame, 0, child("subjectLine").height).y
                if (data.question.id === 2) {
                    verify(frame.height > 150)
                    fuzzyCompare(gap, 10, 1)
                } else {
                    verify(gap >= 9.5, "gap " + gap)
                }
            }
        }

        // The number, white and bold at its size (30 on Windows, 38 on phones), not
        // shrunk, and what it draws inside the dial's window; on Windows at the dial's
        // top centre, 10 below its top, W/6 wide and H/18 high.
        function test_countdownInTheDialsWindow_data() {
            return [{ tag: "windows 1280x720", windows: true, w: 1280, h: 720, size: 30 },
                    { tag: "windows 1920x1080", windows: true, w: 1920, h: 1080, size: 30 },
                    { tag: "phone 412x892", windows: false, w: 412, h: 892, size: 38 },
                    { tag: "phone 360x800", windows: false, w: 360, h: 800, size: 38 }]
        }
        function test_countdownInTheDialsWindow(data) {
            Platform.setWindowsLayout(data.windows)
            host.width = data.w
            host.height = data.h
            var q = { id: 7, question: "What is 7 x 8?", options: ["", "54", "56", "64", "48"], right_ans: "2" }
            var list = [q, q]
            stack.push(Navigator.urlOf(data.windows ? "WindowsContestScreen" : "ContestQuestionScreen").toString(),
                       { contestId: "12", questionList1: list, questionList2: list, questionList3: list,
                         questionList4: list, questionList5: list, subjectName1: " MATHEMATICS" }, StackView.Immediate)
            var page = stack.currentItem
            var clock = child("countdown")
            var dial = child("countdownBox")
            verify(/^01:0[01]$/.test(clock.text), clock.text)
            compare(clock.font.pixelSize, data.size)
            verify(clock.font.bold)
            compare(clock.fontSizeMode, Text.FixedSize)
            if (data.windows) {
                fuzzyCompare(clock.width, page.width / 6, 0.5)
                fuzzyCompare(clock.height, page.height / 18, 0.5)
                compare(clock.mapToItem(dial, 0, 0).y, 10)
                fuzzyCompare(clock.mapToItem(dial, clock.width / 2, 0).x, dial.width / 2, 0.5)
            }
            var left = clock.mapToItem(dial, (clock.width - clock.contentWidth) / 2, 0).x
            var top = clock.mapToItem(dial, 0, (clock.height - clock.contentHeight) / 2).y
            var w = dial.window
            verify(left >= w.x && left + clock.contentWidth <= w.x + w.width,
                   "text " + left + "+" + clock.contentWidth + " across the window " + w.x + "+" + w.width)
            verify(top >= w.y && top + clock.contentHeight <= w.y + w.height,
                   "text " + top + "+" + clock.contentHeight + " down the window " + w.y + "+" + w.height)
        }

        // A picture question on a phone leaves the whole game on the page: the last
        // option and "Next Subject" show without scrolling, at both common widths.
        function test_phonePictureQuestionFitsThePage_data() {
            return [ { tag: "360 wide", width: 360, height: 800 },
                     { tag: "412 wide", width: 412, height: 892 } ]
        }
        function test_phonePictureQuestionFitsThePage(data) {
            Platform.setWindowsLayout(false)
            host.width = data.width
            host.height = data.height
            var picture = { id: 1, question: "<p>Find the area of the circle shown. (Take &pi; = 22/7)</p>"
                                             + "<img src=\"assets/images/contest/circle.svg\">",
                            options: ["", "44 cm<sup>2</sup>", "154 cm<sup>2</sup>", "49 cm<sup>2</sup>",
                                      "308 cm<sup>2</sup>"], right_ans: "2" }
            var list = [picture]
            stack.push(Navigator.urlOf("ContestQuestionScreen").toString(),
                       { contestId: "12", questionList1: list, questionList2: list, questionList3: list,
                         questionList4: list, questionList5: list, subjectName1: " MATHEMATICS" }, StackView.Immediate)
            var page = stack.currentItem
            var game = page.game
            tryVerify(function() { return GameDialogs.count > 0 })
            GameDialogs.closeAll()
            game.beginPlay()
            // playing (the placeholder report saved)
            tryVerify(function() { return game.phase >= 2 }, 5000)
            compare(game.questionText, picture.question)
            tryCompare(findChild(child("questionPanel"), "questionPicture"), "status", Image.Ready)
            for (var p = 0; p < 4; ++p)
                if (game.placeIsRight(p)) { game.answer(p); break }
            tryVerify(function() { return game.nextSubjectShown }, 3000)
            // the last question stays on screen with its picture
            compare(game.questionText, picture.question)
            var last = child("_ansBtn3")
            var next = child("nextSubjectButton")
            verify(next.visible)
            var items = [last, next]
            for (var i = 0; i < items.length; ++i) {
                var bottom = items[i].mapToItem(page, 0, items[i].height).y
                verify(bottom <= page.height, items[i].objectName + " ends at " + bottom + " of " + page.height)
            }
        }

        function test_failedLoadShowsRetry() {
            Platform.setWindowsLayout(false)
            host.width = 412
            host.height = 892
            subjects(5)
            TestServer.setFault("question_by_contest", "HttpStatus", 500)
            stack.push(Navigator.urlOf("SelectSubjectContestScreen").toString(), { contestId: "12" }, StackView.Immediate)
            var start = child("startContestButton")
            // A press before the subjects have been read does nothing.
            tryVerify(function() { return start.visible && child("subjectTile_4") !== null })
            mouseClick(start)
            tryVerify(function() { return child("startError").visible }, 5000)
            verify(child("startErrorText").text.length > 0)
            compare(child("startProgress").visible, false)
            TestServer.setFault("question_by_contest", "None")
            mouseClick(child("retryButton"))
            tryVerify(function() { return stack.currentItem.objectName === "ContestQuestionScreen" }, 5000)
        }

        // A student with a report for this contest: the message, then the hub 2 seconds
        // later, the message still open over it until its "Ok", whose tap opens nothing.
        function test_alreadyPlayedLeavesForTheHub() {
            Platform.setWindowsLayout(false)
            host.width = 412
            host.height = 892
            uiHost.active = true
            subjects(2)
            stack.push(Navigator.urlOf("SelectSubjectContestScreen").toString(), { contestId: "13" }, StackView.Immediate)
            var start = child("startContestButton")
            tryVerify(function() { return start.visible && stack.currentItem.backend.gate === ContestStartState.GatePlayed })
            mouseClick(start)
            tryVerify(function() { return Utility.openToasts.length === 1 })
            compare(Utility.openToasts[0].message, "Ooop! Sorry, \n You have already played the")
            tryVerify(function() { return stack.currentItem && stack.currentItem.objectName === "Home" }, 10000)
            compare(stack.depth, 1)
            compare(Utility.openToasts.length, 1)
            var toast = uiHost.item.toastDialogs[0]
            tryCompare(toast, "opened", true)
            pushSpy.clear()
            mouseClick(findChild(toast.footer, "toastOk"))
            tryCompare(Utility.openToasts, "length", 0)
            tryCompare(uiHost.item.toastDialogs, "length", 0)
            compare(pushSpy.count, 0)
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "Home")
        }

        // Fewer than five subjects: the message, and the screen stays.
        function test_fewerThanFive() {
            Platform.setWindowsLayout(false)
            subjects(4)
            stack.push(Navigator.urlOf("SelectSubjectContestScreen").toString(), { contestId: "12" }, StackView.Immediate)
            var start = child("startContestButton")
            tryVerify(function() { return start.visible && child("subjectTile_3") !== null })
            mouseClick(start)
            tryVerify(function() { return Utility.openToasts.length === 1 })
            compare(Utility.openToasts[0].message, "Ooop! Sorry, \n Only Five(5) Subjects are allowed")
            compare(stack.currentItem.objectName, "SelectSubjectContestScreen")
        }
    }
}
