import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Accounts

// The button area of the sign-in, password reset and password change screens: "loading"
// while connectivity is not known, the grey "No Internet" button offline, a progress
// indicator while busy, the action button otherwise.
Item {
    id: area
    objectName: "connectivityActionButton"

    property string label: ""
    property bool busy: false
    // true, false, or undefined while not yet known.
    property var online: ConnectivityProvider.isOnline
    // The width the minimum widths are taken from.
    property real windowWidth: Window.window ? Window.window.width : width
    readonly property int mode: AccountRules.buttonMode(online, busy)

    signal activated()

    implicitWidth: mode === AccountRules.Loading ? loadingText.implicitWidth
                 : mode === AccountRules.Busy ? spinner.implicitWidth : button.width
    implicitHeight: 45

    Text {
        id: loadingText
        objectName: "buttonLoading"
        anchors.centerIn: parent
        visible: area.mode === AccountRules.Loading
        text: "loading"
        textFormat: Text.PlainText
    }

    BusyIndicator {
        id: spinner
        objectName: "buttonBusy"
        anchors.centerIn: parent
        visible: area.mode === AccountRules.Busy
        running: visible
        height: 45
        width: 45
    }

    Button {
        id: button
        objectName: area.mode === AccountRules.Offline ? "noInternetButton" : "actionButton"
        anchors.centerIn: parent
        visible: area.mode === AccountRules.Offline || area.mode === AccountRules.Action
        readonly property bool offline: area.mode === AccountRules.Offline
        height: 45
        width: Math.max(implicitWidth,
                        AccountRules.buttonMinimumWidth(area.mode, area.windowWidth, Platform.isWindows))
        text: offline ? AccountRules.offlineLabel() : area.label
        hoverEnabled: true
        contentItem: Text {
            text: button.text
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: height / 2
            color: button.offline ? "grey" : "#0F5A56"
            opacity: button.down ? 0.85 : 1
        }
        onClicked: {
            if (offline)
                Utility.snackBar(area, AccountRules.offlineMessage(), AccountRules.offlineMessageMs())
            else
                area.activated()
        }
    }
}
