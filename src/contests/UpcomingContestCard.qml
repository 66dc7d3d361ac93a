import QtQuick
import QtQuick.Layouts
import Quillmere.Widgets

// An upcoming contest: join button or " Joined ", the winners line, the progress bar,
// the days left and the start and end of the contest.
Rectangle {
    id: card
    objectName: "upcomingCard"
    property var row: ({})
    property bool joinEnabled: true
    signal joinRequested()

    radius: 20
    border.color: ContestPalette.divider
    border.width: 1
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 6

        Item {
            Layout.fillWidth: true
            implicitHeight: 34
            ContestButton {
                objectName: "joinButton"
                anchors.right: parent.right
                visible: !card.row.joined
                enabled: card.joinEnabled
                text: " Join Now "
                onClicked: card.joinRequested()
            }
            Text {
                objectName: "joinedLabel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !!card.row.joined
                text: " Joined "
                textFormat: Text.PlainText
                color: ContestPalette.brand
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
        }
        WinnersRow {
            Layout.fillWidth: true
            prize: card.row.prize || ""
            name: card.row.name || ""
        }
        Rectangle {
            objectName: "progressTrack"
            Layout.fillWidth: true
            implicitHeight: 5
            radius: 2.5
            color: ContestPalette.track
            Rectangle {
                id: fill
                // Fills to 80 % in 2.5 seconds when the card is first shown.
                property real progress: 0
                height: parent.height
                radius: 2.5
                color: ContestPalette.brand
                width: parent.width * 0.8 * progress
                NumberAnimation { target: fill; property: "progress"; from: 0; to: 1; duration: 2500; easing.type: Easing.OutCubic; running: true }
            }
        }
        Text {
            objectName: "daysLabel"
            text: card.row.daysLabel || ""
            visible: text !== ""
            textFormat: Text.PlainText
            color: ContestPalette.daysLeft
            font.family: AppTheme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Item { Layout.fillHeight: true }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: ContestPalette.divider }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: ContestPalette.divider }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                Text { text: "Start :"; textFormat: Text.PlainText; color: "#424242"; font.family: AppTheme.fontFamily; font.pixelSize: 13 }
                Text {
                    objectName: "startLabel"
                    Layout.fillWidth: true
                    text: card.row.startLabel || ""
                    textFormat: Text.PlainText
                    // one line: smaller on a narrow card before anything is cut
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    color: "black"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
            Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: ContestPalette.divider }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                Text { Layout.alignment: Qt.AlignRight; text: "End :"; textFormat: Text.PlainText; color: "#424242"; font.family: AppTheme.fontFamily; font.pixelSize: 13 }
                Text {
                    objectName: "endLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: card.row.endLabel || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "black"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
            Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: ContestPalette.divider }
        }
    }
}
