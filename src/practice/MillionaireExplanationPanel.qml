import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets

// The sliding explanation panel of the phone Millionaire game, driven through
// GeneralSettings (openPanel and the three close operations).
SlidingUpPanel {
    id: panel
    signal gotIt()
    // Whether the question on display has been decided (answered, timed out, the money
    // taken). Before that the panel neither rests at the bottom nor shows a text: a
    // handle left up by an earlier EXPLAIN must not reveal the explanation of the
    // question still waiting for its answer.
    property bool readable: false
    readonly property string shownExplanation: readable && GeneralSettings.explanation
                                               ? String(GeneralSettings.explanation) : ""
    onReadableChanged: if (!readable) physics.position = 0
    // The game's openPanel and close operations reach the panel through this controller.
    controller: PanelController { id: explanationController }
    Component.onCompleted: GeneralSettings.panelController = explanationController
    Component.onDestruction: {
        if (GeneralSettings.panelController === explanationController)
            GeneralSettings.panelController = null
    }
    minHeight: readable ? GeneralSettings.panelHeight : 0
    maxHeight: height > 0 ? height / 2 : 300
    backdropEnabled: true
    isDraggable: readable
    // the sheet itself is see-through; its decoration is its shadow
    color: "transparent"
    renderPanelSheet: true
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
    // The open sheet: the picture behind the whole sheet (not only behind the text,
    // which would leave the rest of the sheet see-through), the text scrolling on it.
    panelBuilder: Component {
        Item {
            objectName: "explanationSheet"
            property var scrollController
            Rectangle { anchors.fill: parent; color: "#0F5A56" }
            Image {
                objectName: "explanationPicture"
                anchors.fill: parent
                source: "qrc:/assets/images/login_bg.png"
                fillMode: Image.PreserveAspectCrop
            }
            Flickable {
                id: explanationView
                anchors.fill: parent
                contentHeight: explanationColumn.height
                clip: true
                ScrollBar.vertical: ScrollBar {}
                // The text keeps the inset of the game's option texts on both sides,
                // centred under the bar as the button is.
                Column {
                    id: explanationColumn
                    readonly property int inset: 30
                    width: explanationView.width
                    spacing: 10
                    topPadding: 10
                    bottomPadding: 10
                    BarIndicator { anchors.horizontalCenter: parent.horizontalCenter }
                    HtmlText {
                        objectName: "explanationText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: explanationColumn.width - 2 * explanationColumn.inset
                        html: panel.shownExplanation
                        imageWidth: 90
                    }
                    Button {
                        objectName: "panelGotIt"
                        anchors.horizontalCenter: parent.horizontalCenter
                        contentItem: MyText { text: "Got it"; color: "white"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }
                        background: Rectangle { implicitWidth: 120; implicitHeight: 44; color: "#0A174A"; border.color: "#0F5A56"; radius: 25 }
                        onClicked: panel.gotIt()
                    }
                }
            }
        }
    }
}
