import QtQuick

// The scoreboard of a live contest: asks again every 15 seconds while it is open,
// keeping its rows on screen during each refresh.
ScoreBoardView {
    objectName: "LiveScoreBoard"
    live: true
}
