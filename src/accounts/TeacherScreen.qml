import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "TeacherScreen"
    Label {
        anchors.centerIn: parent
        text: "Teacher"
    }
}
