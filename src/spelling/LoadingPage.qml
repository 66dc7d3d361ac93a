import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets
import Quillmere.Spelling

// Reads the chosen word list (and, once a run, the dictionary), showing "Loading
// Libraries", then turns into the game page in its own place, so that the game's back
// arrow returns to the settings. A failed read or a list without words of the chosen
// length is shown with a retry; going back while loading builds no game.
Page {
    id: page
    objectName: "LoadingPage"
    property string dicBook: "All"
    property int wordLength: 5
    property int maxAttempts: 6
    // false: the page waits for loader.load() (the screen tour shows it so)
    property bool autoStart: true
    property alias loader: loadingState
    readonly property Item game: gameLoader.item as Item

    background: Rectangle { color: "white" }

    LoadingState {
        id: loadingState
        dicBook: page.dicBook
        wordLength: page.wordLength
        onLoaded: gameLoader.active = true
    }
    Component.onCompleted: if (autoStart) loadingState.load()
    StackView.onRemoved: page.leave()
    Component.onDestruction: page.leave()

    function leave() {
        loadingState.cancel()
        if (gameLoader.item)
            gameLoader.item.dispose()
    }

    Column {
        objectName: "loadingView"
        anchors.centerIn: parent
        spacing: 16
        visible: loadingState.loading || loadingState.status === LoadingState.Idle
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            running: parent.visible
            palette.dark: "#26a69a"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading Libraries"
            textFormat: Text.PlainText
            color: "#00796b"
            font.pixelSize: 25
            font.bold: true
        }
    }

    // A list that cannot be read: the game's own bar with its back arrow and title,
    // the reason, and the spelling bee's button to read it again.
    Item {
        objectName: "loadFailedView"
        anchors.fill: parent
        visible: loadingState.status === LoadingState.Failed || loadingState.status === LoadingState.NoWords
        Rectangle {
            id: failedBar
            width: parent.width
            height: 80
            color: "white"
            IconButton {
                focusPolicy: Qt.NoFocus
                objectName: "loadingBack"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow_back"
                iconColor: "#212121"
                text: "Back"
                onClicked: Navigator.pop()
            }
            Text {
                objectName: "loadingTitle"
                anchors.centerIn: parent
                text: "Spelling Bee"
                textFormat: Text.PlainText
                font.family: AppTheme.displayFontFamily
                font.pixelSize: AppTheme.titleSize
                font.bold: true
                color: "black"
            }
        }
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            spacing: 20
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48; height: 48; size: 48
                name: "error"
                color: "#c62828"
            }
            Text {
                objectName: "loadMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: loadingState.message
                textFormat: Text.PlainText
                color: "#212121"
                font.pixelSize: 18
            }
            BeeButton {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: loadingState.status === LoadingState.Failed
                text: "Try again"
                onClicked: loadingState.retry()
            }
        }
    }

    Loader {
        id: gameLoader
        objectName: "gameLoader"
        anchors.fill: parent
        active: false
        focus: true
        sourceComponent: GamePage {
            questionSet: loadingState.questionSet
            wordLength: page.wordLength
            maxAttempts: page.maxAttempts
        }
        onLoaded: item.forceActiveFocus()
    }
}
