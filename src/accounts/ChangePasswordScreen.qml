import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "ChangePasswordScreen"
    Label {
        anchors.centerIn: parent
        text: "Change Password"
    }
}
