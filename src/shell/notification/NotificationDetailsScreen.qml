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
            Item { Layout.preferredHeight: 30 }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(screen.height, body.implicitHeight + 40)
                color: "white"
                radius: 40
                Text {
                    id: body
                    objectName: "message"
                    x: 20; y: 20
                    width: parent.width - 40
                    text: String(screen.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
