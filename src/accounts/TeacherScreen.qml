import QtQuick
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Widgets
import Quillmere.Accounts

// The teacher view: after a teacher signs in, the signed-in student's offline
// Millionaire games on this device, their total, and "Clear score", which deletes this
// student's games after a confirmation. Until the sign-in succeeds nothing of the
// student's history is read or drawn.
Page {
    id: page
    objectName: "TeacherScreen"
    title: "Analysis"

    readonly property alias teacher: teacherState
    readonly property alias loginDialog: loginDialog
    readonly property alias confirmDialog: confirmDialog
    // Column widths of the score table.
    readonly property var columnWidths: [200, 90, 90, 200]
    readonly property real tableWidth: columnWidths[0] + columnWidths[1] + columnWidths[2] + columnWidths[3]

    TeacherState {
        id: teacherState
        onRefused: function(message) {
            loginDialog.close()
            Navigator.pop()
            Utility.toastMessage(page, "", message)
        }
        onCleared: function(rows) {
            confirmDialog.close()
            Navigator.pop()
        }
        onClearFailed: function(message) {
            confirmDialog.close()
            Utility.toastMessage(page, "Error", message)
        }
    }

    background: Rectangle { color: "white" }

    // The theme's standard app bar, over the white page.
    Rectangle {
        id: bar
        objectName: "teacherAppbar"
        width: parent.width
        height: 60
        color: AppTheme.over(AppTheme.appBarBackgroundColor, "white")
        Item {
            id: back
            objectName: "teacherBack"
            width: 56
            height: 60
            Accessible.name: "Back"
            AppIcon { anchors.centerIn: parent; name: "arrow_back"; color: AppTheme.appBarIconColor; size: 30 }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Navigator.pop()
            }
        }
        Text {
            anchors.left: back.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Analysis"
            textFormat: Text.PlainText
            color: AppTheme.appBarIconColor
            font.family: AppTheme.displayFontFamily
            font.pixelSize: 20
            font.weight: Font.Medium
        }
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: column
            y: 20
            width: Math.min(scroller.width - 24, Math.max(page.tableWidth, 600))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0

            Text {
                width: parent.width
                text: "Score Analysis"
                textFormat: Text.PlainText
                color: "black"
                font.family: AppTheme.fontFamily
                font.pixelSize: 25
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            Item { width: 1; height: 16 }

            // The score table, scrolling sideways where it is wider than the page.
            Flickable {
                id: tableScroll
                objectName: "scoreTable"
                width: parent.width
                height: table.height
                contentWidth: Math.max(width, page.tableWidth)
                contentHeight: table.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.horizontal: ScrollBar { policy: page.tableWidth > tableScroll.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

                Column {
                    id: table
                    width: page.tableWidth
                    x: Math.max(0, (tableScroll.width - page.tableWidth) / 2)
                    bottomPadding: 12

                    Row {
                        objectName: "tableHeadings"
                        Repeater {
                            model: ["Subject", "Score", "Game", "Time(secs)"]
                            delegate: Text {
                                required property string modelData
                                required property int index
                                width: page.columnWidths[index]
                                height: 44
                                leftPadding: 8
                                text: modelData
                                textFormat: Text.PlainText
                                color: "black"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 18
                                font.bold: true
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                        }
                    }
                    Rectangle { width: page.tableWidth; height: 1; color: "#33000000" }

                    Repeater {
                        model: teacherState.loggedIn ? teacherState.historyRows : []
                        delegate: Column {
                            id: historyRow
                            required property var modelData
                            required property int index
                            objectName: "historyRow_" + index
                            Row {
                                Repeater {
                                    model: [historyRow.modelData.subject, historyRow.modelData.score,
                                            historyRow.modelData.game, historyRow.modelData.time]
                                    delegate: Text {
                                        required property var modelData
                                        required property int index
                                        objectName: "cell_" + index
                                        width: page.columnWidths[index]
                                        height: 40
                                        leftPadding: 8
                                        text: modelData === undefined || modelData === null ? "" : String(modelData)
                                        textFormat: Text.PlainText
                                        color: "#1A1A1A"
                                        font.family: AppTheme.fontFamily
                                        font.pixelSize: 15
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                            Rectangle { width: page.tableWidth; height: 1; color: "#1A000000" }
                        }
                    }
                }
            }

            Item { width: 1; height: 30 }

            // As wide as the table shows above it, under its columns.
            Item {
                objectName: "totalLine"
                width: Math.min(parent.width, page.tableWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                height: 32
                Text {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    text: "Total"
                    textFormat: Text.PlainText
                    color: "black"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
                Text {
                    objectName: "totalScore"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: teacherState.loggedIn ? String(teacherState.totalScore) : "0"
                    textFormat: Text.PlainText
                    color: "black"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
            }

            Item { width: 1; height: 20 }

            Button {
                id: clearButton
                objectName: "clearScoreButton"
                width: 160
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: teacherState.loggedIn && !teacherState.isClearing
                text: "Clear score"
                contentItem: Text {
                    text: clearButton.text
                    textFormat: Text.PlainText
                    color: clearButton.enabled ? "#1565C0" : "#6E7C8C"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: 18
                    color: clearButton.down ? "#E3F2FD" : "white"
                    border.width: 1.5
                    border.color: "#0F5A56"
                }
                onClicked: confirmDialog.open()
            }
        }
    }

    // The teacher sign-in. Nothing but CANCEL or a refused sign-in closes it; CANCEL
    // leaves the screen.
    AppDialog {
        id: loginDialog
        objectName: "teacherLoginDialog"
        preferredWidth: 380
        closePolicy: Popup.NoAutoClose
        title: "Login"
        focus: true
        primaryText: "OKAY"
        primaryName: "teacherOkay"
        secondaryText: "CANCEL"
        secondaryName: "teacherCancel"
        // leaving goes through secondaryClicked: the dialog closes and the screen with it
        busy: teacherState.isLoggingIn
        onPrimaryClicked: page.submitLogin()
        onSecondaryClicked: Navigator.pop()

        contentItem: TeacherLoginForm { onSubmitted: page.submitLogin() }
    }

    function submitLogin() {
        var form = loginDialog.contentItem as TeacherLoginForm
        teacherState.login(form.userName, form.password)
    }

    Connections {
        target: teacherState
        function onLoggedInChanged() {
            if (teacherState.loggedIn) {
                (loginDialog.contentItem as TeacherLoginForm).password = ""
                loginDialog.close()
            }
        }
    }

    // What "Clear score" deletes, said before it goes.
    AppDialog {
        id: confirmDialog
        objectName: "clearConfirmDialog"
        closePolicy: Popup.CloseOnEscape
        title: "Clear score"
        textName: "clearConfirmText"
        text: {
            var n = teacherState.historyRows.length
            var who = teacherState.studentName !== "" ? teacherState.studentName : "this student"
            return "This deletes the " + n + (n === 1 ? " practice game" : " practice games")
                   + " of " + who + " kept on this device. Other students' games stay. This cannot be undone."
        }
        secondaryText: "CANCEL"
        secondaryName: "clearCancel"
        primaryText: "CLEAR"
        primaryName: "clearConfirm"
        destructive: true
        primaryEnabled: !teacherState.isClearing
        onPrimaryClicked: teacherState.clearScore()
    }

    // The sign-in shows after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: loginDialog.open()
    }
}
