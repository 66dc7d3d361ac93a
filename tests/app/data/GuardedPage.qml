import QtQuick
import QtQuick.Controls

// A screen with a back guard of its own, as the game screens have (their exit question).
Page {
    objectName: "GuardedPage"
    focus: true
    property int backPresses: 0
    Keys.onBackPressed: function(event) { event.accepted = true; backPresses++ }
}
