import QtQuick
import QtQuick.Controls

// Laid over the game while the exit report is being saved.
Rectangle {
    id: overlay
    objectName: "savingOverlay"
    property bool shown: false
    visible: shown
    color: "#B3000000"
    z: 900
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; hoverEnabled: true }
    Column {
        anchors.centerIn: parent
        spacing: 12
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: overlay.shown }
        Text {
            font.family: "Inter"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Saving your score..."
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 18
        }
    }
}
