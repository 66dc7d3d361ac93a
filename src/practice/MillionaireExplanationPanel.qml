import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets

// The sliding explanation panel of the phone Millionaire game, driven through
// GeneralSettings (openPanel and the three close operations).
SlidingUpPanel {
    id: panel
    signal gotIt()
    // The game's openPanel and close operations reach the panel through this controller.
    controller: PanelController { id: explanationController }
    Component.onCompleted: GeneralSettings.panelController = explanationController
    Component.onDestruction: {
        if (GeneralSettings.panelController === explanationController)
            GeneralSettings.panelController = null
    }
    minHeight: GeneralSettings.panelHeight
    maxHeight: height > 0 ? height / 2 : 300
    backdropEnabled: true
    renderPanelSheet: false
    collapsed: Component {
        Rectangle {
            color: "#0F5A56"
            Image { anchors.fill: parent; source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }
            Column {
                anchors.centerIn: parent
                BarIndicator {}
                Text { text: "Explanation"; color: "white"; font.pixelSize: 18; font.bold: true }
            }
        }
    }
    panelBuilder: Component {
        Flickable {
            property var scrollController
            contentHeight: explanationColumn.height
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Image { anchors.fill: parent; source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop; z: -1 }
            Column {
                id: explanationColumn
                width: parent.width
                spacing: 10
                padding: 10
                BarIndicator {}
                HtmlText {
                    width: parent.width - 20
                    html: GeneralSettings.explanation ? String(GeneralSettings.explanation) : ""
                    imageWidth: 90
                }
                Button {
                    objectName: "panelGotIt"
                    contentItem: MyText { text: "Got it"; color: "white"; font.pixelSize: 14 }
                    background: Rectangle { color: "#0A174A"; radius: 25 }
                    onClicked: panel.gotIt()
                }
            }
        }
    }
}
