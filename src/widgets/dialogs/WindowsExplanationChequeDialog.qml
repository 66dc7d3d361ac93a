import QtQuick
import Quillmere.Widgets

// The Windows explanation shown over a cheque (GameDialogs.showDialogWigetWindowExpanationCheque).
DraggableDialogBox {
    id: box
    property string explanation
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0
        width: Math.min(parent.width, 200)
        objectName: "explanationPanel"
        radius: 10
        color: "#1B2A5A"
        clip: true
        // The picture inside the panel's rounded corners, which are the box's own.
        RoundedPicture {
            objectName: "explanationPicture"
            anchors.fill: parent
            radius: parent.radius
            asset: "assets/images/login_bg.png"; cover: true
        }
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
