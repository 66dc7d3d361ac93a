import QtQuick
import "BeeColors.js" as BeeColors

// One tile of the board. A letter landing on it pops (1.0 to 1.1 in 50 ms and back in
// 100 ms); passing between the unchecked face (states 0 and 3) and the checked face
// (1, 2, -1) turns the new face in about the horizontal centre line over 700 ms.
Item {
    id: tile
    property string letter
    property int tileState: 0
    property bool dark: false
    readonly property bool checkedFace: BeeColors.checked(tileState)

    function pop() { popAnimation.restart() }

    onCheckedFaceChanged: {
        flip.angle = 90
        flipAnimation.restart()
    }

    Rectangle {
        id: face
        objectName: "tileFace"
        anchors.fill: parent
        color: BeeColors.fill(tile.tileState, tile.dark)
        border.width: 2
        border.color: BeeColors.border(tile.tileState, tile.dark)
        transform: [
            Rotation {
                id: flip
                axis { x: 1; y: 0; z: 0 }
                origin.x: face.width / 2
                origin.y: face.height / 2
                angle: 0
            },
            Scale {
                id: popScale
                origin.x: face.width / 2
                origin.y: face.height / 2
                xScale: 1
                yScale: xScale
            }
        ]
        Text {
            anchors.centerIn: parent
            // an empty tile shows no letter
            text: tile.tileState === 0 ? "" : tile.letter
            textFormat: Text.PlainText
            color: BeeColors.letter(tile.tileState, tile.dark)
            font.pixelSize: Math.max(12, Math.min(30, tile.height * 0.55))
            font.bold: true
        }
    }

    NumberAnimation {
        id: flipAnimation
        target: flip
        property: "angle"
        from: 90
        to: 0
        duration: 700
        easing.type: Easing.OutCubic
    }
    SequentialAnimation {
        id: popAnimation
        NumberAnimation { target: popScale; property: "xScale"; from: 1.0; to: 1.1; duration: 50 }
        NumberAnimation { target: popScale; property: "xScale"; to: 1.0; duration: 100 }
    }
}
