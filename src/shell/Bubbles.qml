import QtQuick
import Quillmere.Shell

// Animated background of drifting white bubbles.
BubbleField {
    objectName: "Bubbles"
    running: visible
}
