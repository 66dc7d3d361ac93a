import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "Contest"
    Label {
        anchors.centerIn: parent
        text: "Contests"
    }
}
