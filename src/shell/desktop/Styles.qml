pragma Singleton
import QtQuick

// Colours of the Windows frame.
QtObject {
    readonly property color scaffoldBackgroundColor: "#E0EFFF"
    readonly property color defaultLightWhiteColor: "#F2F6FE"
    readonly property color brand: "#0F5A56"
    // Window buttons: minimise, maximise, restore.
    readonly property var buttonColors: ({ icon: "#805306", iconHover: "#805306", iconPressed: "#FFD500",
                                           hover: "#F6A00C", pressed: "#805306", normal: "transparent" })
    // The close button.
    readonly property var closeButtonColors: ({ icon: "#805306", iconHover: "#FFFFFF", iconPressed: "#FFFFFF",
                                                hover: "#D32F2F", pressed: "#B71C1C", normal: "transparent" })
}
