import QtQuick
import QtQuick.Controls
import Quillmere.App
import Quillmere.Core
import Quillmere.Widgets
import Quillmere.Spelling

// The spelling bee's entry screen: the settings panel and "Start Normal", which opens
// a fresh loading page (and so a fresh game) for the current choices. The choices
// stay as they are when a game returns here.
Page {
    id: screen
    objectName: "SpelllingHomeScreen"
    property alias offline: offlinePage
    property alias instructions: instructions
    // One tap, one game page: further taps wait until this screen is on top again.
    property bool pushing: false

    function showInstructionDialog() { instructions.open() }
    function startGame(dicBook, wordLength, maxAttempts) {
        if (pushing || (StackView.view && StackView.view.busy))
            return
        pushing = true
        Navigator.push("LoadingPage", { dicBook: dicBook, wordLength: wordLength, maxAttempts: maxAttempts })
    }
    StackView.onActivated: pushing = false

    background: Image {
        source: "qrc:/assets/images/login_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    header: Item {
        height: 60
        Rectangle { anchors.fill: parent; color: "#59000000" }
        IconButton {
            focusPolicy: Qt.NoFocus
            objectName: "homeBack"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconSize: 30
            text: "Back"
            onClicked: Navigator.pop()
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.verticalCenter: parent.verticalCenter
            text: "Spelling Bee"
            textFormat: Text.PlainText
            color: "white"
            font.family: AppTheme.displayFontFamily
            font.pixelSize: 20
            font.weight: Font.Medium
        }
        IconButton {
            focusPolicy: Qt.NoFocus
            objectName: "homeHelp"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "help_outline"
            text: "How To Play"
            onClicked: screen.showInstructionDialog()
        }
    }

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/login_bg_white.png"
        fillMode: Image.Stretch
    }

    OfflinePage {
        id: offlinePage
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(960, parent.width - 40)
        onStartRequested: function(dicBook, wordLength, maxAttempts) { screen.startGame(dicBook, wordLength, maxAttempts) }
    }

    InstructionDialog {
        id: instructions
        dark: MyAppState.dark
    }
}
