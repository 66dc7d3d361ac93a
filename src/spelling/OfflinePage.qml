import QtQuick
import QtQuick.Controls
import Quillmere.Spelling
import "BeeColors.js" as BeeColors

// The settings panel: word length, attempts and word list, each a panel that takes
// the colour of its current choice, and "Start Normal".
Item {
    id: panel
    objectName: "OfflinePage"
    property alias settings: beeSettings
    signal startRequested(string dicBook, int wordLength, int maxAttempts)
    implicitHeight: column.implicitHeight + 40
    // The width a panel's row of boxes has. The rows fit it rather than run past the
    // panel's edge: word lengths shrink a little, attempts wrap into two rows of four
    // on a narrow window, and the word lists wrap into rows on a wide window (on a
    // narrow one they scroll sideways).
    readonly property real rowWidth: width - 12
    readonly property real lengthBox: Math.min(80, Math.floor(rowWidth / 5))
    readonly property int attemptsPerRow: rowWidth >= 8 * 64 ? 8 : 4
    readonly property real attemptBox: Math.min(80, Math.floor(rowWidth / attemptsPerRow))
    readonly property int listsPerRow: rowWidth >= 600 ? Math.max(1, Math.floor(rowWidth / 190)) : 0
    readonly property real listBox: listsPerRow > 0 ? Math.floor(rowWidth / listsPerRow) : 190

    BeeSettings { id: beeSettings }

    component ChoicePanel: Rectangle {
        id: choice
        property string heading
        property color tint
        default property alias boxes: row.data
        property real rowHeight: 80
        width: parent ? parent.width : 300
        height: title.height + rowHeight + 24
        radius: 10
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.2)
        Text {
            id: title
            objectName: "heading_" + choice.heading
            x: 16; y: 12
            text: choice.heading
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            // the choice's colour, darkened where needed to read on its panel
            color: BeeColors.readableOn(choice.tint, BeeColors.hex(Qt.rgba(0.8 + 0.2 * choice.tint.r, 0.8 + 0.2 * choice.tint.g,
                                                                           0.8 + 0.2 * choice.tint.b, 1)))
        }
        Flickable {
            id: rowFlick
            anchors.top: title.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            height: choice.rowHeight
            contentWidth: row.width
            contentHeight: row.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar { policy: row.width > rowFlick.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            Row { id: row }
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            y: 20
            width: parent.width
            spacing: 16

            ChoicePanel {
                objectName: "lengthPanel"
                heading: "Word Length"
                tint: beeSettings.lengthColor
                rowHeight: panel.lengthBox
                SelectionGroupProvider {
                    objectName: "lengthGroup"
                    initialId: beeSettings.wordLength
                    onSelected: function(id) { beeSettings.wordLength = id }
                    width: lengthRow.width
                    height: lengthRow.height
                    Row {
                        id: lengthRow
                        Repeater {
                            model: 5
                            delegate: GeneratedSelectionBox {
                                required property int index
                                objectName: "lengthBox_" + (index + 4)
                                color: beeSettings.lengthColors[index]
                                boxHeight: panel.lengthBox; boxWidth: panel.lengthBox
                                boxId: index + 4
                                title: String(index + 4)
                                titleSize: 25
                            }
                        }
                    }
                }
            }
            ChoicePanel {
                objectName: "attemptsPanel"
                heading: "Max Attempts"
                tint: beeSettings.attemptColor
                rowHeight: attemptsRow.height
                SelectionGroupProvider {
                    objectName: "attemptsGroup"
                    initialId: beeSettings.maxAttempts
                    onSelected: function(id) { beeSettings.maxAttempts = id }
                    width: attemptsRow.width
                    height: attemptsRow.height
                    Flow {
                        id: attemptsRow
                        width: panel.attemptBox * panel.attemptsPerRow
                        Repeater {
                            model: 8
                            delegate: GeneratedSelectionBox {
                                required property int index
                                objectName: "attemptBox_" + (index + 1)
                                color: beeSettings.attemptColors[index]
                                boxHeight: panel.attemptBox; boxWidth: panel.attemptBox
                                boxId: index + 1
                                title: String(index + 1)
                                titleSize: 25
                            }
                        }
                    }
                }
            }
            ChoicePanel {
                objectName: "listPanel"
                heading: "Word List"
                tint: beeSettings.dicBookColor
                rowHeight: listRow.height
                SelectionGroupProvider {
                    objectName: "listGroup"
                    initialId: beeSettings.selectedDicBook
                    onSelected: function(id) { beeSettings.selectedDicBook = id }
                    width: listRow.width
                    height: listRow.height
                    Flow {
                        id: listRow
                        width: panel.listBox * (panel.listsPerRow > 0 ? panel.listsPerRow : beeSettings.dicBooks.length)
                        Repeater {
                            model: beeSettings.dicBooks
                            delegate: GeneratedSelectionBox {
                                required property var modelData
                                objectName: "listBox_" + modelData.stem
                                color: modelData.color
                                boxHeight: 140; boxWidth: panel.listBox
                                boxId: modelData.id
                                title: modelData.stem
                                titleSize: 20
                                secondaryText: modelData.title
                                secondaryTextSize: 14
                                decorationText: modelData.decoration
                                alignment: Qt.AlignTop | Qt.AlignLeft
                                padding: 10
                            }
                        }
                    }
                }
            }
            // the page's one action
            BeeButton {
                id: startButton
                objectName: "startNormal"
                width: parent.width
                height: 64
                text: "Start Normal"
                onClicked: panel.startRequested(beeSettings.dicBookStem, beeSettings.wordLength, beeSettings.maxAttempts)
            }
        }
    }
}
