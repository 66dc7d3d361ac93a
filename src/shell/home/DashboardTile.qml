import QtQuick
import QtQuick.Layouts

// One tile of the phone dashboard: a picture background with white texts.
Item {
    id: tile
    property string background
    property var lines: []
    property bool showArrow: true
    property int arrowHeight: 35
    property int arrowWidth: 50
    signal opened()

    Image {
        anchors.fill: parent
        source: tile.background
        fillMode: Image.Stretch
    }
    Rectangle {
        // Stands in while the picture is missing.
        anchors.fill: parent
        color: "#0F5A56"
        opacity: 0.15
        radius: 8
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4
        Repeater {
            model: tile.lines
            delegate: Text {
                Layout.fillWidth: true
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "white"
                font.pixelSize: modelData.size
                font.weight: modelData.weight !== undefined ? modelData.weight : Font.Normal
                font.family: modelData.poppins ? "Poppins" : "Inter"
            }
        }
        Image {
            visible: tile.showArrow
            source: "qrc:/assets/images/right_arrow.png"
            Layout.preferredHeight: tile.arrowHeight
            Layout.preferredWidth: tile.arrowWidth
        }
        Item { Layout.fillHeight: true }
    }
    TapHandler { onTapped: tile.opened() }
}
