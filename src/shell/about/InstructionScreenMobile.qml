import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The phone's instruction page.
Page {
    id: page
    objectName: "InstructionScreenMobile"
    background: Rectangle { color: "#0F5A56" }

    header: ToolBar {
        id: bar
        objectName: "instructionBar"
        // over the page, so that its shadow falls on the text that scrolls under it
        z: 1
        // Raised 6 above the page: a shadow of 6 under the bar, on the page of its colour.
        readonly property real elevation: 6
        background: Rectangle {
            color: "#0F5A56"
            Rectangle {
                objectName: "barShadow"
                anchors.top: parent.bottom
                width: parent.width
                height: bar.elevation
                gradient: Gradient {
                    GradientStop { position: 0; color: "#66000000" }
                    GradientStop { position: 0.5; color: "#22000000" }
                    GradientStop { position: 1; color: "#00000000" }
                }
            }
        }
        RowLayout {
            anchors.fill: parent
            IconButton {
                objectName: "backButton"
                text: "Back"
                iconName: "arrow_back"
                onClicked: Navigator.pop()
            }
            Label { text: "Quillmere Instructions"; color: "white"; font.pixelSize: 20; Layout.fillWidth: true }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 15
        contentHeight: Math.max(column.implicitHeight, height)
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 15
            // The logo's shape in white on the brand-coloured page.
            AppIcon {
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                size: 120
                name: "logo_design"
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Instructions for Playing " + ShellRules.showTitle()
                textFormat: Text.PlainText
                color: "white"; font.pixelSize: 18; font.weight: 700; lineHeight: 1.5
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: InstructionTexts.items
                delegate: Text {
                    id: instruction
                    required property var modelData
                    required property int index
                    objectName: "instruction" + instruction.index
                    Layout.fillWidth: true
                    text: instruction.modelData
                    textFormat: Text.PlainText
                    color: "white"; font.pixelSize: 14; lineHeight: 1.5
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignJustify
                }
            }
        }
    }
}
