import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Shell

// The phone hub: greeting, bell, the four dashboard tiles and the drawer.
Page {
    id: home
    objectName: "Home"
    // Its debug lines, off unless turned on (QT_LOGGING_RULES="quillmere.shell.debug=true").
    LoggingCategory { id: homeLog; name: "quillmere.shell"; defaultLogLevel: LoggingCategory.Info }

    property string userId: ""
    // Feedback dialog state kept while the hub lives.
    property int feedbackTypeIndex: -1
    property bool feedbackBusy: false
    readonly property bool windows: Platform.isWindows
    // Raised on every rebuild of the page (a tap outside a control, the home picture).
    property int rebuildCount: 0

    background: Rectangle { color: "#F6F8FA" }

    function getUserId() {
        var id = ScoreBox.get("user_id")
        userId = (id === undefined || id === null) ? "" : String(id)
        console.log(homeLog, "userID===>" + userId)
        if (userId === "" || userId === "0")
            return
        GeneralSettings.getProfile(userId)
        GetQuestionProvider.saveDeviceToken(parseInt(userId, 10), ScoreBox.get("deviceToken"))
    }

    function bellTapped() {
        console.log(homeLog, "Bell Click")
        Notifications.reset()
        Navigator.push("NotificationsScreen")
    }

    function footerTapped() {
        GetQuestionProvider.setBuildVersion()
        if (ShellRules.opensDeveloperCredit(GetQuestionProvider.buildVersion)) {
            // The footer is the drawer's: it closes first, as every drawer entry does.
            drawer.close()
            Navigator.push("AboutDeveloper")
        }
    }

    function openFeedback() {
        drawer.close()
        feedbackDialog.openFresh()
    }

    function signOut() {
        drawer.close()
        ShellRules.signOutToLogin()
    }

    Component.onCompleted: {
        WindowSizeService.checkWinsdow("Quillmere 2023")
        ConnectivityProvider.startMonitoring()
        getUserId()
        GetQuestionProvider.getVersion()
    }

    // A tap anywhere outside a control rebuilds the page.
    MouseArea {
        anchors.fill: parent
        onClicked: home.rebuildCount++
    }

    Rectangle {
        id: dashBg
        width: parent.width
        height: 310
        radius: 50
        clip: true
        color: "#0F5A56"
        Image {
            anchors.fill: parent
            source: "qrc:/assets/images/dash_bg.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    header: Loader {
        sourceComponent: home.windows ? windowsBar : phoneBar
    }

    Component {
        id: phoneBar
        ToolBar {
            objectName: "phoneTopBar"
            background: Rectangle { color: "#0F5A56" }
            RowLayout {
                anchors.fill: parent
                IconButton {
                    objectName: "drawerButton"
                    text: "Menu"
                    iconName: "menu"
                    iconColor: "white"
                    iconSize: 26
                    onClicked: drawer.open()
                }
                Label {
                    text: "Quillmere"
                    color: "white"
                    font.pixelSize: 20
                    Layout.fillWidth: true
                }
                Item {
                    objectName: "bell"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    AppIcon {
                        anchors.centerIn: parent
                        width: 30; height: 30; size: 30
                        name: "notifications"
                        color: "white"
                    }
                    Rectangle {
                        objectName: "badge"
                        // The counter is -1 until start-up has counted: no badge until then.
                        visible: Notifications.totalNotifications >= 0
                        anchors.top: parent.top
                        anchors.right: parent.right
                        radius: 6
                        color: "red"
                        width: Math.max(16, badgeText.implicitWidth + 6)
                        height: 16
                        Text {
                            id: badgeText
                            objectName: "badgeText"
                            anchors.centerIn: parent
                            color: "white"
                            font.pixelSize: AppTheme.iconCaptionSize
                            textFormat: Text.PlainText
                            text: ShellRules.badgeText(Notifications.totalNotifications)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: home.bellTapped()
                    }
                }
            }
        }
    }

    Component {
        id: windowsBar
        ToolBar {
            objectName: "windowsTopBar"
            background: Item {}
            RowLayout {
                anchors.fill: parent
                Image {
                    objectName: "homePicture"
                    source: "qrc:/assets/images/ic_home.png"
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { console.log(homeLog, "Home click"); home.rebuildCount++ }
                    }
                }
                Label {
                    text: "Quillmere"
                    color: "white"
                    font.pixelSize: 20
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "windowsCounter"
                    color: "white"
                    textFormat: Text.PlainText
                    text: ShellRules.windowsCounterText(Notifications.totalNotifications)
                }
                Image {
                    objectName: "bell"
                    source: "qrc:/assets/images/ic_bell.png"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    fillMode: Image.PreserveAspectFit
                    MouseArea {
                        anchors.fill: parent
                        onClicked: home.bellTapped()
                    }
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 20
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Text {
                text: "Welcome Back"
                color: "white"
                font.family: AppTheme.displayFontFamily
                font.pixelSize: 16
                font.weight: 500
                Layout.leftMargin: 15
                Layout.topMargin: 10
            }
            Text {
                objectName: "fullName"
                text: String(ScoreBox.get("fullname") ?? "")
                textFormat: Text.PlainText
                color: "white"
                font.family: AppTheme.displayFontFamily
                font.pixelSize: 24
                font.weight: 500
                // a long name is elided at the screen's edge
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: 15
                Layout.rightMargin: 15
            }

            // The dashboard: two rows of two tiles, with the app's page margin around
            // them and its gutter between them.
            RowLayout {
                Layout.topMargin: 50
                Layout.leftMargin: AppTheme.pageMargin
                Layout.rightMargin: AppTheme.pageMargin
                spacing: AppTheme.gutter
                DashboardTile {
                    objectName: "tilePlayGame"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: home.height * 0.30
                    background: "qrc:/assets/images/green_bg.png"
                    lines: [{ text: "Join in", size: 14 },
                            { text: "Play Game", size: 24, weight: 600, poppins: true },
                            { text: "with over 20,000 \n questions offline", size: 14, poppins: true }]
                    arrowHeight: 40; arrowWidth: 55
                    onOpened: Navigator.push("CategoryScreen")
                }
                DashboardTile {
                    objectName: "tileContest"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: home.height * 0.30
                    background: "qrc:/assets/images/yellow_bg.png"
                    lines: [{ text: "Join in", size: 14 },
                            { text: "Contest", size: 24, weight: 700 },
                            { text: "Compete with your peers for amazing prizes", size: 14, poppins: true }]
                    onOpened: Navigator.push("Contest")
                }
            }
            RowLayout {
                Layout.topMargin: AppTheme.gutter
                Layout.leftMargin: AppTheme.pageMargin
                Layout.rightMargin: AppTheme.pageMargin
                spacing: AppTheme.gutter
                DashboardTile {
                    objectName: "tileSpellingBee"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: home.height * 0.22
                    background: "qrc:/assets/images/yellow_bg.png"
                    lines: [{ text: "Join in", size: 18 },
                            { text: "Spelling Bee", size: 24, weight: 700 }]
                    onOpened: Navigator.push("SpelllingHomeScreen")
                }
                DashboardTile {
                    objectName: "tileAnalysis"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: home.height * 0.22
                    background: "qrc:/assets/images/green_bg.png"
                    lines: [{ text: "Analysis", icon: "trending_up", iconSize: 50, size: 24, weight: 600, poppins: true }]
                    showArrow: false
                    onOpened: Navigator.push("PracticeLeaderboard")
                }
            }

            // The Windows block "Other".
            ColumnLayout {
                objectName: "otherBlock"
                visible: home.windows
                Layout.topMargin: 10
                Layout.fillWidth: true
                Rectangle { Layout.fillWidth: true; height: 1; color: "lightgrey" }
                Text {
                    text: "Other"
                    color: "black"
                    font.family: AppTheme.displayFontFamily
                    font.pixelSize: 19
                    font.weight: 600
                    Layout.alignment: Qt.AlignHCenter
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: "lightgrey" }
                GridLayout {
                    columns: 2
                    Layout.alignment: Qt.AlignHCenter
                    columnSpacing: 60
                    flow: GridLayout.TopToBottom
                    rows: 2
                    Repeater {
                        model: [{ label: "Leaderboard", target: "PracticeLeaderboard" },
                                { label: "Profile", target: "Profile" },
                                { label: "Instruction", target: "" },
                                { label: "Setting", target: "" }]
                        delegate: ColumnLayout {
                            id: otherTile
                            required property var modelData
                            objectName: "other" + otherTile.modelData.label
                            Image {
                                source: "qrc:/assets/images/level_lock.png"
                                Layout.preferredHeight: 60
                                Layout.preferredWidth: 60
                                fillMode: Image.PreserveAspectFit
                                Layout.alignment: Qt.AlignHCenter
                            }
                            Text {
                                text: otherTile.modelData.label
                                color: "black"
                                font.family: AppTheme.displayFontFamily
                                font.pixelSize: 16
                                font.weight: 500
                                Layout.alignment: Qt.AlignHCenter
                            }
                            TapHandler {
                                onTapped: if (otherTile.modelData.target !== "") Navigator.push(otherTile.modelData.target)
                            }
                        }
                    }
                }
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(home.width * 0.8, 320)
        height: home.height
        background: Rectangle { color: AppTheme.canvasColor }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // Header: the profile picture when one is loaded, else the default picture.
            Item {
                objectName: "drawerHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: 170
                readonly property url picture: ShellRules.profilePicture(GeneralSettings.profileModel)
                Image {
                    objectName: "drawerHeaderPicture"
                    anchors.fill: parent
                    source: String(parent.picture) !== "" ? parent.picture
                                                              : "qrc:/assets/images/drawer_header_background.png"
                    fillMode: String(parent.picture) !== "" ? Image.PreserveAspectCrop : Image.Stretch
                    // A profile picture (which may be a large photo) is decoded at the size drawn.
                    sourceSize.width: String(parent.picture) !== "" ? width : -1
                    sourceSize.height: String(parent.picture) !== "" ? height : -1
                }
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 12
                    // White on the dark header picture (the brand colour would vanish there).
                    Text {
                        objectName: "drawerName"
                        text: String(ScoreBox.get("fullname") ?? "")
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: "white"; font.pixelSize: 18; font.weight: 500
                        style: Text.Raised; styleColor: "#66000000"
                    }
                    Row {
                        spacing: 6
                        Text {
                            objectName: "drawerEmail"
                            text: String(ScoreBox.get("email") ?? "")
                            textFormat: Text.PlainText
                            color: "white"; font.pixelSize: 18; font.weight: 500
                            style: Text.Raised; styleColor: "#66000000"
                        }
                        AppIcon {
                            objectName: "editProfile"
                            width: 26; height: 26; size: 26
                            name: "edit"
                            color: "white"
                            TapHandler { onTapped: { drawer.close(); Navigator.push("Profile") } }
                        }
                    }
                }
            }

            Repeater {
                model: [{ label: "Change Password", icon: "key", action: "ChangePasswordScreen" },
                        { label: "Teacher", icon: "school", action: "TeacherScreen" },
                        { divider: true },
                        { label: "Instruction", icon: "description", action: "InstructionScreenMobile" },
                        { label: "Feedback", icon: "mail", action: "#feedback" },
                        { label: "Share", icon: "share", action: "#share" },
                        { divider: true },
                        { label: "About Us Quillmere", icon: "info", action: "AboutScreen" },
                        { label: "Logout", icon: "logout", action: "#logout" }]
                delegate: Loader {
                    id: drawerRow
                    required property var modelData
                    Layout.fillWidth: true
                    sourceComponent: drawerRow.modelData.divider ? dividerItem : entryItem
                    onLoaded: if (!drawerRow.modelData.divider) item.entry = drawerRow.modelData
                }
            }

            Item { Layout.fillHeight: true }

            Text {
                objectName: "drawerFooter"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 12
                textFormat: Text.PlainText
                text: ShellRules.yearLine(ShellRules.currentYear())
                color: AppTheme.dark ? "#BDBDBD" : "#616161"
                TapHandler { onTapped: home.footerTapped() }
            }
        }
    }

    Component {
        id: dividerItem
        Rectangle { height: 1; color: "grey" }
    }

    Component {
        id: entryItem
        ItemDelegate {
            id: entryDelegate
            // Set by the drawer row that loads it.
            property var entry: ({ label: "", icon: "", action: "" })
            objectName: "drawerEntry_" + entryDelegate.entry.label
            text: entryDelegate.entry.label
            height: 40
            contentItem: Row {
                spacing: 16
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22; height: 22; size: 22
                    name: entryDelegate.entry.icon
                    // the theme's icon colour, kept visible on the drawer
                    color: AppTheme.readableOn(AppTheme.iconColor, AppTheme.canvasColor, AppTheme.titleMediumColor, 2)
                }
                Text {
                    objectName: "entryTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: entryDelegate.text
                    textFormat: Text.PlainText
                    color: AppTheme.titleMediumColor
                    font.pixelSize: AppTheme.titleMediumSize - 1
                    font.weight: AppTheme.titleMediumWeight
                }
            }
            onClicked: {
                var a = entryDelegate.entry.action
                if (a === "#feedback") {
                    home.openFeedback()
                } else if (a === "#share") {
                    drawer.close()
                    ShellRules.shareApp()
                } else if (a === "#logout") {
                    home.signOut()
                } else {
                    drawer.close()
                    Navigator.push(a)
                }
            }
        }
    }

    FeedbackDialog {
        id: feedbackDialog
        typeIndex: home.feedbackTypeIndex
        onTypeIndexChosen: function(i) { home.feedbackTypeIndex = i }
    }
}
