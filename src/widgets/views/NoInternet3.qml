import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The offline notice of the pages: a white back arrow (size 50) at the view's top left
// that pops the current route, and, centred in the view, the "no internet" picture in an
// 80 by 80 box and "Check your Internet connection" in white. Laid on a dark panel, as
// large as the panel, so that its arrow sits in the panel's corner and the notice in
// its middle. As tall as its content, it is the arrow over the notice.
// A view taller than its window names the part of it in sight (`shownTop`,
// `shownHeight`, in its own coordinates): the notice sits in the middle of that part,
// never past the view's own edges.
Item {
    id: view
    implicitWidth: 300
    implicitHeight: 2 * (back.height + column.spacing) + column.implicitHeight
    property real shownTop: 0
    property real shownHeight: height
    Item {
        id: back
        objectName: "noInternetBack"
        width: 50; height: 50
        AppIcon { anchors.centerIn: parent; width: 44; height: 44; size: 44; name: "chevron_left"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: Navigator.pop() }
    }
    Column {
        id: column
        objectName: "noInternetNotice"
        width: parent.width
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, Math.min(view.height - height, view.shownTop + (view.shownHeight - height) / 2))
        spacing: 8
        MyImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80; height: 80
            fillMode: Image.Stretch
            asset: "assets/images/no-internet.png"
        }
        MyText { anchors.horizontalCenter: parent.horizontalCenter; text: "Check your Internet connection"; color: "white" }
    }
}
