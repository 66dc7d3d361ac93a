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
        iconName: DesktopWindow.maximized ? "filter_none" : "crop_square"
        onClicked: row.maximizeOrRestore()
    }
    WindowButton {
        objectName: "closeButton"
        colors: Styles.closeButtonColors
        iconName: "close"
        onClicked: if (typeof row.closeAction === "function") row.closeAction()
    }
}
