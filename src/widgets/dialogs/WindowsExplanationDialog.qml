import QtQuick
import Quillmere.Core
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
        width: Math.min(parent.width - 10, box.windowWidth)
        height: parent.height
        radius: 10
        color: "#1B2A5A"
        clip: true
        MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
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
