import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The offline notice of the pages: a white back arrow (size 50) at the view's top left
// that pops the current route, and, centred under it, the "no internet" picture in an
// 80 by 80 box and "Check your Internet connection" in white. Laid on a dark panel, as
// wide as the panel, so that its arrow sits in the panel's corner.
Item {
    implicitWidth: 300
    implicitHeight: column.implicitHeight
    Column {
        id: column
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            objectName: "noInternetBack"
            width: 50; height: 50
            AppIcon { anchors.centerIn: parent; width: 44; height: 44; size: 44; name: "chevron_left"; color: "white" }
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
