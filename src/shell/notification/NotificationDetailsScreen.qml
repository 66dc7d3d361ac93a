import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Widgets

// One notification: its heading as the title and its whole text.
Page {
    id: screen
    objectName: "NotificationDetailsScreen"
    // title: the heading, shown through its text form (the Page's own title)
    property string message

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
            // The heading is shown whole, on as many lines as it needs.
            MyAppbar { title: String(screen.title); wrapTitle: true; Layout.fillWidth: true }
            Item { Layout.preferredHeight: AppTheme.pageMargin }
            // The text on a card as high as the text and no wider than a comfortable line.
            Rectangle {
                objectName: "messageCard"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(screen.width - 2 * AppTheme.pageMargin, 720)
                Layout.preferredHeight: body.implicitHeight + 48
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
            }
        }
    }
}
