pragma Singleton
import QtQuick

// The items of the Windows navigation panel; the index is the tab index it selects.
QtObject {
    readonly property var items: [
        { index: 0, name: "home", icon: "\u2302" },
        { index: 1, name: "Instruction", icon: "\u2139" },
        { index: 2, name: "Feedback", icon: "\u2709" },
        { index: 3, name: "About", icon: "\u24D8" },
        { index: 4, name: "Help", icon: "?" }
    ]
    function textOf(index) { return "NavigationItems." + items[index].name }
}
