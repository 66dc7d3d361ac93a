import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The offline notice of the pages: a white back arrow (size 50, top left) that pops
// the current route, the "no internet" picture in an 80 by 80 box and
// "Check your Internet connection" in white.
Item {
    implicitWidth: 300
    implicitHeight: column.implicitHeight
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8
        Item {
            objectName: "noInternetBack"
            width: 50; height: 50
            Text { anchors.centerIn: parent; text: "\u2039"; color: "white"; font.pixelSize: 50; textFormat: Text.PlainText }
            MouseArea { anchors.fill: parent; onClicked: Navigator.pop() }
        }
        MyImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80; height: 80
            fillMode: Image.Stretch
            asset: "assets/images/no-internet.png"
        }
        MyText { anchors.horizontalCenter: parent.horizontalCenter; text: "Check your Internet connection"; color: "white" }
    }
}
