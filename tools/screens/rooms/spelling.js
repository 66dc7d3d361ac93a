.pragma library
// The screens of this room in the screen tour (make screens). Each entry:
//   name       the picture's file name (build/screens/<layout>/<name>.png)
//   url        the screen's QML file, e.g. "qrc:/qt/qml/Quillmere/Accounts/Register.qml"
//   properties (optional) the screen's properties
//   layouts    (optional) ["windows", "phone"] by default
//   signedIn   (optional) true by default: the demo student is in the box with subjects
//   ready      (optional) function(item, tour): brings the screen into the state shown
//              (tour.find(item, objectName), tour.click(item), tour.service.setFault(...),
//              tour.layout is "windows" or "phone")
//   settle     (optional) the longest wait, in milliseconds, for the screen to settle
//              (nothing loading, opening or moving) before the picture and after the
//              ready step; 600 by default
//   everySize  (optional) true by default: the layout check also looks at the screen
//              at the layout's other sizes (1366x768 and 1920x1080, 360x800); false:
//              at the pictures' size only
//   excuse     (optional) findings of the layout check that the screen draws on
//              purpose: [{ kind: "cut text", item: "objectName" or "File.qml:line",
//              reason: "one line: why" }]; kind is "broken word", "cut text",
//              "outside", "overlap", "hyphen break" or "lone label"
var S = "qrc:/qt/qml/Quillmere/Spelling/"

// A game loaded from the JSS list (the page the home's "Start Normal" opens).
var game = { dicBook: "JSS", wordLength: 5, maxAttempts: 6 }
function loaded(item, tour) {
    if (!tour.waitFor(function() { return item.game !== null }, 8000))
        throw new Error("the game did not load")
    tour.wait(100)
    return item.game
}
function type(g, word) {
    for (var i = 0; i < word.length; ++i)
        g.display.keyboard.press(0, word.charAt(i))
}
function enter(g) { g.display.keyboard.press(2, "") }
// Two scored rows and a third being typed; the reveal runs quickly for the picture.
function twoRows(g, tour) {
    g.display.board.revealStepMs = 10
    type(g, "HOUSE"); enter(g)
    tour.waitFor(function() { return g.display.board.currentRow === 1 }, 3000)
    type(g, "PLANT"); enter(g)
    tour.waitFor(function() { return g.display.board.currentRow === 2 }, 3000)
    type(g, "ST")
}
function hidden(g) { return g.provider.checker.targetWord }

var screens = [
    { name: "spelling-home", url: S + "SpelllingHomeScreen.qml" },
    { name: "spelling-home-chosen", url: S + "SpelllingHomeScreen.qml", settle: 1200,
      ready: function(item, tour) {
          // the groups choose as a tap would; the list chosen is one that the phone
          // shows without scrolling (its list row runs on beyond the edge)
          tour.find(item, "lengthGroup").select(8)
          tour.find(item, "attemptsGroup").select(1)
          tour.find(item, "listGroup").select(1)
      } },
    { name: "spelling-home-help", url: S + "SpelllingHomeScreen.qml", settle: 1200,
      ready: function(item, tour) { item.showInstructionDialog() } },
    { name: "spelling-loading", url: S + "LoadingPage.qml",
      properties: { dicBook: "JSS", wordLength: 5, maxAttempts: 6, autoStart: false } },
    // A list that cannot be read (read from a folder that does not hold the lists).
    { name: "spelling-load-failed", url: S + "LoadingPage.qml",
      properties: { dicBook: "JSS", wordLength: 5, maxAttempts: 6, autoStart: false },
      ready: function(item, tour) {
          item.loader.listFolder = ":/no-word-lists"
          item.loader.load()
          tour.waitFor(function() { return item.loader.message !== "" && !item.loader.loading }, 5000)
      } },
    { name: "spelling-game", url: S + "LoadingPage.qml", properties: game,
      ready: function(item, tour) { loaded(item, tour) } },
    { name: "spelling-game-playing", url: S + "LoadingPage.qml", properties: game, settle: 1200,
      ready: function(item, tour) { twoRows(loaded(item, tour), tour) } },
    { name: "spelling-game-eight", url: S + "LoadingPage.qml", properties: { dicBook: "SSS", wordLength: 8, maxAttempts: 8 }, settle: 1200,
      ready: function(item, tour) {
          var g = loaded(item, tour)
          g.display.board.revealStepMs = 10
          type(g, "STUDENTS"); enter(g)
          tour.waitFor(function() { return g.display.board.currentRow === 1 }, 3000)
      } },
    { name: "spelling-not-a-word", url: S + "LoadingPage.qml", properties: game,
      ready: function(item, tour) {
          var g = loaded(item, tour)
          type(g, "QZXQZ"); enter(g)
      } },
    // Taken in the middle of the burst: its seconds run long here, and the picture
    // waits until the pieces are well spread.
    { name: "spelling-confetti", url: S + "LoadingPage.qml", properties: game, settle: 0,
      ready: function(item, tour) {
          var g = loaded(item, tour)
          g.display.board.revealStepMs = 10
          g.gameState.confettiMs = 40000
          type(g, hidden(g)); enter(g)
          if (!tour.waitFor(function() { return g.gameState.confettiRunning && g.confettiProgress >= 0.3 }, 8000))
              throw new Error("the confetti did not fly")
      } },
    { name: "spelling-won", url: S + "LoadingPage.qml", properties: game, settle: 800,
      ready: function(item, tour) {
          var g = loaded(item, tour)
          g.display.board.revealStepMs = 10
          g.gameState.confettiMs = 50
          twoRows(g, tour)
          g.display.keyboard.press(1, ""); g.display.keyboard.press(1, "")
          type(g, hidden(g)); enter(g)
          tour.waitFor(function() { return g.provider.resultDialog.visible }, 3000)
      } },
    // A lost game on a full board: six wrong guesses, the result over the keyboard.
    { name: "spelling-lost", url: S + "LoadingPage.qml", properties: game, settle: 800,
      ready: function(item, tour) {
          var g = loaded(item, tour)
          g.display.board.revealStepMs = 10
          var words = ["HOUSE", "PLANT", "WATER", "BREAD", "CHAIR", "TABLE", "GREEN"].filter(function(w) { return w !== hidden(g) })
          for (var i = 0; i < 6; ++i) {
              type(g, words[i]); enter(g)
              if (i < 5)
                  tour.waitFor(function() { return g.display.board.currentRow === i + 1 }, 3000)
          }
          tour.waitFor(function() { return g.provider.resultDialog.visible }, 3000)
      } },
    { name: "spelling-game-help", url: S + "LoadingPage.qml", properties: game, settle: 1200,
      ready: function(item, tour) { loaded(item, tour).showInstructionDialog() } },
    // The dark theme: a found word on the first row (its confetti held back) and a
    // second row being typed; and the instructions.
    { name: "spelling-game-dark", url: S + "GamePage.qml", settle: 800,
      properties: { questionSet: ["PLANT"], wordLength: 5, maxAttempts: 6, dark: true },
      ready: function(item, tour) {
          item.display.board.revealStepMs = 10
          item.gameState.confettiMs = 600000
          type(item, "PLANT"); enter(item)
          tour.waitFor(function() { return item.display.board.currentRow === 1 }, 3000)
          item.gameState.dispose()
      } },
    { name: "spelling-game-help-dark", url: S + "GamePage.qml", settle: 1200,
      properties: { questionSet: ["PLANT"], wordLength: 5, maxAttempts: 6, dark: true },
      ready: function(item, tour) { item.showInstructionDialog() } }
]
