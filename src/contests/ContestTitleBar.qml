import QtQuick
import QtQuick.Controls
import Quillmere.Platform
import Quillmere.Widgets

// The title bar of the Windows contest screens: the logo, an area that moves the
// window, and minimise, maximise-or-restore and close.
Rectangle {
    id: bar
    objectName: "contestTitleBar"
    implicitHeight: 48
    color: ContestPalette.titleBar

    component WindowKey: AbstractButton {
        id: key
        property string iconName
        property color hoverColor: "#C9DDF2"
        implicitWidth: 46
        implicitHeight: bar.height
        hoverEnabled: true
        Accessible.name: text
        background: Rectangle { color: key.down ? Qt.darker(key.hoverColor, 1.1) : key.hovered ? key.hoverColor : "transparent" }
        contentItem: Item {
            AppIcon {
                anchors.centerIn: parent
                width: 18; height: 18; size: 18
                name: key.iconName
                color: key.hovered && key.hoverColor === "#C62828" ? "white" : ContestPalette.logoTint
            }
        }
    }

    Image {
        id: logo
        objectName: "titleLogo"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40
        source: "qrc:/assets/images/logoDesign.png"
        fillMode: Image.PreserveAspectFit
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
        WindowKey { objectName: "minimizeButton"; text: "Minimise"; iconName: "remove"; onClicked: DesktopWindow.minimize() }
        WindowKey {
            objectName: DesktopWindow.maximized ? "restoreButton" : "maximizeButton"
            text: DesktopWindow.maximized ? "Restore" : "Maximise"
            iconName: DesktopWindow.maximized ? "filter_none" : "crop_square"
            onClicked: DesktopWindow.toggleMaximized()
        }
        WindowKey { objectName: "closeButton"; text: "Close"; iconName: "close"; hoverColor: "#C62828"; onClicked: DesktopWindow.close() }
    }
}
