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
            Item { Layout.preferredHeight: AppTheme.pageMargin }
            // The text on a card as high as the text and no wider than a comfortable line.
            Rectangle {
                objectName: "messageCard"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(screen.width - 2 * AppTheme.pageMargin, 720)
                Layout.preferredHeight: body.implicitHeight + 48
                                        + (screen.headingCut ? wholeHeading.implicitHeight + 33 : 0)
                Layout.bottomMargin: AppTheme.pageMargin
                color: "white"
                radius: 20
                Text {
                    id: body
                    objectName: "message"
                    x: 24; y: 24
                    width: parent.width - 48
                    text: String(screen.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: "#212121"
                    font.pixelSize: AppTheme.subtitleSize
                    lineHeight: 1.3
                }
                Rectangle {
                    x: 24; y: body.y + body.implicitHeight + 16
                    width: parent.width - 48; height: 1
                    color: "#22000000"
                    visible: screen.headingCut
                }
                Text {
                    id: wholeHeading
                    objectName: "wholeHeading"
                    x: 24; y: body.y + body.implicitHeight + 33
                    width: parent.width - 48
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
