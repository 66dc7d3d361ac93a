import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets

// A password field masked by the one visibility flag of the run
// (GetQuestionProvider.obscured); its eye button flips that flag. Its name stays above
// the text once it is typed into.
AccountTextField {
    id: field
    objectName: "passwordField"

    echoMode: GetQuestionProvider.obscured ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                      | (GetQuestionProvider.obscured ? Qt.ImhHiddenText : Qt.ImhNone)
    rightPadding: eye.width + 8

    // The selection menu (a right click, or a long press on touch screens): paste and
    // select-all always; copy and cut only while the text shows.
    readonly property bool masked: GetQuestionProvider.obscured
    function openSelectionMenu(x, y) {
        selectionMenu.popup(field, x, y)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => field.openSelectionMenu(eventPoint.position.x, eventPoint.position.y)
    }
    onPressAndHold: (event) => openSelectionMenu(event.x, event.y)

    component MenuEntry: MenuItem {
        height: visible ? implicitHeight : 0
    }
    Menu {
        id: selectionMenu
        objectName: "selectionMenu"
        MenuEntry {
            objectName: "menuCut"
            text: "Cut"
            visible: !field.masked
            enabled: field.selectedText.length > 0
            onTriggered: field.cut()
        }
        MenuEntry {
            objectName: "menuCopy"
            text: "Copy"
            visible: !field.masked
            enabled: field.selectedText.length > 0
            onTriggered: field.copy()
        }
        MenuEntry {
            objectName: "menuPaste"
            text: "Paste"
            enabled: field.canPaste
            onTriggered: field.paste()
        }
        MenuEntry {
            objectName: "menuSelectAll"
            text: "Select All"
            enabled: field.length > 0
            onTriggered: field.selectAll()
        }
    }

    IconButton {
        id: eye
        objectName: "eyeButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Open eye while the text is hidden, crossed eye while it shows.
        readonly property bool showsOpenEye: GetQuestionProvider.obscured
        iconName: showsOpenEye ? "visibility" : "visibility_off"
        iconColor: "#5F6368"
        text: showsOpenEye ? "Show password" : "Hide password"
        focusPolicy: Qt.NoFocus
        onClicked: GetQuestionProvider.toggle()
    }
}
