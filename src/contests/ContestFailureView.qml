import QtQuick
import QtQuick.Layouts
import Quillmere.Widgets

// A list that could not be loaded: the error picture, what went wrong in plain words
// and "Try again". On a dark or brand-coloured ground (`darkGround`) the button is drawn
// white, so that it stands out from the ground it lies on.
//   ContestFailureView { text: "The scoreboard could not be loaded. " + state.error
//                        onRetry: state.refresh() }
ColumnLayout {
    id: failure
    property string text
    property color textColor: darkGround ? "white" : "#212121"
    property bool darkGround: true
    property int textSize: 16
    // objectNames of the text and the button, for the tests
    property string textName: "failureText"
    property string buttonName: "reloadButton"
    signal retry()
    spacing: 10

    Image {
        objectName: "failurePicture"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        source: "qrc:/assets/images/error.png"
        sourceSize.width: 96
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: failure.textName
        Layout.fillWidth: true
        text: failure.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: failure.textColor
        font.family: AppTheme.fontFamily
        font.pixelSize: failure.textSize
    }
    ContestButton {
        objectName: failure.buttonName
        Layout.alignment: Qt.AlignHCenter
        light: failure.darkGround
        text: "Try again"
        onClicked: failure.retry()
    }
}
