import QtQuick
import Quillmere.Platform
import Quillmere.Shell

// Maximise-or-restore and a close button whose action the game screen supplies; the
// close button never closes the window by itself.
Row {
    id: row
    objectName: "WindowButtonsContest"
    property var closeAction: null
    function maximizeOrRestore() { DesktopWindow.toggleMaximized() }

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
        onClicked: if (typeof row.closeAction === "function") row.closeAction()
    }
}
