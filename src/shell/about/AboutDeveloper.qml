import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The developer credit. The profile address is plain text, not a link.
Page {
    id: page
    objectName: "AboutDeveloper"
    background: Rectangle { color: "#0F5A56" }

    header: ToolBar {
        background: Rectangle { color: "#0F5A56" }
        RowLayout {
            anchors.fill: parent
            IconButton { objectName: "backButton"; text: "Back"; iconName: "arrow_back"; onClicked: Navigator.pop() }
            Label { text: "About The Developer"; color: "white"; font.weight: 700; Layout.fillWidth: true }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerName()
            textFormat: Text.PlainText
            color: "white"; font.pixelSize: 30; font.italic: true; font.bold: true
        }
        Item { Layout.preferredHeight: 10 }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerPhones().join("\n")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: "white"; font.pixelSize: 18; font.italic: true; font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Website and Mobile App Developer"
            color: "white"; font.pixelSize: 12; font.italic: true; font.bold: true
        }
        Text {
            objectName: "developerProfile"
            Layout.alignment: Qt.AlignHCenter
            text: ShellRules.developerProfile()
            textFormat: Text.PlainText
            color: "grey"; font.pixelSize: 16; font.italic: true; font.bold: true
        }
    }
}
