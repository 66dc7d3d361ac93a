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

    component SubjectTile: Rectangle {
        id: tile
        required property int index
        required property var modelData
        property int nameSize: 10
        objectName: "subject" + index
        color: page.model.highlightedIndex === index ? Qt.rgba(0x0F / 255, 0x5A / 255, 0x56 / 255, Platform.isWindows ? 0.5 : 0.2)
                                                     : "#0F5A56"
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 4
            BusyIndicator {
                visible: page.model.loadingIndex === tile.index
                running: visible
                width: 30; height: 30
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                visible: page.model.loadingIndex !== tile.index && page.model.millionaire
                text: "\u20A6"; color: "white"; font.pixelSize: 30
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Image {
                visible: page.model.loadingIndex !== tile.index && !page.model.millionaire
                source: "qrc:/assets/images/ic_trophy.png"
                height: 20; fillMode: Image.PreserveAspectFit
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.modelData.name !== undefined && tile.modelData.name !== null ? tile.modelData.name : ""
                textFormat: Text.PlainText
                color: "white"; font.pixelSize: tile.nameSize
                wrapMode: Text.Wrap
            }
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
                    cellWidth: width / 4
                    cellHeight: cellWidth
                    model: page.model.subjects
                    delegate: SubjectTile { width: GridView.view.cellWidth - 4; height: width }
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
                width: page.width / 1.4
                height: page.height / 1.4
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 30
                color: "white"
                Item {
                    id: header
                    width: parent.width
                    height: 100
                    Image { anchors.fill: parent; source: "qrc:/assets/images/login_bg.png"; fillMode: Image.Stretch }
                    IconButton { objectName: "headerBack"; x: 15; anchors.verticalCenter: parent.verticalCenter; text: "Back"; iconName: "arrow_back"; iconSize: 30; onClicked: Navigator.pop() }
                    Text { anchors.centerIn: parent; text: "Educational Game /" + (page.model.millionaire ? "Millionaire" : "Fame"); color: "white"; font.pixelSize: 24; font.bold: true }
                    IconButton { objectName: "headerHome"; anchors.right: parent.right; anchors.rightMargin: 15; anchors.verticalCenter: parent.verticalCenter; text: "Home"; iconName: "home"; iconSize: 30; onClicked: Navigator.pop() }
                }
                GridView {
                    objectName: "subjectGrid"
                    anchors.top: header.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    cellWidth: width / 10
                    cellHeight: cellWidth + 10
                    clip: true
                    model: page.model.subjects
                    delegate: SubjectTile { width: GridView.view.cellWidth - 1; height: GridView.view.cellWidth; nameSize: 8 }
                }
            }
        }
    }
}
