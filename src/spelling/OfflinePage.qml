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
                rowHeight: 80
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
                                boxHeight: 80; boxWidth: 80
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
                rowHeight: 80
                SelectionGroupProvider {
                    objectName: "attemptsGroup"
                    initialId: beeSettings.maxAttempts
                    onSelected: function(id) { beeSettings.maxAttempts = id }
                    width: attemptsRow.width
                    height: attemptsRow.height
                    Row {
                        id: attemptsRow
                        Repeater {
                            model: 8
                            delegate: GeneratedSelectionBox {
                                required property int index
                                objectName: "attemptBox_" + (index + 1)
                                color: beeSettings.attemptColors[index]
                                boxHeight: 80; boxWidth: 80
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
                rowHeight: 140
                SelectionGroupProvider {
                    objectName: "listGroup"
                    initialId: beeSettings.selectedDicBook
                    onSelected: function(id) { beeSettings.selectedDicBook = id }
                    width: listRow.width
                    height: listRow.height
                    Row {
                        id: listRow
                        Repeater {
                            model: beeSettings.dicBooks
                            delegate: GeneratedSelectionBox {
                                required property var modelData
                                objectName: "listBox_" + modelData.stem
                                color: modelData.color
                                boxHeight: 140; boxWidth: 190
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
            Button {
                id: startButton
                objectName: "startNormal"
                width: parent.width
                height: 64
                text: "Start Normal"
                focusPolicy: Qt.NoFocus
                onClicked: panel.startRequested(beeSettings.dicBookStem, beeSettings.wordLength, beeSettings.maxAttempts)
                background: Rectangle {
                    radius: 10
                    color: startButton.down ? Qt.rgba(0, 0.59, 0.53, 0.35) : Qt.rgba(0, 0.59, 0.53, 0.2)
                }
                contentItem: Text {
                    text: startButton.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 22
                    font.bold: true
                    // teal, deep enough to read on its pale teal
                    color: "#00695c"
                }
            }
        }
    }
}
