import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The contest hub: the student's upcoming, live and ended contests in three tabs.
// From a card the student joins an upcoming contest, plays a live one or follows its
// score, and opens an ended contest's scoreboard or its winners. Offline it shows the
// offline page; offline right after opening it says so and closes.
Page {
    id: page
    objectName: "Contest"
    title: "Contest"

    readonly property bool windowsLayout: Platform.isWindows
    // true, false, or not yet known (null/undefined).
    property var online: ConnectivityProvider.isOnline
    readonly property alias hub: hubState
    readonly property alias winnersSheet: winnersSheet
    readonly property var tabs: frame.item ? frame.item.tabs : null

    ContestHubState {
        id: hubState
        onJoinFailed: (message) => Utility.toastMessage(page, "Join", message)
    }

    background: Item {
        Rectangle { anchors.fill: parent; color: ContestPalette.brand }
        Image {
            anchors.fill: parent
            visible: !page.windowsLayout
            source: "qrc:/assets/images/login_bg.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    function openSubjectChoice(row) {
        Navigator.push(page.windowsLayout ? "SelectSubjectDesktopContestScreen" : "SelectSubjectContestScreen",
                       { contestId: row.idText })
    }
    function openLiveScore(row) { Navigator.push("LiveScoreBoard", { contestId: row.contestId }) }
    function openScoreboard(row) { Navigator.push("ContestLeaderBoard", { contestId: row.contestId }) }
    function openWinners(row) { winnersSheet.show(row.idText) }

    // Offline after the first frame: the alert, and the hub closes. The state judged is
    // the one of the check begun at opening, never one left from before it.
    property bool awaitingCheck: false
    function afterFirstFrame() {
        if (ConnectivityProvider.checking) {
            page.awaitingCheck = true
            return
        }
        // A hub the student has already left or covered closes nothing. It is judged by
        // being the top page, not by the state of its transition: the check may end
        // while the hub still slides in.
        if (page.online === false && (!page.StackView.view || page.StackView.view.currentItem === page)) {
            Utility.showAlertDialog(page)
            Navigator.pop()
        }
    }
    Connections {
        target: ConnectivityProvider
        enabled: page.awaitingCheck
        function onCheckingChanged() {
            if (ConnectivityProvider.checking)
                return
            page.awaitingCheck = false
            page.afterFirstFrame()
        }
    }

    Loader {
        id: frame
        objectName: "contestFrame"
        anchors.fill: parent
        active: page.online === true
        sourceComponent: page.windowsLayout ? windowsFrame : phoneFrame
    }
    Component { id: phoneFrame; ContestHubPhone { hub: hubState } }
    Component { id: windowsFrame; ContestHubWindows { hub: hubState } }

    NoInternetContest {
        objectName: "contestOffline"
        anchors.fill: parent
        visible: page.online === false
    }

    Connections {
        target: page.tabs
        function onJoinRequested(row) { hubState.join(row) }
        function onPlayRequested(row) { page.openSubjectChoice(row) }
        function onLiveScoreRequested(row) { page.openLiveScore(row) }
        function onScoreboardRequested(row) { page.openScoreboard(row) }
        function onWinnersRequested(row) { page.openWinners(row) }
    }

    ContestWinnersSheet {
        id: winnersSheet
        parent: page
        windowsLayout: page.windowsLayout
    }

    Component.onCompleted: {
        if (page.windowsLayout)
            WindowSizeService.checkWindosw()
        ConnectivityProvider.startMonitoring()
        hubState.reload()
        Qt.callLater(page.afterFirstFrame)
    }
}
