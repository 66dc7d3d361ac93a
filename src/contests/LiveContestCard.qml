import QtQuick
import QtQuick.Layouts

// A live contest: " Play Now " until the student has played it, then
// " Check Live Score "; the winners line and a divider.
Rectangle {
    id: card
    objectName: "liveCard"
    property var row: ({})
    signal playRequested()
    signal scoreRequested()

    radius: 20
    border.color: ContestPalette.divider
    border.width: 1
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        Item {
            objectName: "liveButtonRow"
            Layout.fillWidth: true
            implicitHeight: 34
            ContestButton {
                objectName: card.row.played ? "liveScoreButton" : "playButton"
                anchors.right: parent.right
                text: card.row.played ? " Check Live Score " : " Play Now "
                onClicked: card.row.played ? card.scoreRequested() : card.playRequested()
            }
        }
        // The spare height goes evenly between the rows.
        Item { Layout.fillHeight: true }
        WinnersRow {
            objectName: "liveWinners"
            Layout.fillWidth: true
            prize: card.row.prize || ""
            name: card.row.name || ""
        }
        Item { Layout.fillHeight: true }
        Rectangle { objectName: "liveDivider"; Layout.fillWidth: true; implicitHeight: 1; color: ContestPalette.divider }
    }
}
