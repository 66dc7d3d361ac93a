import QtQuick

// The teacher sign-in's two fields, in the dialog's card; Enter in the password signs in
// (submitted). Escape and the back key do not uncover the screen behind the dialog.
Column {
    id: form
    property alias userName: userField.text
    property alias password: passwordField.text
    signal submitted()
    spacing: 0
    Keys.onEscapePressed: function(event) { event.accepted = true }
    Keys.onBackPressed: function(event) { event.accepted = true }
    Item { width: 1; height: 8 }
    // Plain fields of the sign-in panels, in the theme's colours.
    AccountTextField {
        id: userField
        objectName: "teacherUserName"
        width: parent.width
        placeholderText: "UserName"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: "UserName"
        focus: true
        onAccepted: passwordField.forceActiveFocus()
        Keys.onEscapePressed: function(event) { event.accepted = true }
        Keys.onBackPressed: function(event) { event.accepted = true }
    }
    Rectangle { width: parent.width; height: 1; color: "#22000000" }
    Item { width: 1; height: 16 }
    AccountTextField {
        id: passwordField
        objectName: "teacherPassword"
        width: parent.width
        placeholderText: "Password"
        echoMode: TextInput.Password
        passwordCharacter: "\u2022"
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: "Password"
        onAccepted: form.submitted()
        Keys.onEscapePressed: function(event) { event.accepted = true }
        Keys.onBackPressed: function(event) { event.accepted = true }
    }
    Rectangle { width: parent.width; height: 1; color: "#22000000" }
}
