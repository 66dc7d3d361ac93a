import QtQuick
import QtQuick.Layouts
import Quillmere.Shell
import Quillmere.Widgets

// The Windows home page: the four activities and the advert carousel.
Item {
    id: page
    objectName: "DesktopHome"
    readonly property alias homeState: homeState
    readonly property var options: [
        { title: "Play Game", picture: "qrc:/assets/images/svg/game.svg", subtitle: "With 10,163 questions offline" },
        { title: "Compete", picture: "qrc:/assets/images/svg/competition.svg", subtitle: "Compete with your peers for amazing prizes" },
        { title: "Spelling Bee", picture: "qrc:/assets/images/svg/exam_icon.svg", subtitle: "Insightful analysis on your result" },
        { title: "Analysis", picture: "qrc:/assets/images/svg/graph.svg", subtitle: "Know your rank with respect to other students" }
    ]
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property real windowHeight: Window.window ? Window.window.height : height

    DesktopHomeState { id: homeState }
    Component.onCompleted: Qt.callLater(homeState.start)

    RowLayout {
        anchors.centerIn: parent
        spacing: 20
        GridLayout {
            columns: 2
            rowSpacing: AppTheme.gutter
            columnSpacing: AppTheme.gutter
            Layout.preferredWidth: page.windowWidth / 3
            Repeater {
                model: page.options
                delegate: GridOptions {
                    id: option
                    required property var modelData
                    required property int index
                    objectName: "option" + option.index
                    Layout.preferredWidth: (page.windowWidth / 3 - 6) / 2
                    Layout.preferredHeight: Layout.preferredWidth / 1.25
                    layoutData: option.modelData
                    highlighted: homeState.highlighted === option.index
                    onHovered: homeState.highlighted = option.index
                    onClicked: homeState.activate(option.index)
                }
            }
        }
        AdvertCarousel {
            objectName: "advertCarousel"
            homeState: homeState
            Layout.preferredWidth: page.windowWidth / 2.5
            Layout.preferredHeight: page.windowHeight / 2
        }
    }
}
