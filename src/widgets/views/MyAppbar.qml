import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The page-top bar: 60 high, full width, transparent, a white back arrow (size 30)
// that pops the current route, and title in the display family, white, title size
// (20), weight 500.
//   MyAppbar { title: "Notifications" }
//   MyAppbar { title: heading; wrapTitle: true }   // a long title on several lines
//   MyAppbar { title: heading; wrapTitle: true; maxTitleLines: 8 }
Item {
    id: bar
    property string title
    // A title that must be read whole wraps and the bar grows; otherwise it is cut
    // with an ellipsis.
    property bool wrapTitle: false
    // A wrapped title shows at most this many lines (0: all), the last cut with an
    // ellipsis.
    property int maxTitleLines: 0
    readonly property bool titleTruncated: titleText.truncated
    height: implicitHeight
    width: parent ? parent.width : 360
    implicitHeight: wrapTitle ? Math.max(60, titleText.implicitHeight + 20) : 60

    Item {
        id: back
        objectName: "appbarBack"
        width: 56; height: 60
        AppIcon {
            anchors.centerIn: parent
            width: 28; height: 28; size: 28
            name: "arrow_back"
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Navigator.pop()
        }
    }
    Text {
        id: titleText
        objectName: "appbarTitle"
        anchors.left: back.right
        anchors.right: parent.right
        anchors.rightMargin: bar.wrapTitle ? 16 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: bar.wrapTitle && bar.maxTitleLines <= 0 ? Text.ElideNone : Text.ElideRight
        wrapMode: bar.wrapTitle ? Text.Wrap : Text.NoWrap
        maximumLineCount: bar.wrapTitle && bar.maxTitleLines > 0 ? bar.maxTitleLines : 2147483647
        color: "white"
        font.family: AppTheme.displayFontFamily
        font.pixelSize: AppTheme.titleSize
        font.weight: Font.Medium
    }
}
