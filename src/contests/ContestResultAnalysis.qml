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
        id: analysisBar
        objectName: "analysisAppbar"
        implicitHeight: 56
        // the theme's standard app bar, over the white page
        readonly property color barColour: AppTheme.over(AppTheme.appBarBackgroundColor, "white")
        background: Rectangle { objectName: "analysisAppbarBackground"; color: analysisBar.barColour }
        RowLayout {
            anchors.fill: parent
            spacing: 4
            IconButton {
                objectName: "analysisBack"
                Layout.leftMargin: 6
                iconName: "arrow_back"
                iconColor: AppTheme.appBarIconColor
                text: "Back"
                onClicked: Navigator.pop()
            }
            Text {
                Layout.fillWidth: true
                text: "Contest Result"
                textFormat: Text.PlainText
                color: AppTheme.appBarIconColor
                font.family: AppTheme.displayFontFamily
                font.pixelSize: 20
                font.weight: Font.Medium
            }
        }
    }

    // One table line: subject, score and time side by side.
    component TableLine: Item {
        id: line
        property string subject
        property string score
        property string time
        property bool heading: false
        property string cellPrefix: ""
        implicitHeight: Math.max(subjectText.implicitHeight, scoreText.implicitHeight, timeText.implicitHeight) + 20
        Text {
            id: subjectText
            objectName: line.cellPrefix + "Subject"
            x: 10; y: 10
            width: (line.width - 40) * 0.45
            text: line.subject
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#212121"
            font.family: AppTheme.fontFamily
            font.pixelSize: line.heading ? 18 : 16
            font.bold: line.heading
        }
        Text {
            id: scoreText
            objectName: line.cellPrefix + "Score"
            x: subjectText.x + subjectText.width + 10; y: 10
            width: (line.width - 40) * 0.2
            text: line.score
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#212121"
            font.family: AppTheme.fontFamily
            font.pixelSize: line.heading ? 18 : 16
            font.bold: line.heading
        }
        Text {
            id: timeText
            objectName: line.cellPrefix + "Time"
            x: scoreText.x + scoreText.width + 10; y: 10
            width: (line.width - 40) * 0.35
            text: line.time
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#212121"
            font.family: AppTheme.fontFamily
            // the heading's word whole on a narrow page
            font.pixelSize: line.heading ? Math.max(12, Math.min(18, Math.floor(18 * (width - 1) / Math.max(1, headingMetrics.advanceWidth(text))))) : 16
            font.bold: line.heading
            FontMetrics { id: headingMetrics; font.family: AppTheme.fontFamily; font.pixelSize: 18; font.bold: true }
        }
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
                font.family: AppTheme.fontFamily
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

                Column {
                    id: table
                    objectName: "analysisTable"
                    width: parent.width
                    TableLine {
                        width: table.width
                        heading: true
                        subject: "Subject"
                        score: "Score"
                        time: "Time(secs)"
                    }
                    Repeater {
                        model: analysis.rows
                        delegate: Column {
                            id: analysisRow
                            required property var modelData
                            required property int index
                            objectName: "analysisRow" + index
                            width: table.width
                            Rectangle { width: parent.width; height: 1; color: "#CFD8DC" }
                            TableLine {
                                width: parent.width
                                cellPrefix: "analysis"
                                subject: analysisRow.modelData.subject
                                score: analysisRow.modelData.score
                                time: analysisRow.modelData.time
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
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
            }
        }
    }
}
