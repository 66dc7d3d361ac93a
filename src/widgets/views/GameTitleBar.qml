import QtQuick
import QtQuick.Controls
import Quillmere.Platform
import Quillmere.Widgets

// The title bar of the Windows game screens (the practice games, the contest subject
// choice and the contest game): a gap of 30, the logo (80 by 80, in its dark blue),
// an area that moves the window, and the window keys, on the frame's scaffold colour
// (the desktop hub's Styles.scaffoldBackgroundColor). A game gives no minimise key and
// asks before closing (closeAction); without one, close closes the window.
//   GameTitleBar { width: parent.width; minimiseShown: false; closeAction: function() { exitAlert.open() } }
Rectangle {
    id: bar
    objectName: "gameTitleBar"
    property bool minimiseShown: true
    property var closeAction: null
    height: 80
    color: "#E0EFFF"

    component WindowKey: AbstractButton {
        id: key
        property string iconName
        property color hoverColor: "#C9DDF2"
        implicitWidth: 50
        implicitHeight: bar.height
        hoverEnabled: true
        Accessible.name: text
        background: Rectangle {
            color: key.down ? Qt.darker(key.hoverColor, 1.1) : key.hovered ? key.hoverColor : "transparent"
        }
        contentItem: Item {
            AppIcon {
                anchors.centerIn: parent
                width: 20; height: 20; size: 20
                name: key.iconName
                color: key.hovered && key.hoverColor === "#c62828" ? "white" : "#044064"
            }
        }
    }

    TintedImage {
        id: logo
        objectName: "titleLogo"
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 80; height: 80
        asset: "assets/images/logoDesign.png"
        color: "#044064"
    }
    MouseArea {
        objectName: "dragArea"
        anchors.left: logo.right
        anchors.right: keys.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onPressed: DesktopWindow.startSystemMove()
        onDoubleClicked: DesktopWindow.toggleMaximized()
    }
    Row {
        id: keys
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        WindowKey {
            objectName: "minimizeButton"
            visible: bar.minimiseShown
            text: "Minimise"
            iconName: "remove"
            onClicked: DesktopWindow.minimize()
        }
        WindowKey {
            objectName: "maximizeButton"
            text: DesktopWindow.maximized ? "Restore" : "Maximise"
            iconName: DesktopWindow.maximized ? "filter_none" : "crop_square"
            onClicked: DesktopWindow.toggleMaximized()
        }
        WindowKey {
            objectName: "closeButton"
            text: "Close"
            iconName: "close"
            hoverColor: "#c62828"
            onClicked: {
                if (bar.closeAction)
                    bar.closeAction()
                else
                    DesktopWindow.close()
            }
        }
    }
}
