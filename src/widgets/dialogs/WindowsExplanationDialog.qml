import QtQuick
import Quillmere.Widgets

// The Windows explanation of a wrong answer with the right one (GameDialogs.showDialogWigetWindowsExpanation).
DraggableDialogBox {
    id: box
    property string explanation
    property bool hasExplanation: true
    property string answerText
    property var replayAction
    property var quitAction
    Rectangle {
        x: 10
        width: Math.round(Math.min(parent.width - 10, box.windowWidth))
        height: parent.height
        objectName: "explanationPanel"
        radius: 10
        color: "#1B2A5A"
        clip: true
        // The picture inside the panel's rounded corners, which are the box's own.
        RoundedPicture {
            objectName: "explanationPicture"
            anchors.fill: parent
            radius: parent.radius
            asset: "assets/images/login_bg.png"; cover: true
        }
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.bottomMargin: buttons.height
            contentHeight: column.implicitHeight
            clip: true
            Column {
                id: column
                width: scroller.width - 20
                x: 10
                Item { width: 1; height: 30 }
                HtmlText {
                    objectName: "explanationText"
                    width: parent.width
                    html: box.hasExplanation ? box.explanation + " " : "No Explanation "
                }
                Item { width: 1; height: 30 }
                Text {
                    objectName: "answerText"
                    width: parent.width
                    text: box.answerText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"; font.pixelSize: 18; font.weight: Font.Bold; lineHeight: 1.2
                }
            }
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            GameButton { text: "Replay"; boxHeight: 60; onClicked: box.replayAction() }
            GameButton { text: "Quit"; boxHeight: 60; onClicked: box.quitAction() }
        }
    }
}
