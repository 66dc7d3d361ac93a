pragma Singleton
import QtQuick

// The items of the Windows navigation panel; the index is the tab index it selects.
QtObject {
    readonly property var items: [
        { index: 0, name: "home", icon: "home" },
        { index: 1, name: "Instruction", icon: "description" },
        { index: 2, name: "Feedback", icon: "mail" },
        { index: 3, name: "About", icon: "info" },
        { index: 4, name: "Help", icon: "help" }
    ]
    function textOf(index) { return "NavigationItems." + items[index].name }
}
