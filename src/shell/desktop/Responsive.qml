import QtQuick
import Quillmere.Shell

// Shows the wide layout from 650 wide on, the narrow one below.
Item {
    id: responsive
    property Component narrow
    property Component wide
    readonly property bool showsWide: ShellRules.showsWide(width)

    Loader {
        objectName: "responsiveLoader"
        anchors.fill: parent
        sourceComponent: responsive.showsWide ? responsive.wide : responsive.narrow
    }
}
