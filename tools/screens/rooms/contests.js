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
var hub = "qrc:/qt/qml/Quillmere/Contests/Contest.qml"

// The contest subject choice and the contest game (one file per layout).
function contestChoiceUrl(tour) {
    return "qrc:/qt/qml/Quillmere/Contests/" + (tour.layout === "windows" ? "SelectSubjectDesktopContestScreen.qml"
                                                                         : "SelectSubjectContestScreen.qml")
}
function contestGameUrl(tour) {
    return "qrc:/qt/qml/Quillmere/Contests/" + (tour.layout === "windows" ? "WindowsContestScreen.qml"
                                                                         : "ContestQuestionScreen.qml")
}
function contestQuestion(id, text, options, right) {
    return { id: id, question: text, options: [""].concat(options), right_ans: String(right) }
}
function contestGame(firstList) {
    return function(tour) {
        var maths = [
            contestQuestion(305, "<p>In the right-angled triangle below, how long is the side marked <b>?</b></p>"
                            + "<img src=\"assets/images/contest/triangle.svg\">", ["5 cm", "6 cm", "7 cm", "12 cm"], 1),
            contestQuestion(306, "A trader bought 24 exercise books at N150 each and sold all of them at N185 each. "
                            + "What was the profit on the whole sale, and what percentage of the cost price is it?",
                            ["N840, 23.3%", "N740, 20%", "N840, 18.9%", "N1,040, 25%"], 1),
            contestQuestion(307, "What is 7 x 8?", ["54", "56", "64", "48"], 2)
        ]
        var other = [contestQuestion(401, "Choose the synonym of \"happy\".", ["Sad", "Joyful", "Angry", "Tired"], 2),
                     contestQuestion(402, "The plural of \"child\" is", ["Children", "Childs", "Childes", "Childrens"], 1)]
        return { contestId: "12",
                 questionList1: firstList === undefined ? maths : firstList,
                 questionList2: other, questionList3: other, questionList4: other, questionList5: other,
                 subjectName1: " MATHEMATICS", subjectName2: " ENGLISH LANGUAGE", subjectName3: " PHYSICS",
                 subjectName4: " CHEMISTRY", subjectName5: " BIOLOGY" }
    }
}
// Long questions only: whichever the game draws, first or next, is a long one.
function longQuestions() {
    return [contestQuestion(306, "A trader bought 24 exercise books at N150 each and sold all of them at N185 each. "
                            + "What was the profit on the whole sale, and what percentage of the cost price is it?",
                            ["N840, 23.3%", "N740, 20%", "N840, 18.9%", "N1,040, 25%"], 1),
            contestQuestion(309, "A school hall has 18 rows of 24 chairs. For the prize-giving day, 3 rows are taken "
                            + "away for the stage and 40 chairs are added at the back. How many chairs are in the hall "
                            + "on the day?", ["400", "432", "360", "392"], 1)]
}
// Questions with a picture only: whichever the game draws first shows one.
function pictureQuestions() {
    return [contestQuestion(305, "<p>In the right-angled triangle below, how long is the side marked <b>?</b></p>"
                            + "<img src=\"assets/images/contest/triangle.svg\">", ["5 cm", "6 cm", "7 cm", "12 cm"], 1),
            contestQuestion(308, "<p>Find the area of the circle shown. (Take &pi; = 22/7)</p>"
                            + "<img src=\"assets/images/contest/circle.svg\">",
                            ["44 cm<sup>2</sup>", "154 cm<sup>2</sup>", "49 cm<sup>2</sup>", "308 cm<sup>2</sup>"], 2)]
}
// Messages an earlier screen left on the window (the subject choice's "already
// played") do not belong in a game's picture.
function closeToasts(item) {
    var closer = Qt.createQmlObject('import QtQuick\nimport Quillmere.Core\nQtObject { function run() {'
        + ' var t = Utility.openToasts.slice(); for (var i = 0; i < t.length; ++i) Utility.closeToast(t[i].id) } }',
        item, "toastCloser")
    closer.run()
    closer.destroy()
}
function contestPlay(item, tour) {
    closeToasts(item)
    tour.closeDialogs()
    item.game.beginPlay()
    // Playing, or past it at once (a subject without questions)
    tour.waitFor(function() { return item.game.phase >= 2 }, 3000)
}

