import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The subjects of the student's class for a game type (1 Millionaire, else Fame); a
// tap reads the subject's questions and opens the game.
Page {
    id: page
    objectName: "PraticeLevel"

    property int gameType: 1
    property PracticeLevelModel model: PracticeLevelModel { gameType: page.gameType }

    Component.onCompleted: model.start()

    Connections {
        target: page.model
        function onNoQuestions() {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialogOneButtonSmall", {
                title: "Info",
                description: "No Questions found for this subject",
                buttonText: "okay",
                image: "assets/images/close.png",
                pressedCallback: function() { if (route) route.close() }
            }, { spinning: false, dismissible: false })
        }
    }

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    // A subject tile: the sign of the game (the naira sign for Millionaire, the trophy
    // for Fame) over the subject's name, which wraps at whole words.
    component SubjectTile: Rectangle {
        id: tile
        required property int index
        required property var modelData
        // The caption size, smaller in a narrow tile so that the name's longest word
        // stays whole on a line.
        readonly property string name: modelData.name !== undefined && modelData.name !== null ? modelData.name : ""
        FontMetrics { id: captionMetrics; font.pixelSize: AppTheme.captionSize }
        property int nameSize: {
            var words = name.split(/\s+/)
            var widest = 0
            for (var i = 0; i < words.length; ++i)
                widest = Math.max(widest, captionMetrics.advanceWidth(words[i]))
            var room = width - 4 - 1
            return widest <= room || widest <= 0 ? AppTheme.captionSize
                                                 : Math.max(8, Math.floor(AppTheme.captionSize * room / widest))
        }
        objectName: "subject" + index
        radius: 6
        color: page.model.highlightedIndex === index ? Qt.rgba(0x0F / 255, 0x5A / 255, 0x56 / 255, Platform.isWindows ? 0.5 : 0.2)
                                                     : "#0F5A56"
        // The highlighted tile is pale (the brand colour let through): its sign and name
        // turn dark so that they stay readable on it.
        readonly property color ink: page.model.highlightedIndex === index ? "#062E2B" : "white"
        // The sign stands at one height in every tile, whatever the length of the name
        // under it: the block is centred as for a name of two lines, and raised where a
        // name of three would not fit.
        readonly property real signTop: {
            var sign = signSlot.height + 4
            // (at the caption size, so that a name drawn smaller leaves it where it is)
            var two = (height - sign - 2 * captionMetrics.height) / 2
            var three = height - sign - 3 * captionMetrics.height - 2
            return Math.max(2, Math.round(Math.min(two, three)))
        }
        Item {
            id: signSlot
            objectName: "subjectSign"
            y: tile.signTop
            width: parent.width
            height: 36
            BusyIndicator {
                visible: page.model.loadingIndex === tile.index
                running: visible
                width: 30; height: 30
                anchors.centerIn: parent
            }
            Text {
                objectName: "nairaSign"
                visible: page.model.loadingIndex !== tile.index && page.model.millionaire
                text: "\u20A6"; color: tile.ink; font.pixelSize: 30
                anchors.centerIn: parent
            }
            TintedImage {
                objectName: "trophy"
                visible: page.model.loadingIndex !== tile.index && !page.model.millionaire
                asset: "assets/images/ic_trophy.png"
                color: tile.ink
                width: 24; height: 24
                anchors.centerIn: parent
            }
        }
        Text {
            objectName: "subjectName"
            anchors.top: signSlot.bottom
            anchors.topMargin: 4
            x: 2
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            text: tile.name
            textFormat: Text.PlainText
            color: tile.ink; font.pixelSize: tile.nameSize
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        HoverHandler { onHoveredChanged: page.model.hover(tile.index) }
        TapHandler { onTapped: page.model.tap(tile.index) }
    }

    // Phone layout.
    Loader {
        anchors.fill: parent
        active: !Platform.isWindows
        sourceComponent: Column {
            MyAppbar { id: bar; width: parent.width; title: "Select Subjects" }
            Rectangle {
                width: parent.width
                height: page.height - bar.height
                color: "white"
                GridView {
                    objectName: "subjectGrid"
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 6   // the last column's gap stands at the right
                    cellWidth: width / 4
                    cellHeight: cellWidth
                    clip: true
                    model: page.model.subjects
                    delegate: SubjectTile { width: (GridView.view as GridView).cellWidth - 4; height: width }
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
                    Text { anchors.centerIn: parent; text: "Educational Game /" + (page.model.millionaire ? "Millionaire" : "Fame"); color: "white"; font.pixelSize: 24; font.bold: true }
                    IconButton { objectName: "headerHome"; anchors.right: parent.right; anchors.rightMargin: 15; anchors.verticalCenter: parent.verticalCenter; text: "Home"; iconName: "home"; iconSize: 30; onClicked: Navigator.pop() }
                }
                GridView {
                    id: grid
                    objectName: "subjectGrid"
                    anchors.top: header.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 20
                    // Ten tiles a row where they are wide enough for their names to read;
                    // fewer on a narrow window.
                    readonly property int columns: Math.max(1, Math.min(10, Math.floor(width / 104)))
                    cellWidth: width / columns
                    cellHeight: cellWidth
                    clip: true
                    model: page.model.subjects
                    delegate: SubjectTile { width: grid.cellWidth - 8; height: grid.cellHeight - 8 }
                }
            }
        }
    }
}
