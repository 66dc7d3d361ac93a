import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "CategoryScreen"
    Label {
        anchors.centerIn: parent
        text: "Practice"
    }
}
