import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "Splash"
    Label {
        anchors.centerIn: parent
        text: "Quillmere"
    }
}
