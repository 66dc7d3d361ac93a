import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The Windows explanation shown over a cheque (GameDialogs.showDialogWigetWindowExpanationCheque).
DraggableDialogBox {
    id: box
    property string explanation
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0
        width: Math.min(parent.width, 200)
        radius: 10
        color: "#1B2A5A"
        clip: true
        MyImage { anchors.fill: parent; fillMode: Image.PreserveAspectCrop; asset: "assets/images/login_bg.png" }
        AppIcon {
            objectName: "closeIcon"
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
            width: 22; height: 22; size: 22; name: "close"; color: "white"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: box.route.close() }
        }
        Flickable {
            anchors.fill: parent
            anchors.margins: 10
            anchors.topMargin: 10 + 30 + 22
            contentHeight: expl.implicitHeight
            clip: true
            HtmlText { id: expl; objectName: "explanationText"; width: parent.width; html: box.explanation }
        }
    }
}
