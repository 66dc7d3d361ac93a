import QtQuick
import QtTest
import Quillmere.Core
import Quillmere.Widgets

// The small shared views.
TestCase {
    id: tc
    name: "SmallViews"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Loader { id: loader }
    SignalSpy { id: popSpy; target: Navigator; signalName: "popRequested" }

    Component { id: textNumber; MyText { text: 42.5 } }
    Component { id: textNull; MyText { text: null } }
    Component { id: textUndefined; MyText { } }
    Component { id: textPlain; MyText { text: "<b>bold</b> <img src=\"http://127.0.0.1/x.png\">" } }
    Component { id: textStyled; MyText { text: "hi"; size: 22; fontWeight: Font.DemiBold; color: "red"; maxLines: 1; textAlign: Text.AlignHCenter } }
    Component { id: appbar; MyAppbar { title: "Notifications" } }
    Component { id: noInternet; NoInternet3 { } }
    Component { id: noInternetContest; NoInternetContest { } }
    Component { id: image; MyImage { width: 40; height: 40; asset: "assets/images/does-not-exist.png" } }
    Component { id: netImage; MyNetImage { width: 120; height: 120; url: "file:///etc/hostname" } }
    Component { id: field; MyTextField { label: "Password"; hideText: true; controller: "abc" } }
    Component { id: bar; BarIndicator { } }
    Component { id: iconField; MyTextField { width: 300; label: "Firstname"; icon: "person" } }
    Component { id: pictureField; MyTextField { width: 300; label: "Firstname"; icon: "assets/images/check.png" } }
    Component { id: plainField; MyTextField { width: 300; label: "Firstname" } }
    Component { id: iconButton; IconButton { iconName: "arrow_back"; iconColor: "white"; text: "Back" } }
    Component { id: growingIcon; AppIcon { name: "logo_design"; color: "white" } }
    Component { id: dial; CountdownDial { } }

    function init() { loader.sourceComponent = undefined; popSpy.clear() }

    function load(c) {
        loader.sourceComponent = c
        verify(loader.item !== null)
        return loader.item
    }

    // The dial's window is where its picture draws the dark pane, at every size the
    // screens give the dial: just inside its edges the pane, just outside it not.
    function test_dialWindowIsThePicturesPane_data() {
        return [{ tag: "150x90", w: 150, h: 90 }, { tag: "150x100", w: 150, h: 100 }, { tag: "110x80", w: 110, h: 80 }]
    }
    function test_dialWindowIsThePicturesPane(data) {
        var d = load(dial)
        d.width = data.w
        d.height = data.h
        var picture = findChild(d, "dialPicture")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.sourceSize, d.pictureSize)
        waitForRendering(d)
        var shot = grabImage(d)
        var w = d.window
        function pane(x, y) {
            var c = shot.pixel(Math.round(x), Math.round(y))
            return c.r < 0.05 && c.g > 0.09 && c.g < 0.15 && c.b < 0.15
        }
        var inset = 4, out = 3
        var cx = w.x + w.width / 2, cy = w.y + w.height / 2
        verify(pane(cx, cy))
        var inside = [[w.x + inset, cy], [w.x + w.width - inset, cy], [cx, w.y + inset], [cx, w.y + w.height - inset]]
        var outside = [[w.x - out, cy], [w.x + w.width + out, cy], [cx, w.y - out], [cx, w.y + w.height + out]]
        for (var i = 0; i < 4; ++i) {
            verify(pane(inside[i][0], inside[i][1]), "inside at " + inside[i])
            verify(!pane(outside[i][0], outside[i][1]), "outside at " + outside[i])
        }
    }

    function test_textForms_data() {
        return [ { tag: "number", c: textNumber, shown: "42.5" },
                 { tag: "null", c: textNull, shown: "" },
                 { tag: "missing", c: textUndefined, shown: "" },
                 { tag: "markup stays text", c: textPlain, shown: "<b>bold</b> <img src=\"http://127.0.0.1/x.png\">" } ]
    }
    function test_textForms(data) {
        var t = load(data.c)
        compare(t.shownText, data.shown)
        var label = t.children[0]
        compare(label.textFormat, Text.PlainText)
        compare(label.font.family, "Inter")
    }

    function test_textOnlyKeepsTheDefaults() {
        var defaults = Qt.createQmlObject("import QtQuick; Text {}", tc)
        var t = load(textNumber)
        var label = t.children[0]
        compare(label.font.pixelSize, defaults.font.pixelSize)
        compare(label.font.weight, defaults.font.weight)
        compare(label.color, defaults.color)
        compare(label.maximumLineCount, defaults.maximumLineCount)
        defaults.destroy()
    }

    function test_textParameters() {
        var label = load(textStyled).children[0]
        compare(label.font.pixelSize, 22)
        compare(label.font.weight, Font.DemiBold)
        compare(label.color, Qt.color("red"))
        compare(label.maximumLineCount, 1)
        compare(label.horizontalAlignment, Text.AlignHCenter)
    }

    function test_backArrowsPopOneRoute_data() {
        return [ { tag: "appbar", c: appbar, back: "appbarBack" },
                 { tag: "no internet", c: noInternet, back: "noInternetBack" },
                 { tag: "contest page", c: noInternetContest, back: "appbarBack" } ]
    }
    function test_backArrowsPopOneRoute(data) {
        var v = load(data.c)
        var back = findChild(v, data.back)
        verify(back)
        mouseClick(back)
        compare(popSpy.count, 1)
    }

    function test_appbar() {
        var v = load(appbar)
        compare(v.height, 60)
        compare(findChild(v, "appbarTitle").text, "Notifications")
        compare(findChild(v, "appbarTitle").font.family, "Poppins")
    }

    function test_missingOrForeignPicturesShowNothing() {
        compare(load(image).source.toString(), "")
        compare(load(netImage).source.toString(), "")
    }

    function test_textField() {
        var f = load(field)
        compare(f.echoMode, TextInput.Password)
        compare(f.text, "abc")
        f.text = "abcd"
        compare(f.controller, "abcd")
    }

    // The text (and the placeholder) begins to the right of the leading icon or picture.
    function test_textFieldTextStartsAfterItsIcon_data() {
        return [ { tag: "icon", c: iconField, lead: true },
                 { tag: "picture", c: pictureField, lead: true },
                 { tag: "none", c: plainField, lead: false } ]
    }
    function test_textFieldTextStartsAfterItsIcon(data) {
        var f = load(data.c)
        var lead = null
        for (var i = 0; i < f.children.length; ++i) {
            var child = f.children[i]
            if (child.visible && child.width === 20 && child.height === 20)
                lead = child
        }
        if (!data.lead) {
            verify(lead === null)
            verify(f.leftPadding <= 16)
            return
        }
        verify(lead !== null)
        verify(f.leftPadding >= lead.x + lead.width + 4, "text at " + f.leftPadding + ", icon ends at " + (lead.x + lead.width))
    }

    // An icon button is its icon: nothing drawn behind it at rest, a faint wash while pressed.
    function test_iconButtonDrawsNoPlateAtRest() {
        var b = load(iconButton)
        verify(b.background)
        compare(b.background.opacity, 0)
        mousePress(b, b.width / 2, b.height / 2)
        verify(b.background.opacity > 0 && b.background.opacity < 0.5)
        mouseRelease(b, b.width / 2, b.height / 2)
        mouseMove(tc, tc.width - 1, tc.height - 1)
        tryCompare(b.background, "opacity", 0)
    }

    function test_barIndicator() {
        var b = findChild(load(bar), "barIndicatorBar")
        compare(b.width, 80)
        compare(b.height, 3)
        compare(b.radius, 10)
    }

    // An icon smaller than one pixel (the splash logo as it starts to grow) is drawn as
    // nothing: Qt's painter is never handed a picture of no pixels, and warns nothing.
    function test_iconBelowOnePixelDrawsNothing_data() {
        return [{ tag: "a quarter pixel", w: 0.24, h: 0.24 }, { tag: "under half a pixel", w: 0.49, h: 0.49 },
                { tag: "narrow", w: 0.3, h: 40 }]
    }
    function test_iconBelowOnePixelDrawsNothing(data) {
        failOnWarning(/QPainter/)
        var icon = createTemporaryObject(growingIcon, tc, { width: data.w, height: data.h, size: data.w })
        verify(icon.valid)
        waitForRendering(tc)
        // and it draws once it has grown
        icon.width = 24
        icon.height = 24
        waitForRendering(tc)
    }
}
