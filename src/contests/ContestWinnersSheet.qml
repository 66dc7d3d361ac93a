import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Widgets

// The winners of an ended contest in a sheet from the bottom of the window, closed by a
// tap outside it or a downward drag. It asks for the winners when it opens and shows
// only the reply for its own contest.
Drawer {
    id: sheet
    objectName: "winnersSheet"
    property bool windowsLayout: false
    readonly property alias winners: winnersState

    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: parent ? Math.min(parent.height * 0.7, 560) : 400
    modal: true
    interactive: true
    dim: true

    function show(contestIdText) {
        winnersState.load(contestIdText)
        open()
    }

    ContestWinnersState { id: winnersState }

    background: Rectangle {
        color: "white"
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: "white" }
    }

    component Cell: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: AppTheme.fontFamily
        font.pixelSize: 14
    }

    // One winner's row of the table.
    component WinnerRow: Item {
        id: rowItem
        required property var modelData
        required property int index
        height: 51
        RowLayout {
            width: parent.width
            height: 40
            spacing: 0
            Cell { objectName: "winnerRank"; text: rowItem.modelData.rank; color: "#212121" }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                // The same contest badge beside every winner: the place
                // is told by the rank column alone.
                Image {
                    objectName: "winnerPicture"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    source: "qrc:/assets/images/ic_icons.png"
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "winnerName"
                    Layout.fillWidth: true
                    text: rowItem.modelData.fullname
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    color: "#212121"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.bodySize
                }
            }
            Cell { objectName: "winnerScore"; text: rowItem.modelData.score; color: "#212121" }
            Cell { objectName: "winnerTime"; text: rowItem.modelData.time; color: "#212121" }
        }
        Rectangle {
            visible: rowItem.index > 0
            width: parent.width
            height: 1
            color: "#BDBDBD"
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: AppTheme.pageMargin
            spacing: 0

            // The drag handle and the sheet's title.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 40
                implicitHeight: 4
                radius: 2
                color: "#BDBDBD"
            }
            Text {
                objectName: "winnersTitle"
                Layout.fillWidth: true
                Layout.leftMargin: AppTheme.pageMargin
                Layout.rightMargin: AppTheme.pageMargin
                Layout.topMargin: 8
                Layout.bottomMargin: 12
                text: "Winners"
                textFormat: Text.PlainText
                color: "#212121"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.titleSize
                font.weight: Font.DemiBold
            }

            Rectangle {
                objectName: "winnersHeader"
                Layout.fillWidth: true
                implicitHeight: 50
                color: ContestPalette.brand
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    Repeater {
                        model: ["Rank", "Name", "Winnings", "Time"]
                        Cell {
                            required property string modelData
                            text: modelData
                            color: "white"
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                BusyIndicator {
                    objectName: "winnersLoading"
                    anchors.centerIn: parent
                    width: 32; height: 32
                    running: winnersState.loading
                    visible: running
                }

                ContestFailureView {
                    objectName: "winnersFailure"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    visible: !winnersState.loading && winnersState.error !== ""
                    darkGround: false
                    textSize: 15
                    text: "The winners could not be loaded. " + winnersState.error
                    textName: "winnersFailureText"
                    buttonName: "winnersReload"
                    onRetry: winnersState.reload()
                }

                ListView {
                    objectName: "winnerRows"
                    anchors.fill: parent
                    visible: winnersState.loaded
                    clip: true
                    model: winnersState.rows
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { }
                    delegate: WinnerRow { width: ListView.view.width }
                }
            }
        }
    }
}
