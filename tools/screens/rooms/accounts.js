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
var screens = [
    // Sign-in (signed out) and the subject choice of a student with none saved yet.
    { name: "login", url: "qrc:/qt/qml/Quillmere/Accounts/Login.qml", signedIn: false, settle: 800 },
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
      ready: function(item, tour) { item.email = "demo@quillmere.test" } },
    { name: "change-password", url: "qrc:/qt/qml/Quillmere/Accounts/ChangePasswordScreen.qml",
      ready: function(item, tour) { item.password = "newpass1"; item.confirmation = "newpass1" } },
]
