import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "Home"
    Label {
        anchors.centerIn: parent
        text: "Home"
    }
}
