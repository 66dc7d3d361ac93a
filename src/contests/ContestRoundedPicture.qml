import QtQuick

// A picture scaled to cover its box (cropped like Image.PreserveAspectCrop) whose top
// corners are rounded: the header bands of the contest cards sit in the rounded top of
// their card, where a plain Image would draw square corners over it.
Canvas {
    id: picture
    property url source
    property real radius: 40
    // The bottom corners too, when the picture fills a whole card.
    property bool roundBottom: false

    Image {
        id: probe
        visible: false
        source: picture.source
        onStatusChanged: if (status === Image.Ready) picture.requestPaint()
    }

    onSourceChanged: loadImage(source)
    onImageLoaded: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Component.onCompleted: loadImage(source)

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var w = width, h = height
        var iw = probe.implicitWidth, ih = probe.implicitHeight
        if (w <= 0 || h <= 0 || iw <= 0 || ih <= 0 || !isImageLoaded(source))
            return
        var r = Math.min(radius, w / 2, h)
        var rb = roundBottom ? r : 0
        ctx.beginPath()
        ctx.moveTo(0, r)
        ctx.arcTo(0, 0, r, 0, r)
        ctx.lineTo(w - r, 0)
        ctx.arcTo(w, 0, w, r, r)
        ctx.lineTo(w, h - rb)
        if (rb > 0)
            ctx.arcTo(w, h, w - rb, h, rb)
        ctx.lineTo(rb, h)
        if (rb > 0)
            ctx.arcTo(0, h, 0, h - rb, rb)
        ctx.closePath()
        ctx.clip()
        // Cover the box: scale to the larger ratio and take the middle of the picture.
        var scale = Math.max(w / iw, h / ih)
        var sw = w / scale, sh = h / scale
        ctx.drawImage(source, (iw - sw) / 2, (ih - sh) / 2, sw, sh, 0, 0, w, h)
    }
}
