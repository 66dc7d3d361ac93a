import QtQuick
import QtQuick.Controls

// A small modal dialog of the spelling bee: a title, a text and text buttons at the
// bottom right. A tap outside closes it like its first button.
Popup {
    id: dialog
    property string title
    property string text
    property var buttons: ["OK"]
    signal buttonClicked(string label)

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(360, (parent ? parent.width : 360) - 40)
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#8a000000" }

    background: Rectangle {
        radius: 12
        color: "white"
    }
    contentItem: Column {
        width: dialog.availableWidth
        spacing: 16
        Text {
            width: dialog.availableWidth
            text: dialog.title
            textFormat: Text.PlainText
            color: "#212121"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "dialogText"
            width: dialog.availableWidth
            text: dialog.text
            textFormat: Text.PlainText
            color: "#424242"
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Repeater {
                model: dialog.buttons
                delegate: Button {
                    required property string modelData
                    objectName: "dialogButton_" + modelData
                    flat: true
                    focusPolicy: Qt.NoFocus
                    text: modelData
                    onClicked: {
                        dialog.close()
                        dialog.buttonClicked(modelData)
                    }
                    contentItem: Text {
                        text: parent.text
                        textFormat: Text.PlainText
                        color: "#00796b"
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
