import QtQuick
import QtQuick.Controls
import Quillmere.Widgets

// The tab strip "Upcoming", "Live", "Ended" and the three lists, which can also be
// swiped between. Card and placeholder sizes follow the window's height.
Item {
    id: tabs
    objectName: "contestTabs"
    property var hub
    property bool windowsLayout: false
    property real screenHeight: 800
    property color textColor: windowsLayout ? "black" : "white"
    property alias currentIndex: swipe.currentIndex
    readonly property var titles: ["Upcoming", "Live", "Ended"]

    signal joinRequested(var row)
    signal playRequested(var row)
    signal liveScoreRequested(var row)
    signal scoreboardRequested(var row)
    signal winnersRequested(var row)

    Rectangle {
        id: strip
        objectName: "tabStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        height: 45
        radius: height / 2
        color: ContestPalette.brand
        border.color: Qt.rgba(1, 1, 1, 0.35)
        border.width: 1

        Rectangle {
            objectName: "tabMarker"
            width: strip.width / 3 - 8
            height: strip.height - 8
            y: 4
            x: 4 + swipe.currentIndex * strip.width / 3
            radius: height / 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: tabs.titles
                delegate: Item {
                    id: tabItem
                    required property int index
                    required property string modelData
                    objectName: "tab" + tabItem.modelData
                    width: strip.width / 3
                    height: strip.height
                    Text {
                        anchors.centerIn: parent
                        text: tabItem.modelData
                        textFormat: Text.PlainText
                        color: swipe.currentIndex === tabItem.index ? ContestPalette.brand : "white"
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: swipe.currentIndex = tabItem.index
                    }
                }
            }
        }
    }

    SwipeView {
        id: swipe
        objectName: "tabPages"
        anchors.top: strip.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        // A resized view (the window made larger or smaller) keeps the current page
        // in place at once; left alone it slides back from the offset of the old
        // width, showing part of the page beside it meanwhile.
        function realign() { (swipe.contentItem as ListView).positionViewAtIndex(swipe.currentIndex, ListView.Beginning) }
        onWidthChanged: Qt.callLater(realign)

        ContestTabList {
            objectName: "upcomingTab"
            list: tabs.hub ? tabs.hub.upcoming : null
            busy: !!tabs.hub && (tabs.hub.upcoming.loading || tabs.hub.joining)
            placeholderHeight: tabs.screenHeight * 0.3
            cardHeight: tabs.screenHeight * 0.25
            textColor: tabs.textColor
            darkGround: !tabs.windowsLayout
            onReloadRequested: tabs.hub.reload()
            card: Component {
                UpcomingContestCard {
                    joinEnabled: !!tabs.hub && !tabs.hub.joining
                    onJoinRequested: tabs.joinRequested(row)
                }
            }
        }
        ContestTabList {
            objectName: "liveTab"
            list: tabs.hub ? tabs.hub.live : null
            busy: !!tabs.hub && (tabs.hub.live.loading || tabs.hub.joining)
            placeholderHeight: 160
            cardHeight: Math.min(tabs.screenHeight * 0.18, 160)
            textColor: tabs.textColor
            darkGround: !tabs.windowsLayout
            onReloadRequested: tabs.hub.reload()
            card: Component {
                LiveContestCard {
                    onPlayRequested: tabs.playRequested(row)
                    onScoreRequested: tabs.liveScoreRequested(row)
                }
            }
        }
        ContestTabList {
            objectName: "endedTab"
            list: tabs.hub ? tabs.hub.ended : null
            // The ended list stays on screen while it is asked for again.
            busy: !!tabs.hub && tabs.hub.ended.loading && !tabs.hub.ended.loaded
            placeholderHeight: 160
            cardHeight: tabs.screenHeight * 0.15
            textColor: tabs.textColor
            darkGround: !tabs.windowsLayout
            onReloadRequested: tabs.hub.reload()
            card: Component {
                EndedContestCard {
                    onScoreboardRequested: tabs.scoreboardRequested(row)
                    onWinnersRequested: tabs.winnersRequested(row)
                }
            }
        }
    }
}
