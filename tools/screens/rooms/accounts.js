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
// The sign-in and password screens stretch their page once the window is resized
// after they opened; the tour's window has the size they ask for before they open, so
// they show as a student's first look at them does.
function notResized(item, tour) {
    if (item.isResized)
        throw new Error("the window was resized after the screen opened")
}

var screens = [
    // Sign-in (signed out) and the subject choice of a student with none saved yet.
    { name: "login", url: "qrc:/qt/qml/Quillmere/Accounts/Login.qml", signedIn: false, settle: 800,
      ready: notResized },
    { name: "select-subjects", url: "qrc:/qt/qml/Quillmere/Accounts/SelectSubjects.qml", settle: 1000 },
    // Registration: the fresh form, one filled in up to its subjects, and offline.
    { name: "register", url: "qrc:/qt/qml/Quillmere/Accounts/Register.qml", signedIn: false, settle: 800,
      ready: function(item, tour) {
          tour.waitFor(function() { return !item.form.places.statesLoading }, 5000)
      } },
    { name: "register-filled", url: "qrc:/qt/qml/Quillmere/Accounts/Register.qml", signedIn: false, settle: 800,
      ready: function(item, tour) {
          var form = item.form, places = form.places
          tour.waitFor(function() { return !places.statesLoading }, 5000)
          form.firstName = "Chidinma"
          form.lastName = "Okafor"
          form.phoneNumber = "08031234567"
          form.email = "chidinma.okafor@example.com"
          form.userName = "chidinma"
          form.password = "secret12"
          places.chooseState(0)
          tour.waitFor(function() { return !places.lgasLoading && places.lgaList.length > 0 }, 5000)
          places.chooseLga(0)
          tour.waitFor(function() { return !places.schoolsLoading && places.schoolList.length > 0 }, 5000)
          places.chooseSchool(0)
          form.classes.chooseId(10)
          form.tapChip("10: PHYSICS")
          form.tapChip("13: CHEMISTRY")
          var scroll = tour.find(item, "registerScroll")
          if (scroll)
              scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
      } },
    { name: "register-offline", url: "qrc:/qt/qml/Quillmere/Accounts/Register.qml", signedIn: false,
      ready: function(item, tour) { item.online = false } },
    // Password reset (signed out) and password change (signed in).
    { name: "forget-password", url: "qrc:/qt/qml/Quillmere/Accounts/ForgetPassword.qml", signedIn: false,
      ready: function(item, tour) { notResized(item, tour); item.email = "demo@quillmere.test" } },
    { name: "change-password", url: "qrc:/qt/qml/Quillmere/Accounts/ChangePasswordScreen.qml",
      ready: function(item, tour) { notResized(item, tour); item.password = "newpass1"; item.confirmation = "newpass1" } },
    // The profile with the demo student's picture and subjects; the update form, its
    // picture sheet and its offline page.
    { name: "profile", url: "qrc:/qt/qml/Quillmere/Accounts/Profile.qml", settle: 1200,
      ready: function(item, tour) {
          tour.waitFor(function() { return item.profile.subjectsLoaded && item.profile.pictureUrl !== "" }, 5000)
      } },
    { name: "profile-update", url: "qrc:/qt/qml/Quillmere/Accounts/ProfileUpdate.qml", settle: 1200,
      ready: function(item, tour) {
          item.online = true
          tour.waitFor(function() { return item.form.chosenSubjects.length === 5 }, 5000)
      } },
    // The same form scrolled to its end: the chosen entries and "Update Record" whole.
    { name: "profile-update-end", url: "qrc:/qt/qml/Quillmere/Accounts/ProfileUpdate.qml", settle: 1200,
      ready: function(item, tour) {
          item.online = true
          tour.waitFor(function() { return item.form.chosenSubjects.length === 5 }, 5000)
          var scroll = tour.find(item, "profileUpdateScroll")
          scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
      } },
    { name: "profile-update-picture-sheet", url: "qrc:/qt/qml/Quillmere/Accounts/ProfileUpdate.qml", settle: 900,
      ready: function(item, tour) {
          item.online = true
          tour.waitFor(function() { return item.form.chosenSubjects.length === 5 }, 5000)
          tour.find(item, "pictureSheet").open()
      } },
    { name: "profile-update-offline", url: "qrc:/qt/qml/Quillmere/Accounts/ProfileUpdate.qml",
      ready: function(item, tour) { item.online = false } },
    // The teacher view: its sign-in, then the demo student's games and the confirmation
    // of "Clear score".
    { name: "teacher-login", url: "qrc:/qt/qml/Quillmere/Accounts/TeacherScreen.qml", settle: 800,
      ready: function(item, tour) { tour.waitFor(function() { return item.loginDialog.opened }, 3000) } },
    { name: "teacher-scores", url: "qrc:/qt/qml/Quillmere/Accounts/TeacherScreen.qml", settle: 800,
      ready: function(item, tour) { teacherSignedIn(item, tour) } },
    { name: "teacher-clear-confirm", url: "qrc:/qt/qml/Quillmere/Accounts/TeacherScreen.qml", settle: 800,
      ready: function(item, tour) {
          teacherSignedIn(item, tour)
          item.confirmDialog.open()
      } },
]

// The demo student's practice games on this device: the history that earlier entries
// left (the games of the practice room) is cleared and the table's own games written,
// then the teacher signs in with the demo teacher.
function teacherSignedIn(item, tour) {
    tour.waitFor(function() { return item.loginDialog.opened }, 3000)
    var writer = Qt.createQmlObject('import QtQuick\nimport Quillmere.Core\nQtObject {'
        + '\n property int done: 0'
        + '\n property bool cleared: false'
        + '\n function clear() { DatabaseHelper.deleteHistoryByUserId(101, function() { cleared = true }) }'
        + '\n function add(subject, score, time) {'
        + '  DatabaseHelper.insert({ user_id: 101, subject: subject, Millionairescore: score, gameType: "Mill.",'
        + '    timePlayed: time }, "subjectOfflineHistoryScoreTablename", function() { done++ }) }\n}',
        item, "teacherGames")
    writer.clear()
    if (!tour.waitFor(function() { return writer.cleared }, 5000))
        throw new Error("the earlier games were not cleared")
    var games = [["MATHEMATICS", 12, "2024-05-04 3:07 PM"], ["ENGLISH LANGUAGE", 5, "2024-05-04 3:21 PM"],
                 ["PHYSICS", 0, "2024-05-05 9:02 AM"], ["CHEMISTRY", 7, "2024-05-06 4:45 PM"],
                 ["BIOLOGY", 10, "2024-05-07 11:10 AM"]]
    for (var i = 0; i < games.length; ++i)
        writer.add(games[i][0], games[i][1], games[i][2])
    tour.waitFor(function() { return writer.done === games.length }, 5000)
    writer.destroy()
    item.teacher.login("TEACHER", "teach1234")
    tour.waitFor(function() { return item.teacher.historyLoaded }, 5000)
}
