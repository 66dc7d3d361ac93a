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
//   tab        (optional) the Windows hub's page (GeneralSettings tab index) while the
//              screen shows, 0 by default
//   everySize  (optional) true by default: the layout check also looks at the screen
//              at the layout's other sizes (1366x768 and 1920x1080, 360x800); false:
//              at the pictures' size only
//   excuse     (optional) findings of the layout check that the screen draws on
//              purpose: [{ kind: "cut text", item: "objectName" or "File.qml:line",
//              reason: "one line: why" }]; kind is "broken word", "cut text",
//              "outside", "overlap", "hyphen break" or "lone label"
// Extensions: `properties` may be a function(tour) answering the properties, and
// `urlOf` a function(tour) answering the url (one entry, a file per layout);
// tour.questions(subjectId[, levelId[, longest[, by]]]) gives the bank's questions of
// a subject (with `longest`, only that many of its longest, by "option" those with the
// longest option words; a game draws its first
// question at random); tour.wait(ms), tour.waitFor(function, ms), tour.settle(ms), tour.setTab(index),
// tour.push(screenName, properties), tour.stackView, tour.closeDialogs(),
// tour.dialogCount() (the game dialogs on screen); tour.service also has
// setDelay(operation, ms), setReply(operation, status, body) and clearScripts().
// Names are lower case with dashes and unique across the rooms; the runner is
// tools/screens (make screens).
var Q = "qrc:/qt/qml/Quillmere/Practice/"

// The game screen of a layout.
function millionaireUrl(tour) { return Q + (tour.layout === "windows" ? "WindowsPracticeQuiz.qml" : "PratiseQuestions.qml") }
function fameUrl(tour) { return Q + (tour.layout === "windows" ? "WindowsFameScreen.qml" : "FameScreen.qml") }

// English language of SSS 1 (plain text) from the bank: the four questions whose
// options hold its longest words (the narrowest fit of an answer); the
// "-long-question" entries take its four longest questions, so that the game starts
// on a long one.
function gameProperties(tour) {
    return { questions: tour.questions(4, "10", 4, "option"), subjectId: "4", subjectName: "ENGLISH LANGUAGE",
             userId: 101 }
}
function longGameProperties(tour) {
    var p = gameProperties(tour)
    p.questions = tour.questions(4, "10", 4)
    return p
}
function fameProperties(tour) {
    var p = { questions: tour.questions(4, "10", 4, "option"), subjectId: "4" }
    if (tour.layout === "windows") p.subjectName = "ENGLISH LANGUAGE"
    return p
}
// Mathematics of SSS 1, a subject shown as HTML: its options are rich text.
function htmlFameProperties(tour) {
    var p = { questions: tour.questions(3, "10", 4, "option"), subjectId: "3" }
    if (tour.layout === "windows") p.subjectName = "MATHEMATICS"
    return p
}
function longFameProperties(tour) {
    var p = fameProperties(tour)
    p.questions = tour.questions(4, "10", 4)
    return p
}

// English language of SSS 1: its questions with a hyphenated option ("mothers-in-laws").
function hyphenGameProperties(tour) {
    var p = gameProperties(tour)
    p.questions = tour.questions(4, "10").filter(function(q) {
        return q.options.some(function(o) { return /[^\s-]-[^\s-]/.test(o) })
    })
    return p
}

