import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// One picker of the account forms: a drop-down list in an outlined frame (corners of
// radius 5) that carries its label. While nothing is chosen the closed list shows the
// label as its hint. While `loading` a progress indicator stands in its place; with an
// `error` the message and a "Try again" button do.
//
//   AccountPicker { label: "Select State"; model: places.stateList; currentIndex: places.selectedState
//                   loading: places.statesLoading; error: places.stateError
//                   onChosen: (index) => places.chooseState(index); onRetry: places.retryStates() }
Item {
    id: picker

    property string label
    // [{ name }], a missing name as "".
    property var model: []
    property int currentIndex: -1
    property bool loading: false
    property string error: ""
    // The width each item of the open list is boxed to; 0: as wide as its text.
    property real itemWidth: 0

    signal chosen(int index)
    signal retry()

    readonly property alias combo: combo

    implicitWidth: 240
    implicitHeight: 64

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 8
        radius: 5
        color: "white"
        border.width: 1
        border.color: combo.activeFocus ? "#0F5A56" : "#8A8A8A"
    }

    // The label sits on the frame's top edge.
    Rectangle {
        x: 10
        width: labelText.implicitWidth + 8
        height: labelText.implicitHeight
        color: "white"
        Text {
            id: labelText
            objectName: "pickerLabel"
            x: 4
            text: picker.label
            textFormat: Text.PlainText
            color: "#616161"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }

    ComboBox {
        id: combo
        objectName: "pickerCombo"
        anchors.fill: frame
        anchors.margins: 2
        visible: !picker.loading && picker.error === ""
        model: picker.model
        // The choice is the picker's: a combo box moves to its first item by itself when
        // its list arrives, which is no choice at all.
        readonly property bool chosen: picker.currentIndex >= 0 && picker.currentIndex < count
        currentIndex: picker.currentIndex
        onCountChanged: if (currentIndex !== picker.currentIndex) currentIndex = Qt.binding(() => picker.currentIndex)
        displayText: chosen ? textAt(picker.currentIndex) : picker.label
        textRole: "name"
        flat: true
        Accessible.name: picker.label
        onActivated: (index) => picker.chosen(index)
        contentItem: Text {
            leftPadding: 10
            rightPadding: combo.indicator.width + 4
            text: combo.displayText
            textFormat: Text.PlainText
            color: combo.chosen ? "black" : "#616161"
            font.pixelSize: 14
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        indicator: AppIcon {
            x: combo.width - width - 6
            anchors.verticalCenter: parent.verticalCenter
            width: 24; height: 24; size: 24
            name: "arrow_drop_down"
            color: "#424242"
        }
        background: Item { }
        delegate: ItemDelegate {
            id: row
            required property int index
            required property var modelData
            width: combo.popup.width
            highlighted: combo.highlightedIndex === index
            contentItem: Item {
                implicitHeight: children[0].implicitHeight
                Text {
                    width: picker.itemWidth > 0 ? Math.min(picker.itemWidth, parent.width) : parent.width
                    text: row.modelData && row.modelData.name !== undefined && row.modelData.name !== null
                          ? row.modelData.name : ""
                    textFormat: Text.PlainText
                    color: "black"
                    font.pixelSize: 14
                    wrapMode: picker.itemWidth > 0 ? Text.Wrap : Text.NoWrap
                    elide: picker.itemWidth > 0 ? Text.ElideNone : Text.ElideRight
                }
            }
        }
    }

    BusyIndicator {
        objectName: "pickerBusy"
        anchors.centerIn: frame
        height: 36
        width: 36
        visible: picker.loading
        running: visible
    }

    Row {
        anchors.verticalCenter: frame.verticalCenter
        x: 10
        width: frame.width - 20
        spacing: 8
        visible: !picker.loading && picker.error !== ""
        Text {
            objectName: "pickerError"
            width: parent.width - retryButton.width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: picker.error
            textFormat: Text.PlainText
            color: "#B71C1C"
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        Button {
            id: retryButton
            objectName: "pickerRetry"
            anchors.verticalCenter: parent.verticalCenter
            text: "Try again"
            onClicked: picker.retry()
        }
    }
}
