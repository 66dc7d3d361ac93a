import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The Windows face of the contest hub: the title bar, and a white panel in the middle
// of the window whose picture strip holds the back arrow, the title and the home icon
// (both close the hub), above the tabs.
Item {
    id: frame
    objectName: "contestHubWindows"
    property var hub
    readonly property alias tabs: tabs

    Rectangle { anchors.fill: parent; color: ContestPalette.titleBar }

    ContestTitleBar {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Item {
        id: area
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Rectangle {
            id: panel
            objectName: "contestPanel"
            anchors.centerIn: parent
            width: frame.width / 1.4
            height: Math.min(frame.height / 1.4, area.height - 20)
            radius: 24
            color: "white"
            clip: true

            Item {
                id: strip
                objectName: "contestStrip"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 100
                ContestRoundedPicture {
                    anchors.fill: parent
                    source: "qrc:/assets/images/login_bg.png"
                    radius: panel.radius
                }
                IconButton {
                    objectName: "contestBack"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "arrow_back"
                    iconSize: 30
                    text: "Back"
                    onClicked: Navigator.pop()
                }
                Text {
                    anchors.centerIn: parent
                    text: "Contest"
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 24
                    font.bold: true
                }
                IconButton {
                    objectName: "contestHome"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "home"
                    iconSize: 30
                    text: "Home"
                    onClicked: Navigator.pop()
                }
            }
            ContestTabs {
                id: tabs
                anchors.top: strip.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                hub: frame.hub
                windowsLayout: true
                screenHeight: frame.height
            }
        }
    }
}
