import QtQuick

// A sized selection box as the settings panel builds it (generateSelectionBox): a
// container of boxWidth by boxHeight with an inner margin of 10 holding a
// SingleSelectionBox of this id, whose faces show the title, an optional second line
// and an optional large faint decoration text.
Item {
    id: root
    property color color: "teal"
    property real boxHeight: 80
    property int boxId: 0
    property string title
    property real titleSize: 25
    property real boxWidth: 80
    property int alignment: Qt.AlignCenter
    property string decorationText
    property real padding: 0
    property string secondaryText
    property real secondaryTextSize: 14
    readonly property alias box: selectionBox
    objectName: "selectionBox_" + title
    width: boxWidth
    height: boxHeight

    // Where the text column sits: white where it reads on the box colour, otherwise a
    // near-black.
    readonly property color chosenText: contrastOk ? "white" : "#212121"
    readonly property bool contrastOk: {
        function lum(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        var l = 0.2126 * lum(color.r) + 0.7152 * lum(color.g) + 0.0722 * lum(color.b)
        return 1.05 / (l + 0.05) >= 4.5
    }

    readonly property int hAlign: (alignment & Qt.AlignLeft) ? Text.AlignLeft
                                  : (alignment & Qt.AlignRight) ? Text.AlignRight : Text.AlignHCenter

    component Face: Item {
        id: face
        property bool chosenFace: false
        Item {
            anchors.fill: parent
            anchors.margins: root.padding
            Column {
                id: texts
                width: parent.width
                y: (root.alignment & Qt.AlignTop) ? 0 : (root.alignment & Qt.AlignBottom) ? parent.height - height : (parent.height - height) / 2
                Text {
                    width: parent.width
                    horizontalAlignment: root.hAlign
                    text: root.title
                    textFormat: Text.PlainText
                    // a long title shrinks to fit rather than being cut
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.pixelSize: root.titleSize
                    font.weight: Font.Bold
                    color: face.chosenFace ? root.chosenText : "#303030"
                }
                Text {
                    visible: root.secondaryText !== ""
                    width: parent.width
                    horizontalAlignment: root.hAlign
                    text: root.secondaryText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: root.secondaryTextSize
                    color: face.chosenFace ? root.chosenText : "#303030"
                    opacity: 0.8
                }
            }
        }
        Item {
            anchors.fill: parent
            clip: true
            visible: root.decorationText !== ""
            Text {
                id: decoration
                // The glyph stands whole in the corner below the texts: as large as the
                // room under them allows (at most 96), its baseline 6 above the bottom.
                readonly property real textsBottom: root.padding + texts.y + texts.height + 4
                readonly property real room: parent.height - textsBottom - 6
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 8
                anchors.bottomMargin: 6 - (height - baselineOffset)
                visible: room >= 24
                text: root.decorationText
                textFormat: Text.PlainText
                font.pixelSize: Math.max(24, Math.min(96, room / 0.75))
                font.weight: Font.Bold
                color: face.chosenFace ? "white" : root.color
                opacity: 0.3
            }
        }
    }

    SingleSelectionBox {
        id: selectionBox
        anchors.fill: parent
        anchors.margins: 10
        boxId: root.boxId
        rippleColor: root.color
        backgroundColor: Qt.rgba(1, 1, 1, 0.6)
        unselectedChild: Component { Face { chosenFace: false } }
        selectedChild: Component { Face { chosenFace: true } }
    }
}
