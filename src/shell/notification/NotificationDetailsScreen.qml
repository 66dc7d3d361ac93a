import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell
import Quillmere.Widgets

// One notification: its heading as the title and its whole text.
Page {
    id: screen
    objectName: "NotificationDetailsScreen"
    // title: the heading, shown through its text form (the Page's own title)
    property string message
    readonly property string heading: screen.title === undefined || screen.title === null ? "" : String(screen.title)
    readonly property string shownHeading: ShellRules.shownHeading(heading)
    // The title bar shows less than the whole heading.
    readonly property bool headingCut: shownHeading !== heading || appbar.titleTruncated

    background: Rectangle {
        color: "#0F5A56"
        Image { anchors.fill: parent; source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            // The heading as a title holds it (a few lines at most), so that the text
            // shows below it at once; a heading cut there is shown whole under the text.
            MyAppbar {
                id: appbar
                title: screen.shownHeading
                wrapTitle: true
                maxTitleLines: ShellRules.headingLineCount()
                Layout.fillWidth: true
            }
            Item { Layout.preferredHeight: 30 }
            // The text on a white area with rounded top corners, as wide as the screen
            // and as tall, taller when the text needs it. The text keeps 20 from the
            // edges, in a column no wider than a comfortable line on a wide window.
            Rectangle {
                id: area
                objectName: "messageArea"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(screen.height, body.y + body.implicitHeight + 20
                                                 + (screen.headingCut ? wholeHeading.implicitHeight + 33 : 0))
                readonly property real textWidth: Math.min(width - 40, 880)
                color: "white"
                radius: 40
                // the bottom corners square
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: parent.radius
                    color: parent.color
                }
                Text {
                    id: body
                    objectName: "message"
                    x: (parent.width - width) / 2; y: 20
                    width: area.textWidth
                    text: String(screen.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: "#212121"
                    font.pixelSize: AppTheme.subtitleSize
                    lineHeight: 1.3
                }
                Rectangle {
                    x: body.x; y: body.y + body.implicitHeight + 16
                    width: body.width; height: 1
                    color: "#22000000"
                    visible: screen.headingCut
                }
                Text {
                    id: wholeHeading
                    objectName: "wholeHeading"
                    x: body.x; y: body.y + body.implicitHeight + 33
                    width: body.width
                    visible: screen.headingCut
                    text: screen.headingCut ? screen.heading : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "#5F6B6A"
                    font.pixelSize: AppTheme.bodySize
                    font.weight: Font.Medium
                }
            }
        }
    }
}
