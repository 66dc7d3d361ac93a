import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Widgets

// The student's notifications, newest first; open one or remove it (marked read).
Page {
    id: screen
    objectName: "NotificationsScreen"
    // Its debug lines, off unless turned on (QT_LOGGING_RULES="quillmere.shell.debug=true").
    LoggingCategory { id: noticeLog; name: "quillmere.shell"; defaultLogLevel: LoggingCategory.Info }
    property string userId: ""
    readonly property var model: GeneralSettings.notificationModel
    readonly property var rows: (model && model.status === 200 && model.result && model.result.length > 0)
                                ? model.result.slice().reverse() : []
    // Loads of this screen still waiting for their reply.
    property int pendingLoads: 0
    // Why the last load of this screen failed (no reply, or one that could not be
    // used), in the client's words; "" when it came.
    property string loadFailure: ""
    // Which content shows: "loading", "list", "failed" (nothing to show, and the last
    // load failed) or "empty" (the service has none).
    readonly property string contentState: (pendingLoads > 0 || GeneralSettings.loading) ? "loading"
                                           : rows.length > 0 ? "list"
                                           : loadFailure !== "" ? "failed" : "empty"

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    function textOf(value) { return value === undefined || value === null ? "" : String(value) }

    function load() {
        pendingLoads++
        GeneralSettings.getNotification(userId, function(ok, value) {
            screen.loadFailure = ok ? "" : (value === undefined || value === null || String(value) === ""
                                            ? "Notification not found" : String(value))
            screen.pendingLoads--
        })
    }

    function remove(notificationId) {
        GeneralSettings.getReadNotification(userId, notificationId, function(ok, value) {
            // The reply of this request was stored just before this callback.
            if (ok && GeneralSettings.successModel && GeneralSettings.successModel.status === 200) {
                Utility.toastMessage(screen, "Success", "Success")
                screen.load()
            } else {
                Utility.toastMessage(screen, "Error", "The notification could not be removed")
            }
        })
    }

    Component.onCompleted: {
        var id = ScoreBox.get("user_id")
        userId = (id === undefined || id === null) ? "" : String(id)
        console.log(noticeLog, "userID===>" + userId)
        load()
    }

    Rectangle { anchors.fill: parent; color: "#0F5A56"; z: -1 }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            MyAppbar { title: "Notification"; Layout.fillWidth: true }
            Item { Layout.preferredHeight: 30 }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(screen.height, list.implicitHeight + 40)
                color: "white"
                radius: 40

                BusyIndicator {
                    objectName: "notificationsLoading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    visible: screen.contentState === "loading"
                    running: visible
                }
                MyText {
                    objectName: "notificationsEmpty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 60
                    visible: screen.contentState === "empty"
                    text: "Notification not found"
                    size: 20
                    fontWeight: Font.ExtraBold
                }
                MyText {
                    objectName: "notificationsFailed"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 60
                    width: Math.min(parent.width - 2 * AppTheme.pageMargin, 560)
                    visible: screen.contentState === "failed"
                    text: screen.loadFailure
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    size: 16
                    fontWeight: Font.Bold
                }
                Column {
                    id: list
                    objectName: "notificationList"
                    visible: screen.contentState === "list"
                    // a column no wider than a comfortable line, centred on a wide window
                    width: Math.min(parent.width - 2 * AppTheme.pageMargin, 880)
                    x: (parent.width - width) / 2; y: 30
                    spacing: 8
                    Repeater {
                        model: screen.contentState === "list" ? screen.rows : []
                        delegate: Rectangle {
                            id: notice
                            required property var modelData
                            required property int index
                            objectName: "notification_" + notice.index
                            width: list.width
                            height: 100
                            color: "#F4F4F4"
                            radius: 4
                            border.color: "#22000000"
                            // a field the service left out shows as nothing
                            property string heading: screen.textOf(notice.modelData.headings)
                            property string contents: screen.textOf(notice.modelData.contents)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: Navigator.push("NotificationDetailsScreen",
                                                          { title: parent.heading, message: parent.contents })
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 10
                                spacing: 10
                                Rectangle {
                                    width: 70; height: 70; radius: 35; color: "white"
                                    Image {
                                        anchors.centerIn: parent
                                        width: 40; height: 40
                                        source: "qrc:/assets/images/loginblack.png"
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    MyText {
                                        objectName: "heading"
                                        Layout.fillWidth: true
                                        text: notice.heading; size: 16; fontWeight: Font.ExtraBold; maxLines: 1
                                        overflow: Text.ElideRight
                                    }
                                    MyText {
                                        objectName: "contents"
                                        Layout.fillWidth: true
                                        text: notice.contents; size: AppTheme.bodySize; fontWeight: Font.Normal; maxLines: 2
                                        overflow: Text.ElideRight
                                    }
                                }
                                Rectangle {
                                    objectName: "remove"
                                    width: 30; height: 30; radius: 15; color: "white"
                                    Image {
                                        anchors.centerIn: parent
                                        width: 20; height: 20
                                        source: "qrc:/assets/images/ic_del.png"
                                    }
                                    AppIcon { anchors.centerIn: parent; width: 20; height: 20; size: 20; name: "close"; color: "red"; visible: parent.children[0].status !== Image.Ready }
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: screen.remove(notice.modelData.id)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
