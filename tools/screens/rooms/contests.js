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
//   settle     (optional) milliseconds to wait before the picture, 600 by default
//   tab        (optional) the Windows hub's page (GeneralSettings tab index) while the
//              screen shows, 0 by default
// Extensions: `properties` may be a function(tour) answering the properties, and
// `urlOf` a function(tour) answering the url (one entry, a file per layout);
// tour.questions(subjectId[, levelId]) gives a subject's bank questions with a long
// question first; tour.wait(ms), tour.waitFor(function, ms), tour.setTab(index),
// tour.push(screenName, properties), tour.stackView, tour.closeDialogs(),
// tour.dialogCount() (the game dialogs on screen); tour.service also has
// setDelay(operation, ms), setReply(operation, status, body) and clearScripts().
// Names are lower case with dashes and unique across the rooms; the runner is
// tools/screens (make screens).
var hub = "qrc:/qt/qml/Quillmere/Contests/Contest.qml"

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
      properties: { analysisJson: '"{analysisJson}"' } }
]
