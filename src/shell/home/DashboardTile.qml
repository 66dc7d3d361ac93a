import QtQuick
import QtQuick.Layouts
import Quillmere.Widgets

// One tile of the phone dashboard: a picture background with its texts.
Item {
    id: tile
    property string background
    property var lines: []
    property bool showArrow: true
    property int arrowHeight: 35
    property int arrowWidth: 50
    // White on the green picture; white cannot be read on the light gold one (under
    // 2:1), so its texts are a dark brown there.
    readonly property color textColor: background.indexOf("yellow_bg") >= 0 ? "#3E2C00" : "white"
    signal opened()

    Image {
        id: picture
        anchors.fill: parent
        source: tile.background
        fillMode: Image.Stretch
    }
    Rectangle {
        // Stands in while the picture is missing, and only then: over the picture it
        // would show past the picture's rounded corners.
        objectName: "tileWash"
        visible: picture.status !== Image.Ready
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
            // A line may end in an icon of assets/icons (icon: "trending_up"), of the
            // line's text size unless it names its own (iconSize).
            delegate: Row {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    id: lineText
                    width: Math.min(implicitWidth, parent.width - (lineIcon.visible ? lineIcon.width + 6 : 0))
                    text: modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: tile.textColor
                    font.pixelSize: modelData.size
                    font.weight: modelData.weight !== undefined ? modelData.weight : Font.Normal
                    font.family: modelData.poppins ? "Poppins" : "Inter"
                }
                AppIcon {
                    id: lineIcon
                    objectName: "tileIcon"
                    readonly property int side: modelData.iconSize !== undefined ? modelData.iconSize : modelData.size
                    visible: !!modelData.icon
                    anchors.verticalCenter: lineText.verticalCenter
                    width: side; height: side; size: side
                    name: modelData.icon || ""
                    color: tile.textColor
                }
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
