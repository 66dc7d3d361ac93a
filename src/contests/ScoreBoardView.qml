import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// What both scoreboards show: the players of one contest over the dashboard picture,
// numbered in reply order, and the student's own line in a bar at the bottom. A tap
// on a player opens that player's result analysis.
Page {
    id: board
    property int contestId: 0
    property bool live: false
    readonly property bool windowsLayout: Platform.isWindows
    readonly property alias scores: boardState
    // The ended board shows its spinner on a plain page while it loads.
    readonly property bool plainLoading: !live && boardState.loading

    ScoreBoardState {
        id: boardState
        contestId: board.contestId
        live: board.live
    }

    background: Rectangle { color: board.live ? board.palette.window : ContestPalette.endedPage }

    Image {
        objectName: "boardBackground"
        anchors.fill: parent
        visible: !board.plainLoading
        source: "qrc:/assets/images/dash_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    RowLayout {
        id: appbar
        objectName: "boardAppbar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        spacing: 4
        IconButton {
            objectName: "boardBack"
            Layout.leftMargin: 6
            iconName: "arrow_back"
            iconSize: 30
            iconColor: board.plainLoading ? "#212121" : "white"
            text: "Back"
            onClicked: Navigator.pop()
        }
        Text {
            Layout.fillWidth: true
            text: "Scoreboard"
            textFormat: Text.PlainText
            color: board.plainLoading ? "#212121" : "white"
            font.family: AppTheme.displayFontFamily
            font.pixelSize: 20
        }
    }

    Item {
        id: area
        objectName: "boardArea"
        // the rows in a column no wider than a comfortable line, centred on a wide window
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 20, 880)
        anchors.topMargin: 80
        anchors.bottomMargin: 80
        clip: true

        // Live board: a small grey ring until the first reply.
        Rectangle {
            objectName: "liveLoading"
            anchors.centerIn: parent
            visible: board.live && boardState.loading
            width: 30; height: 30; radius: 15
            color: "transparent"
            border.color: ContestPalette.track
            border.width: 5
        }

        ContestFailureView {
            objectName: "boardFailure"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: !boardState.loaded && !boardState.refreshing && boardState.error !== ""
            text: "The scoreboard could not be loaded. " + boardState.error
            textName: "boardFailureText"
            buttonName: "boardReload"
            onRetry: boardState.refresh()
        }

        ListView {
            id: list
            objectName: "playerRows"
            anchors.fill: parent
            topMargin: 10
            bottomMargin: 70
            visible: boardState.loaded
            model: boardState.players
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }
            delegate: ItemDelegate {
                id: rowItem
                required property var modelData
                required property int index
                objectName: "playerRow" + index
                width: list.width
                padding: 10
                background: Rectangle {
                    color: rowItem.down ? Qt.rgba(1, 1, 1, 0.18) : rowItem.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                    Rectangle {
                        visible: rowItem.index > 0
                        anchors.top: parent.top
                        x: 20
                        width: parent.width - 40
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.3)
                    }
                }
                onClicked: Navigator.push("ContestResultAnalysis", { analysisJson: rowItem.modelData.analysisJson })
                contentItem: RowLayout {
                    spacing: 12
                    Text {
                        objectName: "playerPosition"
                        Layout.preferredWidth: 28
                        text: String(rowItem.modelData.position)
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "playerName"
                            Layout.fillWidth: true
                            text: rowItem.modelData.fullname
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "playerSchool"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: rowItem.modelData.schoolName
                            textFormat: Text.PlainText
                            // a long school name takes a second line
                            wrapMode: Text.WordWrap
                            color: "white"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 13
                        }
                        Text {
                            objectName: "playerTime"
                            visible: text !== ""
                            text: rowItem.modelData.time
                            textFormat: Text.PlainText
                            color: "#E0F2F1"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                    RowLayout {
                        Layout.preferredWidth: 100
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        spacing: 6
                        Item { Layout.fillWidth: true }
                        Image {
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                            source: "qrc:/assets/images/ic_icons.png"
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            objectName: "playerScore"
                            text: rowItem.modelData.score
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    // Ended board: a spinner in the middle of the page until the reply.
    BusyIndicator {
        objectName: "endedLoading"
        anchors.centerIn: parent
        running: board.plainLoading
        visible: running
    }

    Rectangle {
        id: meBar
        objectName: "meBar"
        anchors.left: area.left
        anchors.right: area.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: board.windowsLayout ? 60 : 10
        height: 60
        radius: 30
        visible: boardState.loaded && boardState.hasMe
        // The translucent green lies on white, not on the dark page, so that its
        // black texts read.
        color: "white"
        Rectangle {
            objectName: "meFill"
            anchors.fill: parent
            radius: parent.radius
            color: ContestPalette.meFill
            border.color: ContestPalette.brand
            border.width: 2
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 10
            Text {
                objectName: "meLabel"
                text: "Me:"
                textFormat: Text.PlainText
                color: "black"
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            // an empty place for the student's picture
            Item {
                objectName: "meAvatar"
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
            }
            Text {
                objectName: "meName"
                Layout.fillWidth: true
                text: boardState.hasMe ? boardState.me.fullname : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "black"
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
            }
            Image {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                source: "qrc:/assets/images/ic_icons.png"
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "meScore"
                text: boardState.hasMe ? boardState.me.score : ""
                textFormat: Text.PlainText
                color: "black"
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
        }
    }

    Component.onCompleted: boardState.start()
    Component.onDestruction: boardState.stop()
}
