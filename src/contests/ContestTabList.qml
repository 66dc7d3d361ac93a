import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Widgets

// One tab of the hub: placeholders while its list loads, the cards of its list, the
// empty-list text once an empty reply has arrived, and a message with a way to reload
// when the request failed. A list that had cards keeps them, under a line saying that
// they could not be updated; "Try again" asks the hub for all of its lists.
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
    property bool darkGround: true
    property Component card
    signal reloadRequested()

    readonly property bool failed: !!list && list.error !== "" && !busy
    // Failed, with the cards of an earlier reply to show.
    readonly property bool stale: failed && list.count > 0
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
        visible: tab.failed && !tab.stale
        text: "The contests could not be loaded. " + (tab.list ? tab.list.error : "")
        textColor: tab.textColor
        textSize: AppTheme.subtitleSize
        darkGround: tab.darkGround
        onRetry: tab.reloadRequested()
    }

    Rectangle {
        id: staleLine
        objectName: "staleLine"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        visible: tab.stale
        height: staleRow.implicitHeight + 16
        radius: 12
        // A dark band on the brand-coloured picture, a light one on the white panel.
        color: tab.darkGround ? Qt.rgba(0, 0, 0, 0.45) : "#FFF4E5"
        border.color: tab.darkGround ? Qt.rgba(1, 1, 1, 0.35) : "#F0C58A"
        RowLayout {
            id: staleRow
            anchors.fill: parent
            anchors.margins: 8
            spacing: 10
            Text {
                objectName: "staleText"
                Layout.fillWidth: true
                text: "These contests could not be updated. " + (tab.list ? tab.list.error : "")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: tab.darkGround ? "white" : "#212121"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.bodySize
            }
            ContestButton {
                objectName: "staleReload"
                light: tab.darkGround
                text: "Try again"
                onClicked: tab.reloadRequested()
            }
        }
    }

    ListView {
        id: cards
        objectName: "cards"
        anchors.fill: parent
        anchors.topMargin: tab.stale ? staleLine.height + 12 : 0
        visible: !tab.showPlaceholders && (!tab.failed || tab.stale) && !!tab.list && tab.list.count > 0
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
                // The card shows the slot's row.
                onLoaded: item.row = Qt.binding(function() { return slot.modelData })
            }
        }
    }
}
