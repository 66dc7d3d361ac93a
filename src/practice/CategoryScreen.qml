import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The game type choice: "₦ Millionaire" (type 1) or "Fame" (type 2).
Page {
    id: page
    objectName: "CategoryScreen"

    function choose(type) { Navigator.push("PraticeLevel", { gameType: type }) }

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    component Tile: Rectangle {
        id: tile
        property string label
        property bool trophy: false
        signal chosen()
        height: 55
        color: "#0F5A56"
        Row {
            anchors.centerIn: parent
            spacing: 8
            // the trophy in white: drawn in its own colour it would vanish on the tile
            TintedImage {
                objectName: "trophy"
                visible: tile.trophy
                asset: "assets/images/ic_trophy.png"
                color: "white"
                width: 20; height: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            Text { text: tile.label; color: "white"; font.pixelSize: 22; font.bold: true }
        }
        TapHandler { onTapped: tile.chosen() }
    }

    // Phone layout.
    Loader {
        anchors.fill: parent
        active: !Platform.isWindows
        sourceComponent: Column {
            MyAppbar { width: parent.width; title: "Select Subjects" }
            Item { width: 1; height: page.height / 8 }
            Item {
                width: parent.width
                height: page.height - y
                Image { anchors.fill: parent; source: "qrc:/assets/images/login_bg_white.png"; fillMode: Image.Stretch }
                Column {
                    anchors.centerIn: parent
                    spacing: 50
                    Tile { objectName: "tileMillionaire"; width: page.width - 80; label: "\u20A6 Millionaire"; onChosen: page.choose(1) }
                    Tile { objectName: "tileFame"; width: page.width - 80; label: "Fame"; onChosen: page.choose(2) }
                }
            }
        }
    }

    // Windows layout.
    Loader {
        anchors.fill: parent
        active: Platform.isWindows
        sourceComponent: Item {
            Rectangle {
                // Whole pixels, centred on whole pixels: a fractional width left the
                // header's picture a pixel short of the card's right edge.
                objectName: "choiceCard"
                width: 2 * Math.round(page.width / 2.8)
                height: 2 * Math.round(page.height / 2.8)
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 30
                color: "white"
                Item {
                    id: header
                    objectName: "choiceHeader"
                    width: parent.width
                    height: 100
                    // cropped, not stretched: the picture keeps its proportions
                    Image { objectName: "headerPicture"; anchors.fill: parent; source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop; clip: true }
                    IconButton { objectName: "headerBack"; x: 15; anchors.verticalCenter: parent.verticalCenter; text: "Back"; iconName: "arrow_back"; iconSize: 30; onClicked: Navigator.pop() }
                    Text { anchors.centerIn: parent; text: "Choose Game"; color: "white"; font.pixelSize: 24; font.bold: true }
                    IconButton { objectName: "headerHome"; anchors.right: parent.right; anchors.rightMargin: 15; anchors.verticalCenter: parent.verticalCenter; text: "Home"; iconName: "home"; iconSize: 30; onClicked: Navigator.pop() }
                }
                Column {
                    anchors.top: header.bottom
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: page.width / 3
                    spacing: 50
                    topPadding: (height - 160) / 2
                    Tile { objectName: "tileMillionaire"; width: parent.width; label: "\u20A6 Millionaire"; onChosen: page.choose(1) }
                    Tile { objectName: "tileFame"; width: parent.width; label: "Fame"; trophy: true; onChosen: page.choose(2) }
                }
            }
        }
    }
}