// Past the introduction: its dialog closed and the clock running.
function play(item, tour) {
    tour.closeDialogs()
    var intro = tour.find(item, "introAlert")
    if (intro && intro.opened) intro.close()
    item.game.beginPlay()
    tour.waitFor(function() { return item.game.countdownRunning && !(intro && intro.visible) }, 3000)
    tour.settle(1000)
}
// Playing, with the audience's shares on the answers once "Got it" closed the chart.
function playWithAudienceShares(item, tour) {
    play(item, tour)
    item.game.audienceVote()
    var alert = tour.find(item, "audienceAlert")
    tour.waitFor(function() { return alert.opened }, 3000)
    alert.close()
    item.game.lifelineDialogClosed()
    tour.waitFor(function() { return !alert.visible }, 3000)
}
function rightPlace(game) {
    for (var i = 0; i < 4; ++i)
        if (game.placeIsRight(i)) return i
    return 0
}
function wrongPlace(game) {
    for (var i = 0; i < 4; ++i)
        if (!game.placeIsRight(i) && !game.placeHidden(i)) return i
    return 1
}
function waitForDialog(tour, ms) { return tour.waitFor(function() { return tour.dialogCount() > 0 }, ms || 8000) }
function openAlert(item, tour, name) {
    var a = tour.find(item, name)
    if (!a) throw new Error("no " + name)
    a.open()
}

// Scores of the demo student for the performance analysis (written once per run):
// the subjects' rows with their Fame scores, and finished Millionaire games.
var analysisSeeded = false
function seedAnalysis(item, tour) {
    if (!analysisSeeded) {
        var writer = Qt.createQmlObject('import QtQuick\nimport Quillmere.Core\nQtObject {'
            + '\n property int done: 0'
            + '\n function add(row, table) { DatabaseHelper.insert(row, table, function() { done++ }) }\n}',
            item, "analysisScores")
        var rows = [[{ _id: 3, user_id: 101, subject: "MATHEMATICS", Famescore: 12 }, "subjectScoreTablename"],
                    [{ _id: 4, user_id: 101, subject: "ENGLISH LANGUAGE", Famescore: 9 }, "subjectScoreTablename"],
                    [{ _id: 10, user_id: 101, subject: "PHYSICS" }, "subjectScoreTablename"],
                    [{ user_id: 101, subject: "MATHEMATICS", Millionairescore: 3, gameType: "Mill.",
                       timePlayed: "2024-05-08 4:10 PM" }, "subjectOfflineHistoryScoreTablename"],
                    [{ user_id: 101, subject: "MATHEMATICS", Millionairescore: 6, gameType: "Mill.",
                       timePlayed: "2024-05-09 5:30 PM" }, "subjectOfflineHistoryScoreTablename"]]
        for (var i = 0; i < rows.length; ++i)
            writer.add(rows[i][0], rows[i][1])
        tour.waitFor(function() { return writer.done === rows.length }, 5000)
        writer.destroy()
        analysisSeeded = true
    }
    item.model.load()
    tour.waitFor(function() { return item.model.subjectsLoaded && item.model.subjectEntries.length > 0 }, 3000)
}

