import QtQuick
import Quillmere.Widgets

// The phone face of the contest hub: the app bar "Contest" over the background
// picture, then the tabs.
Item {
    id: frame
    objectName: "contestHubPhone"
    property var hub
    readonly property alias tabs: tabs

    MyAppbar {
        id: appbar
        objectName: "contestAppbar"
        title: "Contest"
        width: parent.width
    }
    ContestTabs {
        id: tabs
        anchors.top: appbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        hub: frame.hub
        windowsLayout: false
        screenHeight: frame.height
    }
}
