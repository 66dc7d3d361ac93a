import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "DesktopDasboardApp"
    Label {
        anchors.centerIn: parent
        text: "Dashboard"
    }
}
