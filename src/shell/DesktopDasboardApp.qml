import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Shell
import Quillmere.Widgets

// The Windows hub: its own title bar over the page chosen by the tab index.
Page {
    id: hub
    objectName: "DesktopDasboardApp"
    // Its debug lines, off unless turned on (QT_LOGGING_RULES="quillmere.shell.debug=true").
    LoggingCategory { id: hubLog; name: "quillmere.shell"; defaultLogLevel: LoggingCategory.Info }
    property string userId: ""
    readonly property string pageName: ShellRules.pageForTab(GeneralSettings.tabIndex)
    readonly property string nameLabel: String(ScoreBox.get("fullname") ?? "").trim()

    background: Rectangle {
        color: Styles.scaffoldBackgroundColor
        Image { anchors.fill: parent; source: "qrc:/assets/images/background.jpg"; fillMode: Image.PreserveAspectCrop }
    }

    header: Rectangle {
        objectName: "titleBar"
        implicitHeight: 40
        // The title bar has the frame colour; the picture lies over the body only.
        color: Styles.scaffoldBackgroundColor
        RowLayout {
            anchors.fill: parent
            spacing: 0
            Item {
                Layout.preferredWidth: 120
                Layout.fillHeight: true
                AppIcon {
                    objectName: "titleLogo"
                    anchors.centerIn: parent
                    width: 40; height: 40; size: 40
                    name: "logo_design"
                    color: "#044064"
                }
            }
            Item {
                objectName: "dragArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                DragHandler {
                    target: null
                    onActiveChanged: if (active) DesktopWindow.startSystemMove()
                }
                TapHandler {
                    onDoubleTapped: windowButtons.maximizeOrRestore()
                }
            }
            WindowButtons { id: windowButtons }
        }
    }

    AppLayout {
        id: appLayout
        anchors.fill: parent
        nameLabel: hub.nameLabel
        page: hub.pageName === "InstructionScreen" ? instructionPage
            : hub.pageName === "FeedbackScreen" ? feedbackPage
            : hub.pageName === "AboutScreen" ? aboutPage : homePage
    }

    Component { id: instructionPage; InstructionScreen {} }
    Component { id: feedbackPage; FeedbackScreen {} }
    Component { id: aboutPage; AboutScreen {} }
    Component { id: homePage; DesktopHome {} }

    // Back in view from a screen above it (the password change reached through the
    // profile gives the window a title bar and a fixed size): the hub's own shape again.
    StackView.onActivated: WindowSizeService.checkWindosw()

    Component.onCompleted: {
        DesktopWindow.restore()
        WindowSizeService.checkWindosw()
        ConnectivityProvider.startMonitoring()
        var id = ScoreBox.get("user_id")
        userId = (id === undefined || id === null) ? "" : String(id)
        console.log(hubLog, "userID===>" + userId)
        if (userId !== "" && userId !== "0")
            GeneralSettings.getProfile(userId)
    }
}
