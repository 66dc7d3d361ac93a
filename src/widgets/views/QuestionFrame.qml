import QtQuick

// The hexagon frame of a question (the picture "assets/images/mainQuestion.png"
// stretched over the frame) and the room inside it for the question. The picture's
// slanted ends take a twelfth of the frame's width at its top and bottom rows at any
// height, so the content area keeps clear of them however tall the frame grows: no
// glyph touches the border. A screen sizes the frame from its content:
//   QuestionFrame {
//       id: frame
//       height: Math.max(150, question.implicitHeight + frame.chrome)
//       Text { id: question; width: parent.width; wrapMode: Text.Wrap; ... }
//   }
Item {
    id: frame
    // Room kept free at the top, inside the border (for a plate over the top edge).
    property real topReserve: 0
    // Free room at each side: the slanted end and a margin.
    readonly property real sideInset: Math.ceil(width / 12) + 8
    // Free room under the top and over the bottom border.
    readonly property real edgeInset: 14
    // The frame's height beyond its content's.
    readonly property real chrome: topReserve + 2 * edgeInset
    readonly property alias contentArea: area
    default property alias content: area.data

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/mainQuestion.png"
        fillMode: Image.Stretch
    }
    Item {
        id: area
        objectName: "questionArea"
        x: frame.sideInset
        y: frame.edgeInset + frame.topReserve
        width: Math.max(0, frame.width - 2 * frame.sideInset)
        height: Math.max(0, frame.height - y - frame.edgeInset)
    }
}
