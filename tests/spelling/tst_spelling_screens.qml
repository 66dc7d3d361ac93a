import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.App
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Spelling
import Quillmere.Widgets

// The spelling-bee screens on a navigation stack that answers the navigator as the
// root does: the home with its choices, the loading page, a game played through the
// on-screen and the physical keyboard, the instruction dialog.
Item {
    id: host
    width: 1280
    height: 900

    StackView {
        id: stack
        anchors.fill: parent
        onDepthChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
        onCurrentItemChanged: Navigator.report(depth, currentItem ? currentItem.objectName : "")
    }
    Connections {
        target: Navigator
        function onPushRequested(url, properties, name) { stack.push(url, properties, StackView.Immediate) }
        function onPopRequested() { if (stack.depth > 1) stack.pop(StackView.Immediate) }
    }

    Component {
        id: gameComponent
        GamePage {
            questionSet: ["CRANE"]
            wordLength: 5
            maxAttempts: 2
        }
    }
    Component { id: letterTile; LetterTile {} }
    Component { id: instructionComponent; InstructionDialog {} }
    Component { id: loadingComponent; LoadingPage {} }
    // A dialog of the rest of the app (the profile's "Error", the teacher sign-in).
    Component { id: appDialog; AppDialog { title: "Error"; text: "x"; primaryText: "OK" } }
    Component {
        id: lonelyBox
        Item {
            SingleSelectionBox { boxId: 3; width: 60; height: 60 }
        }
    }

    Component {
        id: groupOfTwo
        SelectionGroupProvider {
            initialId: 1
            width: 140; height: 60
            property alias first: one
            property alias second: two
            SingleSelectionBox { id: one; boxId: 1; x: 0; width: 60; height: 60 }
            SingleSelectionBox { id: two; boxId: 2; x: 70; width: 60; height: 60 }
        }
    }
    SignalSpy { id: selectedSpy; signalName: "selected" }

    TestCase {
        id: test
        name: "SpellingScreens"
        when: windowShown
        visible: true

        function init() {
            stack.clear(StackView.Immediate)
        }
        function cleanup() {
            stack.clear(StackView.Immediate)
            wait(0)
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
        function tap(item) {
            verify(item, "item to tap")
            mouseClick(item)
        }
        function boxIn(screen, name) {
            var b = findNamed(screen, name)
            verify(b, name)
            return b
        }
        function openHome() {
            stack.push(Navigator.urlOf("SpelllingHomeScreen"), {}, StackView.Immediate)
            var home = stack.currentItem
            verify(home)
            settle()
            return home
        }
        // positioners lay out at the next frame
        function settle() { wait(50) }
        function keyOf(game, name) { return findNamed(game, "key_" + name) }

        function test_homeDefaultsAndChoices() {
            var home = openHome()
            var s = home.offline.settings
            compare(s.wordLength, 5)
            compare(s.maxAttempts, 6)
            compare(s.selectedDicBook, 0)
            verify(boxIn(home, "lengthBox_5").box.chosen)
            verify(boxIn(home, "attemptBox_6").box.chosen)
            verify(boxIn(home, "listBox_All").box.chosen)
            verify(!boxIn(home, "lengthBox_4").box.chosen)
            compare(String(s.lengthColor), "#4caf50")
            tap(boxIn(home, "lengthBox_8"))
            compare(s.wordLength, 8)
            compare(String(s.lengthColor), "#f06292")
            verify(boxIn(home, "lengthBox_8").box.chosen)
            verify(!boxIn(home, "lengthBox_5").box.chosen)
            // tapping the chosen box again chooses it again and changes nothing else
            tap(boxIn(home, "lengthBox_8"))
            compare(s.wordLength, 8)
            verify(!boxIn(home, "lengthBox_5").box.chosen)
        }

        function test_startNormalOpensTheChosenGame() {
            var home = openHome()
            tap(boxIn(home, "lengthBox_4"))
            tap(boxIn(home, "attemptBox_1"))
            var jss = boxIn(home, "listBox_JSS")
            tap(jss)
            var start = findNamed(home, "startNormal")
            tap(start)
            tap(start) // one tap, one game page
            compare(stack.depth, 2)
            var loading = stack.currentItem
            compare(loading.objectName, "LoadingPage")
            compare(loading.dicBook, "JSS")
            compare(loading.wordLength, 4)
            compare(loading.maxAttempts, 1)
            tryVerify(function() { return loading.game !== null }, 5000)
            var game = loading.game
            settle()
            compare(game.display.board.wordLength, 4)
            compare(game.display.board.maxAttempts, 1)
            verify(findNamed(game, "tile_0_3"))
            verify(!findNamed(game, "tile_1_0"))
            for (var i = 0; i < game.questionSet.length; ++i)
                compare(game.questionSet[i].length, 4)
            // back to the settings, which stay as they were; a new game starts again
            tap(findNamed(game, "gameBack"))
            compare(stack.depth, 1)
            // leaving the page removes every listener of the game
            var events = ["ValidationEnds", "NewGame", "Attempt", "Validation", "AnimationStops", "Result"]
            for (var e = 0; e < events.length; ++e)
                verify(EventBus.listenerCount(events[e]) <= 0, events[e])
            compare(home.offline.settings.wordLength, 4)
            tap(start)
            compare(stack.depth, 2)
            tryVerify(function() { return stack.currentItem.game !== null }, 5000)
        }

        function test_backWhileLoadingBuildsNoGame() {
            openHome()
            Navigator.push("LoadingPage", { dicBook: "All", wordLength: 5, maxAttempts: 6 })
            var loading = stack.currentItem
            verify(findNamed(loading, "loadingView").visible)
            Navigator.pop()
            compare(stack.depth, 1)
            wait(300)
            compare(EventBus.listenerCount("ValidationEnds") <= 0, true)
            compare(EventBus.listenerCount("Attempt") <= 0, true)
        }

        function test_loadFailureOffersRetry() {
            openHome()
            Navigator.push("LoadingPage", { dicBook: "JSS", wordLength: 3, maxAttempts: 6 })
            var loading = stack.currentItem
            tryVerify(function() { return findNamed(loading, "loadFailedView").visible }, 5000)
            settle()
            verify(findNamed(loading, "loadMessage").text.indexOf("3 letters") >= 0)
            compare(loading.game, null)
            tap(findNamed(loading, "loadingBack"))
            compare(stack.depth, 1)
        }

        // A list that cannot be read or has no words of the length: the page keeps the
        // game's title and back arrow; a read that failed offers the spelling bee's own
        // filled button to read again.
        function test_unreadableListPage_data() {
            return [{ tag: "unreadable", folder: ":/no-word-lists", length: 5, retry: true },
                    { tag: "no words of the length", folder: "", length: 3, retry: false }]
        }
        function test_unreadableListPage(data) {
            var loading = createTemporaryObject(loadingComponent, host,
                                                { dicBook: "JSS", wordLength: data.length, maxAttempts: 6, autoStart: false,
                                                  width: 412, height: 892 })
            if (data.folder !== "")
                loading.loader.listFolder = data.folder
            loading.loader.load()
            tryVerify(function() { return findNamed(loading, "loadFailedView").visible }, 5000)
            var title = findNamed(loading, "loadingTitle")
            verify(title.visible)
            compare(title.text, "Spelling Bee")
            verify(findNamed(loading, "loadingBack").visible)
            var retry = findNamed(loading, "retryButton")
            compare(retry.visible, data.retry)
            // the same button as "Start Normal": teal 800 with white text
            compare(String(retry.background.color), "#00695c")
            compare(String(retry.contentItem.color), "#ffffff")
            if (data.retry) {
                loading.loader.listFolder = ""
                tap(retry)
                tryVerify(function() { return loading.game !== null }, 5000)
            }
        }

        function test_wholeGameThroughTheKeyboard() {
            var game = createTemporaryObject(gameComponent, host, { width: 412, height: 892 })
            verify(game)
            settle()
            game.display.board.revealStepMs = 20
            game.gameState.confettiMs = 100
            compare(game.provider.checker.targetWord, "CRANE")
            // speaking never blocks nor disables the button (no audio output here)
            var speak = findNamed(game, "speakButton")
            tap(speak)
            tap(speak)
            verify(speak.enabled)
            // a word that is not in the dictionary
            var letters = ["C", "R", "A", "N", "Q"]
            for (var i = 0; i < letters.length; ++i)
                tap(keyOf(game, letters[i]))
            compare(findNamed(game, "tile_0_4").letter, "Q")
            tap(keyOf(game, "enter"))
            var info = game.provider.infoDialog
            tryVerify(function() { return info.opened })
            tap(findNamed(info.footer, "dialogButton_OK"))
            tryVerify(function() { return !info.visible })
            tap(keyOf(game, "backspace"))
            // the physical keyboard types the same way
            game.forceActiveFocus()
            keyClick(Qt.Key_E)
            compare(game.provider.checker.currentGuess, "CRANE")
            keyClick(Qt.Key_Return)
            tryCompare(game.display.board, "currentRow", 1, 2000)
            compare(findNamed(game, "tile_0_0").tileState, 1)
            compare(keyOf(game, "C").letterState, 1)
            verify(game.gameState.confettiRunning)
            var result = game.provider.resultDialog
            tryVerify(function() { return result.opened }, 3000)
            compare(result.text, "Won")
            // while a dialog is open, physical keys type nothing
            keyClick(Qt.Key_S)
            compare(findNamed(game, "tile_1_0").letter, "")
            tap(findNamed(result.footer, "dialogButton_New Game"))
            tryVerify(function() { return !result.visible })
            compare(game.display.board.currentRow, 0)
            compare(findNamed(game, "tile_0_0").letter, "")
            compare(keyOf(game, "C").letterState, 0)
            // the new-game button in the middle of a reveal clears the board
            game.display.board.revealStepMs = 5000
            game.forceActiveFocus()
            var word = [Qt.Key_C, Qt.Key_R, Qt.Key_A, Qt.Key_N, Qt.Key_E, Qt.Key_Return]
            for (var j = 0; j < word.length; ++j)
                keyClick(word[j])
            verify(game.display.board.isRevealing)
            compare(findNamed(game, "tile_0_0").tileState, 1)
            tap(findNamed(game, "newGameButton"))
            verify(!game.display.board.isRevealing)
            compare(findNamed(game, "tile_0_0").tileState, 0)
            compare(findNamed(game, "tile_0_0").letter, "")
        }

        // WCAG contrast between two colours
        function contrast(a, b) {
            function lum(c) {
                function ch(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        function test_checkedTilesReadWhiteLetters_data() {
            var rows = []
            var states = [1, 2, -1]
            for (var i = 0; i < states.length; ++i)
                for (var d = 0; d < 2; ++d)
                    rows.push({ tag: "state " + states[i] + (d ? " dark" : " light"), state: states[i], dark: d === 1 })
            return rows
        }
        function test_checkedTilesReadWhiteLetters(data) {
            var tile = createTemporaryObject(letterTile, host, { width: 60, height: 60, letter: "S",
                                                                 tileState: data.state, dark: data.dark })
            var face = findNamed(tile, "tileFace")
            var letter = face.children[0]
            compare(String(letter.color), "#ffffff")
            verify(contrast(face.color, letter.color) >= 4.5,
                   "letter on " + face.color + ": " + contrast(face.color, letter.color).toFixed(2))
        }
        function test_keysReadTheirLabels_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_keysReadTheirLabels(data) {
            // a game hiding CLEAN puts the word in the dictionary for the next one
            verify(createTemporaryObject(gameComponent, host, { questionSet: ["CLEAN"] }))
            var game = createTemporaryObject(gameComponent, host, { width: 1280, height: 800, dark: data.dark })
            settle()
            game.display.board.revealStepMs = 10
            game.forceActiveFocus()
            var word = [Qt.Key_C, Qt.Key_L, Qt.Key_E, Qt.Key_A, Qt.Key_N, Qt.Key_Return] // green, grey, gold
            for (var j = 0; j < word.length; ++j)
                keyClick(word[j])
            tryCompare(game.display.board, "currentRow", 1, 2000)
            compare(keyOf(game, "C").letterState, 1)
            compare(keyOf(game, "L").letterState, -1)
            compare(keyOf(game, "E").letterState, 2)
            var names = ["C", "L", "E", "Q", "enter", "backspace"]
            for (var i = 0; i < names.length; ++i) {
                var k = keyOf(game, names[i])
                verify(contrast(k.keyColor, k.labelColor) >= 4.5, names[i] + " key: " + contrast(k.keyColor, k.labelColor).toFixed(2))
            }
            // in the dark theme the keys are dark too, and an untouched key stays apart
            // from one not in the word
            verify((contrast(keyOf(game, "Q").keyColor, Qt.color("#303030")) < 3) === data.dark)
            verify(String(keyOf(game, "Q").keyColor) !== String(keyOf(game, "L").keyColor))
        }

        // A lost game keeps its board: the tiles have the size of a full board whatever
        // the number of attempts, and the result leaves the board in sight, in the
        // page's theme.
        function test_lossKeepsTheBoardInSight_data() {
            return [{ tag: "windows light", width: 1280, height: 800, dark: false },
                    { tag: "phone dark", width: 412, height: 892, dark: true }]
        }
        function test_lossKeepsTheBoardInSight(data) {
            // a game hiding HOUSE puts the word in the dictionary for the next one; each
            // game sees the others' moves on the main bus, so one plays at a time
            var maker = gameComponent.createObject(host, { questionSet: ["HOUSE"] })
            settle()
            maker.dispose()
            maker.destroy()
            var full = gameComponent.createObject(host, { width: data.width, height: data.height, maxAttempts: 6 })
            settle()
            var fullTile = findNamed(full, "tile_0_0").width
            full.dispose()
            full.destroy()
            var game = createTemporaryObject(gameComponent, host, { width: data.width, height: data.height,
                                                                    maxAttempts: 1, dark: data.dark })
            settle()
            compare(findNamed(game, "tile_0_0").width, fullTile)
            verify(fullTile <= 72)
            game.display.board.revealStepMs = 10
            game.forceActiveFocus()
            var word = [Qt.Key_H, Qt.Key_O, Qt.Key_U, Qt.Key_S, Qt.Key_E, Qt.Key_Return]
            for (var j = 0; j < word.length; ++j)
                keyClick(word[j])
            var result = game.provider.resultDialog
            tryVerify(function() { return result.opened }, 3000)
            verify(result.text.indexOf("Lost") === 0, result.text)
            var grid = findNamed(game, "tileGrid")
            var gridBottom = grid.mapToItem(null, 0, grid.height).y
            var dialogTop = result.background.mapToItem(null, 0, 0).y
            verify(dialogTop >= gridBottom, "dialog at " + dialogTop + ", board down to " + gridBottom)
            compare(String(result.background.color), data.dark ? "#2b2b2b" : "#ffffff")
            tap(findNamed(result.footer, "dialogButton_Back"))
            tryVerify(function() { return !result.visible })
        }

        function test_instructionDialog_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_instructionDialog(data) {
            var game = createTemporaryObject(gameComponent, host, { width: 1280, height: 800 })
            settle()
            var dialog = game.instructions
            dialog.dark = data.dark
            tap(findNamed(game, "gameHelp"))
            tryVerify(function() { return dialog.opened }, 2000)
            var bingo = findNamed(dialog.contentItem, "sampleBingo")
            var b = findNamed(bingo, "sample_0")
            var i = findNamed(bingo, "sample_1")
            compare(String(b.color), "#2e7d32")
            compare(String(i.color), data.dark ? "#303030" : "#ffffff")
            compare(String(i.border.color), data.dark ? "#616161" : "#bdbdbd")
            compare(i.letter, "I") // a state-0 sample shows its letter
            var sysu = findNamed(dialog.contentItem, "sampleSysu")
            compare(String(findNamed(sysu, "sample_1").color), "#a86400")
            compare(String(findNamed(sysu, "sample_2").color), "#616161")
            // "Got it!" is a text button: no fill of its own, its label grey 850 where
            // that reads, a readable one on the dark dialog
            var gotIt = findNamed(dialog.contentItem, "gotIt")
            compare(gotIt.text, "Got it!")
            verify(gotIt.background === undefined, "a filled button")
            compare(String(gotIt.color), data.dark ? "#ffffff" : "#303030")
            verify(AppTheme.contrast(gotIt.color, dialog.background.color) >= 4.5)
            tap(gotIt)
            tryVerify(function() { return !dialog.visible }, 2000)
        }

        // The dialog's title and, in order, its headings, paragraphs and sample rows.
        function test_instructionTexts_data() {
            return [
                { tag: "title", part: -1, kind: "title", text: "How To Play" },
                { tag: "heading: aim", part: 0, kind: "heading", text: "Aim Of The Game" },
                { tag: "six tries", part: 1, kind: "paragraph",
                  text: "The aim of the spelling bee is to guess a word within six tries." },
                { tag: "valid word", part: 2, kind: "paragraph",
                  text: "Each guess should be a valid word which matches the length of the hidden word, length of which by default is five characters long." },
                { tag: "colours below", part: 3, kind: "paragraph",
                  text: "After each guess, the color of the tiles will change to infer how close your answer is to the word. The meaning of the colors is shown below." },
                { tag: "heading: colours", part: 4, kind: "heading", text: "Read The Colors" },
                { tag: "row BINGO", part: 5, kind: "tiles", text: "BINGO 1,0,0,0,0" },
                { tag: "green", part: 6, kind: "paragraph",
                  text: "The green tile shows that letter B is in the word and it's in the right spot." },
                { tag: "row SYSU", part: 7, kind: "tiles", text: "SYSU 1,2,-1,0" },
                { tag: "yellow", part: 8, kind: "paragraph",
                  text: "The yellow tile shows that letter Y is in the word but it's not in the right spot." },
                { tag: "row OOPS", part: 9, kind: "tiles", text: "OOPS -1,-1,-1,-1" },
                { tag: "grey", part: 10, kind: "paragraph",
                  text: "A grey tile shows the letter is not in the word. For example, O, P, S are not in the word." }
            ]
        }
        function test_instructionTexts(data) {
            var dialog = createTemporaryObject(instructionComponent, host)
            var body = findNamed(dialog.contentItem, "instructionBody")
            verify(body)
            compare(body.children.length, 11)
            if (data.part < 0) {
                // the title stands above the scrolling list
                var title = dialog.contentItem.children[0]
                compare(title.text, data.text)
                verify(title.y < findNamed(dialog.contentItem, "instructionList").y)
                return
            }
            var part = body.children[data.part]
            var kind = part.letters !== undefined ? "tiles" : part.wrapMode !== undefined ? "paragraph" : "heading"
            compare(kind, data.kind)
            var text = kind === "tiles" ? part.letters.join("") + " " + part.states.join(",") : part.text
            compare(text, data.text)
        }

        // On a short screen the text scrolls beside its scroll bar, never under it: every
        // paragraph, heading and sample row ends left of the bar, which stays shown.
        function test_instructionTextKeepsClearOfItsScrollBar_data() {
            return [{ tag: "phone", w: 360, h: 560 }, { tag: "short window", w: 900, h: 420 }]
        }
        function test_instructionTextKeepsClearOfItsScrollBar(data) {
            var game = createTemporaryObject(gameComponent, host, { width: data.w, height: data.h })
            settle()
            var dialog = game.instructions
            tap(findNamed(game, "gameHelp"))
            tryVerify(function() { return dialog.opened }, 2000)
            var list = findNamed(dialog.contentItem, "instructionList")
            var bar = findNamed(dialog.contentItem, "instructionScroll")
            var body = findNamed(dialog.contentItem, "instructionBody")
            verify(list && bar && body)
            tryVerify(function() { return list.overflows && bar.visible })
            compare(bar.policy, ScrollBar.AlwaysOn)
            var barLeft = bar.mapToItem(list, 0, 0).x
            var parts = body.children
            verify(parts.length >= 11)
            for (var i = 0; i < parts.length; ++i) {
                var right = parts[i].mapToItem(list, parts[i].width, 0).x
                verify(right <= barLeft, "part " + i + " ends at " + right + ", the bar starts at " + barLeft)
                if (parts[i].contentWidth !== undefined)
                    verify(parts[i].mapToItem(list, parts[i].contentWidth, 0).x <= barLeft)
            }
            tap(findNamed(dialog.contentItem, "gotIt"))
            tryVerify(function() { return !dialog.visible }, 2000)
        }

        function test_themeButtonSwitchesTheTheme() {
            Platform.setWindowsLayout(true)
            MyAppState.start() // the root's "ToggleTheme" listener
            var game = createTemporaryObject(gameComponent, host, { width: 1280, height: 800 })
            settle()
            var before = MyAppState.dark
            compare(game.dark, before)
            var tileFill = findNamed(game, "tile_0_0").children[0]
            var lightFill = String(tileFill.color)
            var elsewhere = createTemporaryObject(appDialog, host)
            var appDark = AppTheme.dark
            var card = String(elsewhere.background.color)
            tap(findNamed(game, "themeButton"))
            compare(MyAppState.dark, !before)
            compare(game.dark, !before)
            verify(String(tileFill.color) !== lightFill) // the tiles take the other palette
            // The choice is the spelling pages' own: the rest of the app keeps its theme.
            compare(AppTheme.dark, appDark)
            compare(elsewhere.dark, appDark)
            compare(String(elsewhere.background.color), card)
            tap(findNamed(game, "themeButton"))
            compare(MyAppState.dark, before)
            compare(String(tileFill.color), lightFill)
        }

        // Every tap on a box reports it, also on the box already chosen, so that what
        // follows the group (the settings) can take it again.
        function test_everyTapReportsItsBox() {
            var group = createTemporaryObject(groupOfTwo, host)
            verify(group)
            selectedSpy.clear()
            selectedSpy.target = group
            var taps = [[group.first, 1], [group.first, 1], [group.second, 2], [group.second, 2], [group.first, 1]]
            for (var i = 0; i < taps.length; ++i) {
                tap(taps[i][0])
                compare(selectedSpy.count, i + 1, "tap " + i)
                compare(selectedSpy.signalArguments[i][0], taps[i][1], "tap " + i)
                compare(group.selectedId, taps[i][1])
                verify(taps[i][0].chosen)
            }
            // the home's settings follow a tap on the chosen box, whatever set them since
            var home = openHome()
            var s = home.offline.settings
            tap(boxIn(home, "lengthBox_8"))
            s.wordLength = 6
            tap(boxIn(home, "lengthBox_8"))
            compare(s.wordLength, 8)
        }

        function test_boxOutsideAGroupFailsClearly() {
            ignoreWarning(/stands outside a SelectionGroupProvider/)
            var item = createTemporaryObject(lonelyBox, host)
            verify(item)
        }
    }
}