var screens = [
    { name: "contest-hub-upcoming", url: hub, properties: { online: true }, settle: 2800 },
    { name: "contest-hub-live", url: hub, properties: { online: true },
      ready: function(item, tour) { item.tabs.currentIndex = 1 } },
    { name: "contest-hub-ended", url: hub, properties: { online: true },
      ready: function(item, tour) { item.tabs.currentIndex = 2 } },
    { name: "contest-hub-loading", url: hub, properties: { online: true },
      ready: function(item, tour) { tour.service.setDelay("getContest", 60000); item.hub.reload() } },
    { name: "contest-hub-failed", url: hub, properties: { online: true },
      ready: function(item, tour) { tour.service.setFault("getContest", "HttpStatus", 500); item.hub.reload() } },
    { name: "contest-hub-offline", url: hub, properties: { online: true },
      ready: function(item, tour) { item.online = false } },
    { name: "contest-winners", url: hub, properties: { online: true },
      ready: function(item, tour) { item.tabs.currentIndex = 2; item.openWinners({ idText: "13" }) }, settle: 1200 },
    { name: "contest-live-scoreboard", url: "qrc:/qt/qml/Quillmere/Contests/LiveScoreBoard.qml",
      properties: { contestId: 12 } },
    { name: "contest-leaderboard", url: "qrc:/qt/qml/Quillmere/Contests/ContestLeaderBoard.qml",
      properties: { contestId: 13 } },
    { name: "contest-result-analysis", url: "qrc:/qt/qml/Quillmere/Contests/ContestResultAnalysis.qml",
      properties: { analysisJson: '[{"id":"305","subject":" MATHEMATICS","score":"4","time":37},'
                                  + '{"id":"405","subject":" ENGLISH LANGUAGE","score":"5","time":50},'
                                  + '{"id":"1005","subject":" PHYSICS","score":"4","time":58},'
                                  + '{"id":"1105","subject":" CHEMISTRY","score":"4","time":60},'
                                  + '{"id":"1205","subject":" BIOLOGY","score":"4","time":55}]' } },
    { name: "contest-result-analysis-none", url: "qrc:/qt/qml/Quillmere/Contests/ContestResultAnalysis.qml",
      properties: { analysisJson: '"{analysisJson}"' } },
    { name: "contest-subject-choice", urlOf: contestChoiceUrl, properties: { contestId: "12" }, settle: 1200 },
    { name: "contest-subject-choice-failed", urlOf: contestChoiceUrl, properties: { contestId: "12" }, settle: 1500,
      ready: function(item, tour) {
          tour.service.setFault("question_by_contest", "HttpStatus", 500)
          tour.waitFor(function() { return item.backend.subjectsLoaded && item.backend.gate === 2 }, 3000)
          item.backend.startPressed()
      } },
    { name: "contest-game-start", urlOf: contestGameUrl, properties: contestGame(), settle: 1000,
      ready: function(item, tour) { closeToasts(item) } },
    { name: "contest-game", urlOf: contestGameUrl, properties: contestGame(), settle: 1200, ready: contestPlay },
    { name: "contest-game-long-question", urlOf: contestGameUrl, properties: contestGame(longQuestions()), settle: 1200,
      ready: function(item, tour) {
          contestPlay(item, tour)
          for (var p = 0; p < 4; ++p)
              if (item.game.placeIsRight(p)) { item.game.answer(p); break }
          tour.waitFor(function() { return item.game.questionNumber === 2 }, 2000)
      } },
    { name: "contest-game-picture", urlOf: contestGameUrl, properties: contestGame(pictureQuestions()), settle: 1200,
      ready: contestPlay },
    { name: "contest-game-next-subject", urlOf: contestGameUrl, settle: 1200,
      properties: contestGame([contestQuestion(307, "What is 7 x 8?", ["54", "56", "64", "48"], 2)]),
      ready: function(item, tour) {
          contestPlay(item, tour)
          for (var p = 0; p < 4; ++p)
              if (item.game.placeIsRight(p)) { item.game.answer(p); break }
          tour.waitFor(function() { return item.game.nextSubjectShown }, 2000)
      } },
    { name: "contest-game-no-question", urlOf: contestGameUrl, properties: contestGame([]), settle: 1200,
      ready: contestPlay },
    { name: "contest-game-exit", urlOf: contestGameUrl, properties: contestGame(), settle: 1000,
      ready: function(item, tour) { contestPlay(item, tour); item.game.requestExit() } },
    // "Yes" to the exit question while the service refuses the score.
    { name: "contest-game-score-not-saved", urlOf: contestGameUrl, properties: contestGame(), settle: 1500,
      ready: function(item, tour) {
          contestPlay(item, tour)
          tour.service.setFault("update_contest_question_report", "HttpStatus", 500)
          item.game.requestExit()
          var yes = null
          tour.waitFor(function() { yes = tour.find(null, "Yes"); return yes !== null }, 3000)
          tour.settle(1000)
          tour.click(yes)
          tour.waitFor(function() { return tour.find(null, "Retry") !== null }, 8000)
      } }
]
