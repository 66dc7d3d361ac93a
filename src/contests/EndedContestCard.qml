import QtQuick
import QtQuick.Layouts
import Quillmere.Widgets

// An ended contest: the winners line, a divider and the links to the scoreboard and
// to the winners.
Rectangle {
    id: card
    objectName: "endedCard"
    property var row: ({})
    signal scoreboardRequested()
    signal winnersRequested()

    radius: 20
    border.color: ContestPalette.divider
    border.width: 1
    color: "white"

    component Link: Text {
        signal activated()
        textFormat: Text.PlainText
        color: ContestPalette.brand
        font.family: AppTheme.fontFamily
        font.pixelSize: 15
        font.weight: Font.Bold
        font.underline: linkArea.containsMouse
        MouseArea {
            id: linkArea
            anchors.fill: parent
            anchors.margins: -8
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.activated()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        WinnersRow {
            objectName: "endedWinners"
            Layout.fillWidth: true
            prize: card.row.prize || ""
            name: card.row.name || ""
            nameSize: 18
        }
        // The spare height goes evenly between the rows.
        Item { Layout.fillHeight: true }
        Rectangle { objectName: "endedDivider"; Layout.fillWidth: true; implicitHeight: 1; color: ContestPalette.divider }
        Item { Layout.fillHeight: true }
        RowLayout {
            objectName: "endedLinks"
            Layout.fillWidth: true
            Link {
                objectName: "scoreboardLink"
                text: "Scoreboard"
                onActivated: card.scoreboardRequested()
            }
            Item { Layout.fillWidth: true }
            Link {
                objectName: "winnerDetailsLink"
                text: "Winner Details"
                onActivated: card.winnersRequested()
            }
        }
    }
}
