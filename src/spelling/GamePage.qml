import QtQuick
import QtQuick.Controls
import Quillmere.App
import Quillmere.Core
import Quillmere.Widgets
import Quillmere.Spelling

// The page the spelling bee is played on: the "Spelling Bee" bar with the theme, help and
// new-game buttons, the checker around the board, and two confetti emitters over the
// whole page for a found word. Physical keys A to Z, Backspace and Enter type as the
// on-screen keys do while no dialog is open.
FocusScope {
    id: page
    objectName: "GamePage"
    property var questionSet: []
    property int wordLength: 5
    property int maxAttempts: 6
    // the current theme's brightness (the screen tour sets it to draw the dark theme)
    property bool dark: MyAppState.dark
    property alias gameState: pageState
    property alias provider: providerView
    property alias display: displayView
    property alias instructions: instructions
    readonly property bool dialogOpen: providerView.dialogOpen || instructions.visible
    property bool disposed: false
    focus: true

    function showInstructionDialog() { instructions.open() }
    function newGame() { pageState.newGame() }
    // Leaving the page: nothing of this game runs on.
    function dispose() {
        if (disposed)
            return
        disposed = true
        confettiAnimation.stop()
        instructions.close()
        displayView.dispose()
        providerView.dispose()
        pageState.dispose()
    }

    GamePageState {
        id: pageState
        onConfettiChanged: {
            if (confettiRunning) {
                confettiAnimation.stop()
                page.confettiProgress = 0
                confettiAnimation.start()
            } else {
                confettiAnimation.stop()
                page.confettiProgress = 0
            }
        }
    }
    property real confettiProgress: 0
    NumberAnimation {
        id: confettiAnimation
        target: page
        property: "confettiProgress"
        from: 0
        to: 1
        duration: pageState.confettiMs
    }

    Component.onCompleted: {
        // the checker registers first, then the board, then the keyboard
        pageState.start()
        providerView.start()
        displayView.start()
        page.forceActiveFocus()
    }
    Component.onDestruction: dispose()

    // physical keys go back to the page once a dialog closes
    Connections {
        target: providerView.infoDialog
        function onClosed() { page.forceActiveFocus() }
    }
    Connections {
        target: providerView.resultDialog
        function onClosed() { page.forceActiveFocus() }
    }
    Connections {
        target: instructions
        function onClosed() { page.forceActiveFocus() }
    }

    Keys.onPressed: function(event) {
        if (page.dialogOpen || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        if (event.key >= Qt.Key_A && event.key <= Qt.Key_Z) {
            displayView.keyboard.press(BeeInput.SingleCharacter, String.fromCharCode(event.key))
            event.accepted = true
        } else if (event.key === Qt.Key_Backspace) {
            displayView.keyboard.press(BeeInput.BackSpace, "")
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            displayView.keyboard.press(BeeInput.InputConfirmation, "")
            event.accepted = true
        }
    }

    Rectangle {
        id: bar
        objectName: "gameBar"
        anchors.top: parent.top
        width: parent.width
        height: 80
        color: page.dark ? "#303030" : "white"
        z: 1

        IconButton {
            id: back
            objectName: "gameBack"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconColor: page.dark ? "#f5f5f5" : "#212121"
            text: "Back"
            focusPolicy: Qt.NoFocus
            onClicked: Navigator.pop()
        }
        Text {
            objectName: "gameTitle"
            anchors.centerIn: parent
            text: "Spelling Bee"
            textFormat: Text.PlainText
            font.family: AppTheme.displayFontFamily
            font.pixelSize: AppTheme.titleSize
            font.bold: true
            color: page.dark ? "#f5f5f5" : "black"
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            ToolButton {
                id: themeButton
                objectName: "themeButton"
                text: "Theme"
                focusPolicy: Qt.NoFocus
                Accessible.name: text
                onClicked: pageState.toggleTheme()
                background: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: width / 2
                    color: page.dark ? "#f5f5f5" : "#212121"
                    opacity: themeButton.down ? 0.25 : (themeButton.hovered ? 0.12 : 0)
                }
                // The icons stand over the button's content area, outside it, so that
                // the turn below can name them.
                contentItem: Item {
                    implicitWidth: 24
                    implicitHeight: 24
                }
                AppIcon {
                    id: lightIcon
                    x: themeButton.leftPadding
                    y: themeButton.topPadding
                    width: themeButton.availableWidth
                    height: themeButton.availableHeight
                    size: 24
                    name: "dark_mode_outlined"
                    color: page.dark ? "#f5f5f5" : "#212121"
                    opacity: page.dark ? 0 : 1
                }
                AppIcon {
                    id: darkIcon
                    x: themeButton.leftPadding
                    y: themeButton.topPadding
                    width: themeButton.availableWidth
                    height: themeButton.availableHeight
                    size: 24
                    name: "dark_mode"
                    color: page.dark ? "#f5f5f5" : "#212121"
                    opacity: page.dark ? 1 : 0
                }
                // the new icon turns once clockwise while fading in, the old one fades out
                Connections {
                    target: page
                    function onDarkChanged() { themeTurn.restart() }
                }
                ParallelAnimation {
                    id: themeTurn
                    NumberAnimation { target: page.dark ? darkIcon : lightIcon; property: "rotation"; from: 0; to: 360; duration: 750; easing.type: Easing.OutBounce }
                    NumberAnimation { target: page.dark ? darkIcon : lightIcon; property: "opacity"; from: 0; to: 1; duration: 750; easing.type: Easing.OutBounce }
                    NumberAnimation { target: page.dark ? lightIcon : darkIcon; property: "rotation"; from: 0; to: 360; duration: 750; easing.type: Easing.InBounce }
                    NumberAnimation { target: page.dark ? lightIcon : darkIcon; property: "opacity"; from: 1; to: 0; duration: 750; easing.type: Easing.InBounce }
                }
            }
            IconButton {
                objectName: "gameHelp"
                iconName: "help_outline"
                iconColor: page.dark ? "#f5f5f5" : "#212121"
                text: "How To Play"
                focusPolicy: Qt.NoFocus
                onClicked: page.showInstructionDialog()
            }
            IconButton {
                objectName: "newGameButton"
                iconName: "refresh"
                iconColor: page.dark ? "#f5f5f5" : "#212121"
                text: "New Game"
                focusPolicy: Qt.NoFocus
                onClicked: page.newGame()
            }
        }
    }

    Rectangle {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: page.dark ? "#303030" : "white"

        ValidationProvider {
            id: providerView
            anchors.fill: parent
            questionSet: page.questionSet
            wordLength: page.wordLength
            dark: page.dark

            WordBoardWidget {
                id: displayView
                anchors.fill: parent
                wordLength: page.wordLength
                maxAttempts: page.maxAttempts
                dark: page.dark
                onNotification: function(type, letter) { providerView.receive(type, letter) }
            }
        }
    }

    PartyPopperGenerator {
        objectName: "confettiForward"
        anchors.fill: parent
        direction: ConfettiPieces.FowardX
        progress: page.confettiProgress
        z: 10
    }
    PartyPopperGenerator {
        objectName: "confettiBackward"
        anchors.fill: parent
        direction: ConfettiPieces.BackwardX
        progress: page.confettiProgress
        z: 11
    }

    InstructionDialog {
        id: instructions
        dark: page.dark
    }
}
