import QtQuick
import QtQuick.Layouts
import Quillmere.Shell

// One activity tile of the desktop home page; the highlighted one shows its subtitle.
Rectangle {
    id: tile
    property var layoutData
    property bool highlighted: false
    signal hovered()
    signal clicked()
    color: Qt.rgba(1, 1, 1, 0.7)
    radius: 12
    border.color: "#33000000"

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        Image {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 10
            source: tile.layoutData ? tile.layoutData.picture : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.height: 120
        }
        Text {
            objectName: "tileTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            horizontalAlignment: Text.AlignHCenter
            text: tile.layoutData ? tile.layoutData.title : ""
            textFormat: Text.PlainText
            color: Styles.brand
            font.pixelSize: 24
            font.weight: Font.Black
            // A narrow window shrinks the title to its tile rather than cutting it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
            // room under the title: it does not sit on the tile's edge
            Layout.bottomMargin: tile.highlighted ? 2 : 12
        }
        Rectangle {
            objectName: "strip"
            visible: tile.highlighted
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: Styles.brand
            Text {
                anchors.centerIn: parent
                width: parent.width - 10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: tile.layoutData ? tile.layoutData.subtitle : ""
                textFormat: Text.PlainText
                color: "white"
            }
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onPointChanged: if (hovered) tile.hovered()
    }
    TapHandler { onTapped: tile.clicked() }
}
