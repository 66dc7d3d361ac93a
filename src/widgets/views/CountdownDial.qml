import QtQuick

// The countdown's dial: the picture "assets/images/timers.png" contained in the item,
// and `window`, the dark pane at its top centre that holds the number, in the item's
// own coordinates whatever its size. The number is laid out by the screen:
//   CountdownDial {
//       id: dial
//       width: 150; height: 90
//       Text { anchors.horizontalCenter: parent.horizontalCenter; y: 10; ... }
//   }
Item {
    id: dial
    implicitWidth: 150
    implicitHeight: 90

    // The picture's size and its window, in the picture's pixels (tools/images.py,
    // DIAL_SIZE and DIAL_WINDOW).
    readonly property size pictureSize: Qt.size(300, 180)
    readonly property rect pictureWindow: Qt.rect(30, 14, 240, 110)
    readonly property alias picture: picture

    readonly property real fit: Math.min(width / pictureSize.width, height / pictureSize.height)
    readonly property rect window: Qt.rect((width - pictureSize.width * fit) / 2 + pictureWindow.x * fit,
                                           (height - pictureSize.height * fit) / 2 + pictureWindow.y * fit,
                                           pictureWindow.width * fit, pictureWindow.height * fit)

    Image {
        id: picture
        objectName: "dialPicture"
        anchors.fill: parent
        source: "qrc:/assets/images/timers.png"
        fillMode: Image.PreserveAspectFit
    }
}
