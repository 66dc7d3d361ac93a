import QtQuick

// The scoreboard of an ended contest: loaded once when it opens.
ScoreBoardView {
    objectName: "ContestLeaderBoard"
    live: false
}
