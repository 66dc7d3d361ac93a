import QtQuick
import Quillmere.Widgets

// The white card of the yes/no questions ("Do you want to quit?").
Rectangle {
    id: card
    property DialogRoute route
    property string question
    property var yesCallback
    property var noCallback
    width: GameDialogs.questionWidth(route ? route.width : 400)
    height: column.implicitHeight + 48
    radius: 20
    color: "white"
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    Column {
        id: column
        x: 24; y: 24
        width: parent.width - 48
        spacing: 24
        MyText { objectName: "questionText"; width: parent.width; text: card.question; size: 16; color: "black" }
        Row {
            anchors.right: parent.right
            spacing: 8
            RaisedButton { text: "Yes"; onClicked: if (card.yesCallback) card.yesCallback() }
            RaisedButton { text: "No"; onClicked: if (card.noCallback) card.noCallback() }
        }
    }
}
