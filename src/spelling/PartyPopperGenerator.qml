import QtQuick
import Quillmere.Spelling

// A burst of paper confetti over the area it fills, entering from the left
// (ConfettiPieces.FowardX) or the right edge (BackwardX). It owns no clock: every
// piece's place and turn follow `progress` (0 at rest, 1 at the end), which the owner
// animates. Pieces outside the area are clipped; at 0 and at 1 none shows.
Item {
    id: generator
    property real progress: 0
    property alias direction: pieces.direction
    property alias offsetX: pieces.offsetX
    property alias offsetY: pieces.offsetY
    property alias count: pieces.count
    property real pieceWidth: 30
    property real pieceHeight: 15
    property alias model: pieces
    clip: true

    ConfettiPieces {
        id: pieces
        areaWidth: generator.width
        areaHeight: generator.height
    }

    Repeater {
        model: pieces.count
        delegate: Rectangle {
            id: piece
            required property int index
            readonly property var at: pieces.revision >= 0 ? pieces.pieceAt(piece.index, generator.progress) : ({})
            visible: generator.progress > 0 && generator.progress < 1
            x: piece.at.x
            y: piece.at.y
            width: generator.pieceWidth
            height: generator.pieceHeight
            color: pieces.revision >= 0 ? pieces.colorOf(piece.index) : "transparent"
            antialiasing: true
            transform: [
                Rotation { origin.x: piece.width / 2; origin.y: piece.height / 2; axis { x: 1; y: 0; z: 0 } angle: piece.at.rx },
                Rotation { origin.x: piece.width / 2; origin.y: piece.height / 2; axis { x: 0; y: 1; z: 0 } angle: piece.at.ry },
                Rotation { origin.x: piece.width / 2; origin.y: piece.height / 2; axis { x: 0; y: 0; z: 1 } angle: piece.at.rz }
            ]
        }
    }
}