var screens = [
    // Game type and subject choice.
    { name: "category", url: Q + "CategoryScreen.qml" },
    { name: "subjects-millionaire", url: Q + "PraticeLevel.qml", properties: { gameType: 1 } },
    { name: "subjects-fame", url: Q + "PraticeLevel.qml", properties: { gameType: 2 } },

    // Millionaire, on the screen of each layout.
    { name: "millionaire-intro", urlOf: millionaireUrl, properties: gameProperties, settle: 1000 },
    { name: "millionaire", urlOf: millionaireUrl, properties: gameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour) } },
    { name: "millionaire-long-question", urlOf: millionaireUrl, properties: longGameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour) } },
    { name: "millionaire-fifty-fifty", urlOf: millionaireUrl, properties: gameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour); item.game.fiftyFifty() } },
    { name: "millionaire-audience", urlOf: millionaireUrl, properties: gameProperties, settle: 1200,
      ready: function(item, tour) { play(item, tour); item.game.audienceVote() } },
    // The audience's shares on the answers, once "Got it" closed the chart.
    { name: "millionaire-audience-badges", urlOf: millionaireUrl, properties: gameProperties, settle: 1000,
      ready: playWithAudienceShares },
    // Hyphenated answers beside the audience's shares: each stays whole on its line.
    { name: "millionaire-hyphen-badges", urlOf: millionaireUrl, properties: hyphenGameProperties, settle: 1000,
      ready: playWithAudienceShares },
    { name: "millionaire-friend", urlOf: millionaireUrl, properties: gameProperties, settle: 1000,
      ready: function(item, tour) { play(item, tour); item.game.phoneFriend() } },
    { name: "millionaire-right", urlOf: millionaireUrl, properties: gameProperties, settle: 1000,
      ready: function(item, tour) { play(item, tour); item.game.answer(rightPlace(item.game)); waitForDialog(tour) } },
    { name: "millionaire-wrong", urlOf: millionaireUrl, properties: gameProperties, settle: 1000,
      ready: function(item, tour) { play(item, tour); item.game.answer(wrongPlace(item.game)); waitForDialog(tour) } },
    { name: "millionaire-take-money", urlOf: millionaireUrl, properties: gameProperties, settle: 1000,
      ready: function(item, tour) {
          play(item, tour)
          item.game.answer(rightPlace(item.game))
          waitForDialog(tour)
          tour.closeDialogs()
          item.game.nextQuestion()
          tour.settle(1000)
          item.game.takeMoney()
          waitForDialog(tour, 3000)
      } },
    // "Explain" of the "Oops!" card: the sliding panel on phones, the explanation
    // dialog on Windows.
    { name: "millionaire-explanation", urlOf: millionaireUrl, properties: gameProperties, settle: 1200,
      ready: function(item, tour) {
          play(item, tour)
          item.game.answer(wrongPlace(item.game))
          waitForDialog(tour)
          var explain = null
          tour.waitFor(function() { explain = tour.find(null, "Explain"); return explain !== null }, 3000)
          tour.settle(1000) // the card has turned in
          tour.click(explain)
          if (tour.layout === "windows")
              tour.waitFor(function() { return tour.find(null, "Replay") !== null && tour.dialogCount() === 1 }, 3000)
          tour.settle(1000)
      } },
    { name: "millionaire-exit", urlOf: millionaireUrl, properties: gameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour); openAlert(item, tour, "exitAlert") } },

    // Fame.
    { name: "fame-intro", urlOf: fameUrl, properties: fameProperties, settle: 1000 },
    { name: "fame", urlOf: fameUrl, properties: fameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour) } },
    { name: "fame-long-question", urlOf: fameUrl, properties: longFameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour) } },
    { name: "fame-html", urlOf: fameUrl, properties: htmlFameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour) } },
    { name: "fame-answered", urlOf: fameUrl, properties: fameProperties, settle: 600,
      ready: function(item, tour) { play(item, tour); item.game.answer(rightPlace(item.game)) } },
    { name: "fame-exit", urlOf: fameUrl, properties: fameProperties, settle: 800,
      ready: function(item, tour) { play(item, tour); openAlert(item, tour, "exitAlert") } },

    // The performance analysis, as it opens, with a game type chosen, and with a subject.
    { name: "analysis", url: Q + "PracticeLeaderboard.qml", settle: 1000,
      ready: function(item, tour) { seedAnalysis(item, tour) } },
    { name: "analysis-millionaire", url: Q + "PracticeLeaderboard.qml", settle: 1000,
      ready: function(item, tour) { seedAnalysis(item, tour); item.model.chooseGameType(1) } },
    { name: "analysis-fame-subject", url: Q + "PracticeLeaderboard.qml", settle: 1000,
      ready: function(item, tour) {
          seedAnalysis(item, tour)
          item.model.chooseGameType(2)
          tour.waitFor(function() { return item.model.gameType === 2 }, 3000)
          item.model.chooseSubject("3")
      } }
]

// A question is running prose: as in print, a line of it may end after the hyphen of a
// compound word. The answers may not: each is one short term, kept whole.
for (var i = 0; i < screens.length; ++i)
    screens[i].excuse = (screens[i].excuse || []).concat([{ kind: "hyphen break", item: "questionText",
        reason: "a question is running prose: as in print, a line may end after the hyphen of a compound word" }])
