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
                id: tileLine
                required property var modelData
                Layout.fillWidth: true
                spacing: 6
                Text {
                    id: lineText
                    readonly property real room: parent.width - (lineIcon.visible ? lineIcon.width + 6 : 0)
                    width: Math.min(implicitWidth, room)
                    text: tileLine.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: tile.textColor
                    // The line's size, smaller on a narrow tile so that its longest word
                    // stays whole.
                    font.pixelSize: {
                        var words = String(tileLine.modelData.text).split(/\s+/)
                        var widest = 0
                        for (var i = 0; i < words.length; ++i)
                            widest = Math.max(widest, lineMetrics.advanceWidth(words[i]))
                        return widest <= room - 1 || widest <= 0 ? tileLine.modelData.size
                                                                 : Math.max(8, Math.floor(tileLine.modelData.size * (room - 1) / widest))
                    }
                    font.weight: tileLine.modelData.weight !== undefined ? tileLine.modelData.weight : Font.Normal
                    font.family: tileLine.modelData.poppins ? "Poppins" : "Inter"
                    FontMetrics {
                        id: lineMetrics
                        font.pixelSize: tileLine.modelData.size
                        font.weight: lineText.font.weight
                        font.family: lineText.font.family
                    }
                }
                AppIcon {
                    id: lineIcon
                    objectName: "tileIcon"
                    readonly property int side: tileLine.modelData.iconSize !== undefined ? tileLine.modelData.iconSize : tileLine.modelData.size
                    visible: !!tileLine.modelData.icon
                    anchors.verticalCenter: lineText.verticalCenter
                    width: side; height: side; size: side
                    name: tileLine.modelData.icon || ""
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
