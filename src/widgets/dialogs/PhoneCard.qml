import QtQuick
import Quillmere.Widgets

// The phone card: a white panel 45 below the top with a round picture on its top
// edge. The panel is opaque: what lies behind the dialog (the question, its picture)
// never shows through the card's text. The card never closes itself: the callbacks
// decide.
Item {
    id: card
    property DialogRoute route
    property string title
    property string description
    property string picture
    property var buttons: []
    // CustomDialogOneButtonSmall: the middle third of the window.
    property bool narrow: false
    readonly property real windowWidth: route ? route.width : 360

    width: narrow ? Math.max(120, windowWidth / 3) : Math.max(280, Math.min(windowWidth - 80, 420))
    height: body.y + body.height

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    // the shadow: black, 10 below the panel
    Rectangle {
        x: body.x; y: body.y + 10; width: body.width; height: body.height
        radius: 20; color: "black"; opacity: 0.25
    }
    Rectangle {
        id: body
        objectName: "cardSurface"
        y: 45
        width: parent.width
        height: content.implicitHeight + 65 + 20
        radius: 20
        color: "white"
        CardPanel {
            id: content
            x: 20; y: 65
            width: parent.width - 40
            title: card.title
            description: card.description
            buttons: card.buttons
        }
    }
    Rectangle {
        objectName: "cardPicture"
        width: 90; height: 90; radius: 45
        anchors.horizontalCenter: parent.horizontalCenter
        color: "transparent"
        clip: true
        MyImage { anchors.fill: parent; asset: card.picture; width: 90; height: 90 }
    }
}
