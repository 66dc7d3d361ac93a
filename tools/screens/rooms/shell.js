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
var Q = "qrc:/qt/qml/Quillmere/Shell/"

var longHeading = "Inter-school spelling bee: registration for the state finals closes this Friday at noon"
var longMessage = "Students of every class can register for the state finals of the inter-school spelling bee "
        + "until Friday at 12 noon. Practise with the word lists of your class in the Spelling Bee before "
        + "the finals, and ask your teacher for the venue."

var screens = [
    // The first screen of every run, before it routes on.
    { name: "splash", url: Q + "Splash.qml", signedIn: false, settle: 1200,
      properties: { routeDelay: 600000 } },
    // The hubs.
    { name: "home", url: Q + "Home.qml", layouts: ["phone"], settle: 1000 },
    { name: "home-drawer", url: Q + "Home.qml", layouts: ["phone"], settle: 800,
      ready: function(item, tour) { tour.click(tour.find(item, "drawerButton")) } },
    { name: "home-feedback-dialog", url: Q + "Home.qml", layouts: ["phone"], settle: 800,
      ready: function(item, tour) { item.openFeedback() } },
    { name: "dashboard", url: Q + "DesktopDasboardApp.qml", layouts: ["windows"], settle: 1200 },
    // The other pages of the Windows hub, reached through the navigation panel as a
    // student does (so that its selected button is the page's).
    { name: "dashboard-instructions", url: Q + "DesktopDasboardApp.qml", layouts: ["windows"], settle: 1000,
      ready: function(item, tour) { tour.click(tour.find(item, "nav_Instruction")) } },
    { name: "dashboard-feedback", url: Q + "DesktopDasboardApp.qml", layouts: ["windows"], settle: 1000,
      ready: function(item, tour) { tour.click(tour.find(item, "nav_Feedback")) } },
    { name: "dashboard-about", url: Q + "DesktopDasboardApp.qml", layouts: ["windows"], settle: 1000,
      ready: function(item, tour) { tour.click(tour.find(item, "nav_About")) } },
    { name: "desktop-home", url: Q + "DesktopHome.qml", layouts: ["windows"], settle: 1200 },
    // Notifications: the list (with the long heading first) and one of them.
    { name: "notifications", url: Q + "NotificationsScreen.qml", settle: 1000,
      excuse: [{ kind: "cut text", item: "heading",
                 reason: "a card shows its heading on one line with an ellipsis; the detail page shows it whole" },
               { kind: "cut text", item: "contents",
                 reason: "a card shows two lines of the text with an ellipsis; the detail page shows it whole" }] },
    { name: "notification-detail", url: Q + "NotificationDetailsScreen.qml",
      properties: { title: longHeading, message: longMessage },
      excuse: [{ kind: "hyphen break", item: "message",
                 reason: "the message is running prose: as in print, a line may end after the hyphen of a compound word" }] },
    // About, instructions, feedback. On Windows the about and instruction pages are
    // pages of the hub (dashboard-about, dashboard-instructions), framed by its panel.
    // The phone's about page as a student reaches it: the drawer's entry pushes it
    // above the hub, so that its back arrow shows.
    { name: "about", url: Q + "Home.qml", layouts: ["phone"], settle: 1000,
      ready: function(item, tour) {
          tour.click(tour.find(item, "drawerButton"))
          var entry = null
          if (!tour.waitFor(function() { entry = tour.find(null, "drawerEntry_About Us Quillmere"); return entry !== null }, 3000))
              throw new Error("no about entry in the drawer")
          tour.settle(1000) // the drawer has opened
          tour.click(entry)
          if (!tour.waitFor(function() { return tour.stackView.depth === 2 }, 3000))
              throw new Error("the about page was not pushed")
      } },
    { name: "about-developer", url: Q + "AboutDeveloper.qml", layouts: ["phone"] },
    // Feedback is a page of the Windows hub (dashboard-feedback) and a dialog of the
    // phone hub (home-feedback-dialog).
    { name: "instructions-phone", url: Q + "InstructionScreenMobile.qml", layouts: ["phone"] }
]
