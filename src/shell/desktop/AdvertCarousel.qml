import QtQuick
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell

// The advert carousel: one page in view, pages loop, it moves on every 5 seconds and
// can be dragged; the dots below count the pages shown.
ColumnLayout {
    id: carousel
    property DesktopHomeState homeState
    readonly property var pages: homeState ? homeState.pages : []
    spacing: 0

    ListView {
        id: view
        objectName: "carouselView"
        Layout.fillWidth: true
        Layout.preferredHeight: 480
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 1300
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: carousel.pages
        currentIndex: carousel.homeState ? Math.min(carousel.homeState.currentPage, Math.max(0, count - 1)) : 0
        onCurrentIndexChanged: if (carousel.homeState) carousel.homeState.currentPage = currentIndex

        delegate: Item {
            id: pageItem
            width: view.width
            height: view.height
            required property var modelData
            required property int index
            // As wide as the dot band under it: no inset.
            Rectangle {
                id: frame
                objectName: "advertFrame"
                anchors.fill: parent
                radius: 5
                clip: true
                color: "#20000000"
                // An advert of the service is fetched once, by PictureSource: that one
                // fetch is drawn and, for a page of kind "download", kept in the cache.
                // A picture that cannot be had leaves the placeholder, without a warning.
                readonly property bool fetchedHere: pageItem.modelData.kind === "network"
                                                    || pageItem.modelData.kind === "download"
                PictureSource {
                    id: fetcher
                    url: frame.fetchedHere ? pageItem.modelData.source : ""
                    // The carousel is drawn some 1,000 by 480 pixels.
                    maxSide: 1280
                    onFetched: (bytes) => {
                        if (pageItem.modelData.kind === "download" && carousel.homeState)
                            carousel.homeState.keep(pageItem.index, bytes)
                    }
                }
                Image {
                    id: picture
                    objectName: "advertPicture"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    source: frame.fetchedHere ? fetcher.source : pageItem.modelData.source
                    // Decoded at the size it is drawn, not at the picture's own.
                    sourceSize.width: width
                    sourceSize.height: height
                    asynchronous: true
                }
                Text {
                    objectName: "advertPlaceholder"
                    anchors.centerIn: parent
                    visible: fetcher.status === PictureSource.Error || picture.status === Image.Error
                    text: "Download image failed."
                    color: "white"
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 60
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 1.0; color: "#C8000000" }
                    }
                    Text {
                        objectName: "caption"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.margins: 10
                        text: carousel.homeState ? carousel.homeState.caption : ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 20
                        font.bold: true
                    }
                }
            }
        }
    }

    Timer {
        interval: 5000
        repeat: true
        running: view.count > 1 && !view.moving
        onTriggered: view.currentIndex = (view.currentIndex + 1) % view.count
    }

    Rectangle {
        objectName: "dotBand"
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        color: "#A7B39A"
        Row {
            objectName: "dots"
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                objectName: "dotRepeater"
                model: carousel.homeState ? carousel.homeState.dotCount : 0
                delegate: Rectangle {
                    id: dot
                    required property int index
                    width: 10; height: 10; radius: 5
                    color: "black"
                    opacity: dot.index === view.currentIndex ? 0.9 : 0.4
                    TapHandler { onTapped: view.currentIndex = dot.index }
                }
            }
        }
    }
}
