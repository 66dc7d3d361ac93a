import QtQuick

// A single-choice group of selection boxes. It holds the chosen id (initialId at
// start; a later change of initialId has no effect), and every box below it reads it.
// A tap on a box chooses it and reports it through `selected(id)`, also when it was
// already chosen.
Item {
    id: group
    readonly property bool isSelectionGroup: true
    property int initialId: 0
    // follows initialId until the first choice, so boxes made before the group
    // completes already see it
    property int selectedId: initialId
    signal selected(int id)
    default property alias content: holder.data
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Component.onCompleted: selectedId = initialId // from here on, initialId no longer counts

    // A box's SelectNotification.
    function select(id) {
        selectedId = id
        selected(id)
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
