import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "SpelllingHomeScreen"
    Label {
        anchors.centerIn: parent
        text: "Spelling Bee"
    }
}
