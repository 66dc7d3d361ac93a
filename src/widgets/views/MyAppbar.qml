import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The page-top bar: 60 high, full width, transparent, a white back arrow (size 30)
// that pops the current route, and title in "Poppins" white 20 weight 500.
//   MyAppbar { title: "Notifications" }
Item {
    id: bar
    property string title
    height: 60
    width: parent ? parent.width : 360
    implicitHeight: 60

    Item {
        id: back
        objectName: "appbarBack"
        width: 56; height: 60
        AppIcon {
            anchors.centerIn: parent
            width: 28; height: 28; size: 28
            name: "arrow_back"
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Navigator.pop()
        }
    }
    Text {
        objectName: "appbarTitle"
        anchors.left: back.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "white"
        font.family: "Poppins"
        font.pixelSize: 20
        font.weight: Font.Medium
    }
}
