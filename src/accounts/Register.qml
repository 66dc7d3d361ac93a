import QtQuick
import QtQuick.Controls

// Entry screen of the registration.
Page {
    objectName: "Register"
    title: "Sign Up"
    Label {
        anchors.centerIn: parent
        text: "Sign Up"
    }
}
