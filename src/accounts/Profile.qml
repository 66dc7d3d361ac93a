import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "Profile"
    Label {
        anchors.centerIn: parent
        text: "Profile"
    }
}
