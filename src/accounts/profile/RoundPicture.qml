import QtQuick
import Quillmere.Core

// A picture clipped to a circle, filling it (cropped to keep its proportions). While a
// source loads, or when it is empty or fails to load, the fallback asset is drawn. The
// picture is fetched and decoded by PictureSource, so a picture that cannot be had
// leaves the fallback in place without a warning.
//   RoundPicture { width: 130; height: 130; source: url; fallback: "qrc:/assets/images/ic_user_default.png" }
Item {
    id: root
    property url source
    property url fallback: "qrc:/assets/images/ic_user_default.png"
    // Whether the source itself (not the fallback) is drawn.
    readonly property bool showsSource: picture.status === Image.Ready && String(canvas.loadedSource) === String(picture.source)
    readonly property bool failed: loader.status === PictureSource.Error || picture.status === Image.Error
    property color ringColor: "white"
    property real ringWidth: 3

    implicitWidth: 120
    implicitHeight: 120

    PictureSource {
        id: loader
        url: root.source
    }

    Image {
        id: picture
        objectName: "roundPictureSource"
        visible: false
        asynchronous: true
        cache: false
        source: loader.source
        // The canvas draws its own copy of the picture once this one has loaded.
        onStatusChanged: {
            if (status === Image.Ready) {
                canvas.loadImage(source)
                if (canvas.isImageLoaded(source))
                    canvas.loadedSource = source
            }
            canvas.requestPaint()
        }
    }

    Image {
        objectName: "roundPictureFallback"
        anchors.fill: parent
        visible: !root.showsSource
        source: root.fallback
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        visible: root.showsSource
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        // The source whose copy the canvas holds.
        property url loadedSource
        onImageLoaded: {
            if (isImageLoaded(picture.source))
                loadedSource = picture.source
            requestPaint()
        }
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (picture.status !== Image.Ready || width <= 0 || height <= 0 || !isImageLoaded(picture.source))
                return
            var d = Math.min(width, height)
            var cx = width / 2, cy = height / 2
            ctx.save()
            ctx.beginPath()
            ctx.arc(cx, cy, d / 2, 0, 2 * Math.PI, false)
            ctx.closePath()
            ctx.clip()
            var sw = picture.sourceSize.width, sh = picture.sourceSize.height
            var scale = Math.max(d / sw, d / sh)
            var w = sw * scale, h = sh * scale
            ctx.drawImage(picture.source, cx - w / 2, cy - h / 2, w, h)
            ctx.restore()
            if (root.ringWidth > 0) {
                ctx.beginPath()
                ctx.arc(cx, cy, d / 2 - root.ringWidth / 2, 0, 2 * Math.PI, false)
                ctx.lineWidth = root.ringWidth
                ctx.strokeStyle = root.ringColor
                ctx.stroke()
            }
        }
    }
}
