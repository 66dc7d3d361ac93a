import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// An outlined form field. Parameters in order: controller (the text, owned by the
// screen: bind it both ways or read field.text), label, icon (the name of an icon of
// assets/icons, or a picture asset path "assets/..."), iconColor, keyboardType (Qt.ImhNone, Qt.ImhDigitsOnly, Qt.ImhEmailCharactersOnly ...),
// hideText. Validation and submission belong to the enclosing form.
//   MyTextField { id: name; label: "Full name"; icon: "person"; iconColor: "grey" }
TextField {
    id: field
    property string controller
    property string label
    property string icon
    property color iconColor: "grey"
    property int keyboardType: Qt.ImhNone
    property bool hideText: false

    text: controller
    onTextChanged: if (controller !== text) controller = text
    onControllerChanged: if (text !== controller) text = controller
    placeholderText: label
    placeholderTextColor: "#673AB7"
    color: "black"
    inputMethodHints: keyboardType
    echoMode: hideText ? TextInput.Password : TextInput.Normal
    // The text and the placeholder start after the leading icon or picture.
    leftPadding: icon.length > 0 ? 44 : 12
    // Once the field holds text its label stays, small, above the text.
    readonly property bool labelRaised: text.length > 0 && label.length > 0
    topPadding: labelRaised ? 20 : 6
    bottomPadding: labelRaised ? 4 : 6
    font.family: AppTheme.fontFamily

    Text {
        objectName: "raisedLabel"
        visible: field.labelRaised
        x: field.leftPadding
        y: 5
        width: field.width - field.leftPadding - field.rightPadding
        text: field.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#673AB7"
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.captionSize
    }

    AppIcon {
        id: iconItem
        visible: field.icon.length > 0 && field.icon.indexOf("assets/") !== 0
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20; height: 20; size: 20
        name: visible ? field.icon : ""
        color: field.iconColor
    }
    MyImage {
        id: pictureItem
        visible: field.icon.indexOf("assets/") === 0
        x: 12; width: 20; height: 20
        anchors.verticalCenter: parent.verticalCenter
        asset: field.icon
    }
    background: Rectangle {
        implicitHeight: 48
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: field.activeFocus ? "#9575CD" : "black"
    }
}
