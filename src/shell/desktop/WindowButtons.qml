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
        iconName: "remove"
        onClicked: DesktopWindow.minimize()
    }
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
        onClicked: DesktopWindow.close()
    }
}
