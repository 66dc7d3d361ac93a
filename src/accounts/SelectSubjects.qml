import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "SelectSubjects"
    Label {
        anchors.centerIn: parent
        text: "Choose your subjects"
    }
}
