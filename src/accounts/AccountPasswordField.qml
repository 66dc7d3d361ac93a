import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets

// A password field masked by the one visibility flag of the run
// (GetQuestionProvider.obscured); its eye button flips that flag.
TextField {
    id: field
    objectName: "passwordField"

    echoMode: GetQuestionProvider.obscured ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                      | (GetQuestionProvider.obscured ? Qt.ImhHiddenText : Qt.ImhNone)
    rightPadding: eye.width + 8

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
