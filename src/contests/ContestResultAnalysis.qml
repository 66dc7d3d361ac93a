import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Widgets

// One player's contest result, subject by subject: the subject, the score and the
// time used, from the player's "analysis_json". A text that holds no analysis shows a
// message instead of rows.
Page {
    id: page
    objectName: "ContestResultAnalysis"
    title: "Contest Result"
    property string analysisJson: "null"
    readonly property alias analysis: analysis

    ContestAnalysis {
        id: analysis
        analysisJson: page.analysisJson
    }

    background: Rectangle { color: "white" }

    header: ToolBar {
        objectName: "analysisAppbar"
        implicitHeight: 56
        background: Rectangle { color: ContestPalette.brand }
        RowLayout {
            anchors.fill: parent
            spacing: 4
            ContestIconButton {
                objectName: "analysisBack"
                Layout.leftMargin: 6
                iconName: "arrow_back"
                iconColor: "white"
                text: "Back"
                onClicked: Navigator.pop()
            }
            Text {
                Layout.fillWidth: true
                text: "Contest Result"
                textFormat: Text.PlainText
                color: "white"
                font.family: "Poppins"
                font.pixelSize: 20
                font.weight: Font.Medium
            }
        }
    }

    component Cell: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#212121"
        font.family: "Inter"
        font.pixelSize: 16
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { }

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: "Contest Analysis"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: "black"
                font.family: "Inter"
                font.pixelSize: 25
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.maximumWidth: 720
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: table.implicitHeight
                color: "transparent"
                border.color: "#CFD8DC"
                border.width: 1

                ColumnLayout {
                    id: table
                    objectName: "analysisTable"
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 10
                        spacing: 10
                        Cell { text: "Subject"; font.pixelSize: 18; font.bold: true }
                        Cell { text: "Score"; font.pixelSize: 18; font.bold: true }
                        Cell { text: "Time(secs)"; font.pixelSize: 18; font.bold: true }
                    }
                    Repeater {
                        model: analysis.rows
                        delegate: ColumnLayout {
                            required property var modelData
                            required property int index
                            objectName: "analysisRow" + index
                            Layout.fillWidth: true
                            spacing: 0
                            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#CFD8DC" }
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.margins: 10
                                spacing: 10
                                Cell { objectName: "analysisSubject"; text: modelData.subject }
                                Cell { objectName: "analysisScore"; text: modelData.score }
                                Cell { objectName: "analysisTime"; text: modelData.time }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "analysisMessage"
                Layout.fillWidth: true
                visible: analysis.message !== ""
                text: analysis.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#37474F"
                font.family: "Inter"
                font.pixelSize: 16
            }
        }
    }
}
