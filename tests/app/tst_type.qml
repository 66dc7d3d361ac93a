import QtQuick
import QtQuick.Controls
import QtTest
import Quillmere.Core
import Quillmere.Widgets

// The app's type is set once: every text and control that names no font writes in
// the text family at body size, inside the real root and its popups as outside any
// window, and the shared views never write below the caption size.
TestCase {
    name: "AppType"
    when: windowShown
    visible: true
    width: 400; height: 400

    Component {
        id: samples
        Item {
            width: 300; height: 300
            property alias text: text
            property alias label: label
            property alias button: button
            property alias field: field
            property alias small: small
            property alias caption: caption
            property alias dialog: dialog
            Text { id: text; text: "plain" }
            Label { id: label; text: "label" }
            Button { id: button; text: "button" }
            TextField { id: field; text: "field" }
            MyText { id: small; text: "tiny"; size: 7 }
            MyText { id: caption; text: "under an icon"; size: 8; iconCaption: true }
            Dialog { id: dialog; title: "title"; Label { text: "inside" } }
        }
    }

    function checkBody(what, font) {
        compare(font.family, AppTheme.fontFamily, what)
        compare(font.pixelSize, AppTheme.bodySize, what)
    }

    function checkSamples(parentItem) {
        var s = createTemporaryObject(samples, parentItem)
        verify(s !== null)
        checkBody("Text", s.text.font)
        checkBody("Label", s.label.font)
        checkBody("Button", s.button.font)
        checkBody("TextField", s.field.font)
        checkBody("Dialog", s.dialog.font)
        compare(s.small.font.family, AppTheme.fontFamily)
        compare(s.small.font.pixelSize, AppTheme.captionSize)
        compare(s.caption.font.pixelSize, AppTheme.iconCaptionSize)
    }

    function test_textFamilyAndScale() {
        compare(AppTheme.fontFamily, "Inter")
        verify(AppTheme.displayFontFamily !== AppTheme.fontFamily)
        verify(AppTheme.captionSize >= 12 && AppTheme.iconCaptionSize >= 11)
        verify(AppTheme.captionSize < AppTheme.bodySize && AppTheme.bodySize < AppTheme.subtitleSize
               && AppTheme.subtitleSize < AppTheme.titleSize && AppTheme.titleSize < AppTheme.headlineSize)
    }

    function test_outsideAnyWindow() {
        checkSamples(this)
    }

    function test_insideTheRoot() {
        var component = Qt.createComponent("qrc:/qt/qml/Quillmere/App/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var root = component.createObject(null)
        verify(root !== null)
        tryCompare(Navigator, "currentName", "Splash")
        checkBody("root", root.font)
        checkSamples(root.contentItem)
        root.destroy()
    }

    function test_appBarTitle() {
        var bar = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Quillmere/Widgets/MyAppbar.qml"), this,
                                        { title: "Notifications" })
        verify(bar !== null)
        var title = findChild(bar, "appbarTitle")
        compare(title.font.family, AppTheme.displayFontFamily)
        compare(title.font.pixelSize, AppTheme.titleSize)
    }
}
