import QtQuick
import Quillmere.Widgets

// The audience's share of an option on its answer shape, after the audience vote:
// orange on the place with the right answer, blue accent on the others, with dark
// text that reads on both (white would not, at 4.5:1).
//   AudienceBadge { share: game.percentageFor(place); rightAnswer: game.placeIsRight(place) }
Rectangle {
    id: badge
    property int share: 0
    property bool rightAnswer: false
    objectName: "audienceBadge"
    // a circle of radius 30
    width: 60; height: 60; radius: 30
    color: rightAnswer ? "orange" : "#448AFF"
    border.color: "white"
    border.width: 1
    Text {
        objectName: "badgeText"
        anchors.centerIn: parent
        text: badge.share + "%"
        textFormat: Text.PlainText
        font.pixelSize: AppTheme.subtitleSize
        font.bold: true
        color: "#1A1A1A"
    }
}
