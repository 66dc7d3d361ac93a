import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// "Performance Analysis": the practice scores kept on the device, per game type and
// subject, with the chosen game's total on a liquid gauge and the mean scores.
Page {
    id: page
    objectName: "PracticeLeaderboard"

    property AnalysisModel model: AnalysisModel {}
    readonly property real sideMargin: Platform.isWindows ? 400 : 15
    readonly property real endMargin: Platform.isWindows ? 50 : 15

    Component.onCompleted: model.load()

    header: Rectangle {
        height: 56
        color: "white"
        IconButton {
            objectName: "appbarBack"
            anchors.verticalCenter: parent.verticalCenter
            text: "Back"
            iconName: "arrow_back"
            iconColor: "#212121"
            onClicked: Navigator.pop()
        }
        Text {
            anchors.centerIn: parent
            text: "Performance Analysis"
            textFormat: Text.PlainText
            font.pixelSize: 20; font.weight: Font.Medium
        }
    }

    component PickerCard: Rectangle {
        id: pc
        property string icon
        property string label
        default property alias picker: slot.data
        width: parent ? parent.width : 300
        height: 64
        radius: 8
        color: "white"
        border.color: "#E0E0E0"
        Row {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 30; height: 30
                AppIcon { anchors.centerIn: parent; width: 24; height: 24; size: 24; name: pc.icon; color: "#0F5A56" }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: pc.label; textFormat: Text.PlainText; font.pixelSize: 16; width: 80 }
            Item { id: slot; width: parent.width - 140; height: parent.height }
        }
    }

    component Heading: Rectangle {
        property alias text: headingText.text
        width: parent ? parent.width : 300
        height: 44
        radius: 8
        color: "#616161"   // grey 700: white text on it stays readable
        Text { id: headingText; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"; font.pixelSize: 16; font.bold: true }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 2 * page.endMargin
        clip: true

        Column {
            id: column
            x: page.sideMargin
            y: page.endMargin
            width: Math.max(200, page.width - 2 * page.sideMargin)
            spacing: 15

            PickerCard {
                icon: "sports_esports"
                label: "Games"
                ComboBox {
                    id: gameTypePicker
                    objectName: "gameTypePicker"
                    anchors.fill: parent
                    model: page.model.gameTypes
                    textRole: "name"
                    valueRole: "id"
                    // the chosen entry, also after a click set the index by hand
                    Binding on currentIndex { value: gameTypePicker.indexOfValue(page.model.gameType) }
                    // what the screen has chosen, not the index a filled model falls to
                    displayText: page.model.gameTypeName.length > 0 ? page.model.gameTypeName : "Select Game type"
                    onActivated: function(i) { page.model.chooseGameType(page.model.gameTypes[i].id) }
                }
            }
            PickerCard {
                icon: "menu_book"
                label: "Subject"
                ComboBox {
                    id: subjectPicker
                    objectName: "subjectPicker"
                    anchors.fill: parent
                    enabled: page.model.subjectsLoaded && count > 0
                    model: page.model.subjectEntries
                    textRole: "text"
                    valueRole: "value"
                    Binding on currentIndex {
                        value: page.model.subjectId.length > 0 ? subjectPicker.indexOfValue(page.model.subjectId) : -1
                    }
                    displayText: page.model.subjectName.length > 0 ? page.model.subjectName : "All"
                    onActivated: function(i) { page.model.chooseSubject(page.model.subjectEntries[i].value) }
                }
            }
            PickerCard {
                icon: "trending_up"
                label: "Trend"
                ComboBox {
                    id: scoreTypePicker
                    objectName: "scoreTypePicker"
                    anchors.fill: parent
                    model: page.model.scoreTypes
                    textRole: "name"
                    valueRole: "id"
                    Binding on currentIndex { value: scoreTypePicker.indexOfValue(page.model.scoreType) }
                    displayText: page.model.scoreTypeName.length > 0 ? page.model.scoreTypeName : "Score"
                    onActivated: function(i) { page.model.chooseScoreType(page.model.scoreTypes[i].id) }
                }
            }

            Heading { text: "Best Score" }

            // The liquid gauge: fills from the bottom to total / 100.
            Rectangle {
                objectName: "gauge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100; height: 100
                radius: 50
                color: "white"
                border.color: "#448AFF"
                border.width: 5
                // The liquid: the inner disc cut at the fill level, a band from the
                // bottom whose clip leaves only the part of the disc below the level.
                Item {
                    id: liquidArea
                    anchors.fill: parent
                    anchors.margins: 5
                    Item {
                        objectName: "gaugeFill"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height * page.model.gaugeFraction
                        clip: true
                        Behavior on height { NumberAnimation { duration: 300 } }
                        Rectangle {
                            objectName: "gaugeLiquid"
                            y: parent.height - height
                            width: liquidArea.width
                            height: liquidArea.height
                            radius: width / 2
                            color: "#81D4FA"
                        }
                    }
                }
                Text {
                    objectName: "gaugeText"
                    anchors.centerIn: parent
                    text: page.model.gaugeText
                    textFormat: Text.PlainText
                    font.pixelSize: 14; font.bold: true
                }
            }

            Heading { text: "Total Score Trend" }

            Column {
                objectName: "scoreTable"
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: 40
                    color: "#616161"   // grey 700: white text on it stays readable
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        Text { width: parent.width / 2; anchors.verticalCenter: parent.verticalCenter; text: "Name"; color: "white"; font.italic: true; font.pixelSize: AppTheme.bodySize }
                        Text { width: parent.width / 2; anchors.verticalCenter: parent.verticalCenter; text: "Mean Score"; color: "white"; font.italic: true; font.pixelSize: AppTheme.bodySize }
                    }
                }
                Repeater {
                    model: page.model.tableRows
                    delegate: Rectangle {
                        id: entryItem
                        objectName: "tableRow" + entryItem.index
                        required property int index
                        required property var modelData
                        width: parent.width
                        height: 40
                        color: "#546E7A"   // blue grey 600: white text reads on it at 4.5:1
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            Text {
                                width: parent.width / 2
                                anchors.verticalCenter: parent.verticalCenter
                                text: entryItem.modelData.name
                                textFormat: Text.PlainText
                                color: "white"; font.pixelSize: 16; font.bold: true
                            }
                            Text {
                                objectName: "mean" + entryItem.index
                                width: parent.width / 2
                                anchors.verticalCenter: parent.verticalCenter
                                text: entryItem.modelData.mean
                                textFormat: Text.PlainText
                                color: "white"; font.pixelSize: 16; font.bold: true
                            }
                        }
                    }
                }
                // An empty table says why.
                Rectangle {
                    objectName: "emptyTable"
                    visible: page.model.emptyText.length > 0
                    width: parent.width
                    height: visible ? emptyLine.implicitHeight + 24 : 0
                    color: "#546E7A"   // blue grey 600: white text reads on it at 4.5:1
                    Text {
                        id: emptyLine
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.model.emptyText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"; font.pixelSize: AppTheme.subtitleSize
                    }
                }
            }
        }
    }
}
