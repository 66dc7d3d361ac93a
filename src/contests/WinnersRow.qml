import QtQuick
import Quillmere.Widgets

// The first line of every card: the trophy, "WINNERS: " with the number of winners,
// and the contest's name at the right end.
Item {
    id: row
    property string prize
    property string name
    property real nameSize: 15
    implicitHeight: Math.max(prizeText.implicitHeight, nameText.implicitHeight)
    Image {
        id: trophy
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 15; height: 15
        source: "qrc:/assets/images/ic_trophy.png"
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: prizeText
        objectName: "winnersText"
        anchors.left: trophy.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: "WINNERS: " + row.prize
        textFormat: Text.PlainText
        color: ContestPalette.winners
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    Text {
        id: nameText
        objectName: "contestName"
        anchors.left: prizeText.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "black"
        font.family: AppTheme.fontFamily
        font.pixelSize: row.nameSize
        font.weight: Font.DemiBold
    }
}
