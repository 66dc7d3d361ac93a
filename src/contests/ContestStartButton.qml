import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import Quillmere.Platform
import Quillmere.Widgets

// The start area of the contest subject choice: " Start Playing Contest Now ", a
// progress indicator in its place while the contest loads, or what went wrong with
// "Retry" and a way back to the contests.
Item {
    id: area
    property ContestStartState backend
    // The phone screen lies on the dark brand picture, the Windows one on a white card:
    // the filled primary action (Retry) is white on the dark picture, brand on white.
    property bool darkGround: !Platform.isWindows
    signal backRequested()
    implicitWidth: 320
    implicitHeight: area.backend && area.backend.errorText.length > 0 ? errorColumn.implicitHeight : 56

    Button {
        id: start
        objectName: "startContestButton"
        font.family: AppTheme.fontFamily
        visible: area.backend && !area.backend.loading && area.backend.errorText.length === 0
        anchors.centerIn: parent
        width: Math.min(area.width, 320)
        height: 56
        // On the dark picture the brand fill alone would not stand out: a white edge.
        background: Rectangle {
            color: start.down ? "#0B4441" : "#0F5A56"
            radius: 28
            border.color: "white"
            border.width: area.darkGround ? 2 : 0
        }
        contentItem: Text {
            text: " Start Playing Contest Now "
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: area.backend.startPressed()
    }
    BusyIndicator {
        objectName: "startProgress"
        anchors.centerIn: parent
        visible: area.backend && area.backend.loading
        running: visible
    }
    Column {
        id: errorColumn
        objectName: "startError"
        visible: area.backend && area.backend.errorText.length > 0 && !area.backend.loading
        width: area.width
        spacing: 10
        Rectangle {
            width: parent.width
            height: errorText.implicitHeight + 20
            radius: 12
            color: "#B71C1C"
            AppIcon {
                objectName: "startErrorPicture"
                x: 12; y: 10
                width: 24; height: 24; size: 24
                name: "error"
                color: "white"
            }
            Text {
                id: errorText
                objectName: "startErrorText"
                font.family: AppTheme.fontFamily
                x: 12 + 24 + 10; y: 10
                width: parent.width - x - 12
                text: area.backend ? area.backend.errorText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: 14
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            // the way back first, the primary action (filled) last
            Button {
                id: back
                objectName: "backToContestsButton"
                font.family: AppTheme.fontFamily
                width: 130; height: 44
                background: Rectangle {
                    color: back.down ? (area.darkGround ? "#33FFFFFF" : "#E0E0E0") : "transparent"
                    radius: 22; border.color: area.darkGround ? "white" : "#0F5A56"; border.width: 2
                }
                contentItem: Text {
                    text: "Back"; textFormat: Text.PlainText; color: area.darkGround ? "white" : "#0F5A56"; font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
                onClicked: area.backRequested()
            }
            Button {
                id: retry
                objectName: "retryButton"
                font.family: AppTheme.fontFamily
                width: 130; height: 44
                background: Rectangle {
                    color: area.darkGround ? (retry.down ? "#E0E0E0" : "white") : (retry.down ? "#0B4441" : "#0F5A56")
                    radius: 22
                }
                contentItem: Text {
                    text: "Retry"; textFormat: Text.PlainText; color: area.darkGround ? "#0F5A56" : "white"; font.pixelSize: 16
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
                onClicked: area.backend.retry()
            }
        }
    }
}
