import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// One tab of the hub: placeholders while its list loads, the cards of its list, the
// empty-list text once an empty reply has arrived, and a message with a way to reload
// when the request failed (the cards of an older reply are not shown under it: they
// may be out of date).
Item {
    id: tab
    // The ContestList shown.
    property var list
    // Placeholders while this is true (the Ended tab: only until its first reply).
    property bool busy: false
    property real placeholderHeight: 160
    property real cardHeight: 160
    property color textColor: "white"
    // Drawn on the hub's brand-coloured picture (phone) rather than a white panel.
    property bool onDark: true
    property Component card
    signal reloadRequested()

    readonly property bool failed: !!list && list.error !== "" && !busy
    readonly property bool showPlaceholders: busy
    readonly property bool showEmpty: !busy && !!list && list.loaded && list.count === 0 && list.error === ""

    Column {
        objectName: "placeholders"
        anchors.fill: parent
        visible: tab.showPlaceholders
        Repeater {
            model: 2
            ContestShimmer { width: tab.width; height: tab.placeholderHeight; running: tab.showPlaceholders }
        }
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: tab.showEmpty
        text: "No contest yet. Check again later or contact admin."
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: tab.textColor
        font.family: AppTheme.fontFamily
        font.pixelSize: 18
        font.bold: true
    }

    ContestFailureView {
        id: failure
        objectName: "failure"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.pageMargin
        visible: tab.failed
        text: "The contests could not be loaded. " + (tab.list ? tab.list.error : "")
        textColor: tab.textColor
        textSize: AppTheme.subtitleSize
        onDark: tab.onDark
        onRetry: tab.reloadRequested()
    }

    ListView {
        id: cards
        objectName: "cards"
        anchors.fill: parent
        visible: !tab.showPlaceholders && !tab.failed && !!tab.list && tab.list.count > 0
        clip: true
        spacing: 12
        topMargin: 12
        bottomMargin: 12
        boundsBehavior: Flickable.StopAtBounds
        model: tab.list ? tab.list.rows : []
        ScrollBar.vertical: ScrollBar { }
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            width: cards.width
            height: tab.cardHeight
            Loader {
                objectName: "cardLoader"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                sourceComponent: tab.card
                property var row: slot.modelData
            }
        }
    }
}
