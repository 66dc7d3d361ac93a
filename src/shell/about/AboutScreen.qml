import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Shell

// What the initiative behind the application is.
Page {
    id: about
    objectName: "AboutScreen"
    background: Item {}

    Flickable {
        anchors.fill: parent
        anchors.margins: 15
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            Image {
                source: "qrc:/assets/images/logoDesign.png"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                fillMode: Image.PreserveAspectFit
            }
            Text {
                Layout.fillWidth: true
                text: "An initiative set up to encourage junior and senior school students to study and award scholarships to the best students to further their education."
                color: "#0F5A56"
                font.pixelSize: 18
                font.weight: 400
                lineHeight: 1.5
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignJustify
            }
            Item { Layout.preferredHeight: 30 }
            Text {
                objectName: "yearLine"
                Layout.fillWidth: true
                text: ShellRules.yearLine(ShellRules.currentYear())
                textFormat: Text.PlainText
                color: "#0F5A56"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
