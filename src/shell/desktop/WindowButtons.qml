import QtQuick
import Quillmere.Platform
import Quillmere.Shell

// Minimise, maximise-or-restore and close of the hub's title bar.
Row {
    id: row
    objectName: "WindowButtons"
    function maximizeOrRestore() { DesktopWindow.toggleMaximized() }

    WindowButton {
        objectName: "minimizeButton"
        colors: Styles.buttonColors
        glyph: "\u2013"
        onClicked: DesktopWindow.minimize()
    }
    WindowButton {
        objectName: DesktopWindow.maximized ? "restoreButton" : "maximizeButton"
        colors: Styles.buttonColors
        glyph: DesktopWindow.maximized ? "\u2750" : "\u25A1"
        onClicked: row.maximizeOrRestore()
    }
    WindowButton {
        objectName: "closeButton"
        colors: Styles.closeButtonColors
        glyph: "\u2715"
        onClicked: DesktopWindow.close()
    }
}
