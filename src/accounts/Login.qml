import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "Login"
    Label {
        anchors.centerIn: parent
        text: "Sign in"
    }
}
