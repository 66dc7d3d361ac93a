import QtQuick
import QtQuick.Controls

// Entry screen; its room builds the real one.
Page {
    objectName: "NotificationsScreen"
    Label {
        anchors.centerIn: parent
        text: "Notifications"
    }
}
