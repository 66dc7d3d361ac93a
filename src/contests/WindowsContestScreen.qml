import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The Windows contest game: title bar, and a card with the header, the countdown, the
// question with the score line, two option rows and "Next Subject". The same game
// object as the phone game, in its Windows variant.
Page {
    id: page
    objectName: "WindowsContestScreen"

    property string contestId
    property var questionList1: []
    property var questionList2: []
    property var questionList3: []
    property var questionList4: []
    property var questionList5: []
    property string subjectName1
    property string subjectName2
    property string subjectName3
    property string subjectName4
    property string subjectName5

    property ContestGame game: ContestGame {
        layout: ContestGame.Windows
        followApplicationState: true
    }
    readonly property var places: game.places
    readonly property var rowPictures: game.rowPictures

    ContestGameDialogs {
        id: dialogs
        page: page
        game: page.game
    }

    Binding { target: page.game; property: "window"; value: page.Window.window }

    Component.onCompleted: {
        game.contestId = contestId
        game.questionLists = [questionList1 || [], questionList2 || [], questionList3 || [],
                              questionList4 || [], questionList5 || []]
        game.subjectNames = [subjectName1, subjectName2, subjectName3, subjectName4, subjectName5]
        game.start()
        Qt.callLater(game.showIntro)
    }
    Component.onDestruction: game.close()

    // The window manager's close (its button, Alt+F4) asks the exit question too, once
    // the contest runs and until it has been left.
    WindowCloseGuard {
        enabled: page.game.phase >= ContestGame.Playing && page.game.phase !== ContestGame.Gone
        onCloseRequested: page.game.requestExit()
    }

    Connections {
        target: page.game
        function onOutcomeChanged() { dialogs.update() }
        function onIntroRequested() { dialogs.showIntro() }
        function onNoQuestionRequested(text) { dialogs.showNoQuestion(text) }
        function onExitConfirmRequested(text) { dialogs.showExitQuestion(text) }
        function onContestSaved(message) { Utility.toastMessage(page, "", message) }
        function onFinalFailed(message) { dialogs.finalFailed(message) }
        function onExitFailed(message) { dialogs.exitFailed(message) }
        // The message stays open over the hub until its "Ok".
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
    }

    background: Image {
        source: "qrc:/assets/images/login_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    GameTitleBar {
        id: titleBar
        width: page.width
        minimiseShown: false
        closeAction: function() { page.game.requestExit() }
    }

    // One option of a row: the label taking one part of the room and the option's text
    // three. Left cells start 180 from the row's end, right cells 50 from its middle and
    // end clear of the row's slanted end. `need` is the height its text takes.
    component OptionCell: Item {
        id: cell
        property int placeIndex
        property bool leftSide: true
        readonly property var place: page.places[placeIndex] || ({})
        readonly property real slant: Math.ceil(2 * width / 15)
        readonly property real maxTextHeight: 150
        readonly property real need: Math.max(label.implicitHeight, Math.min(maxTextHeight, html.implicitHeight))
        objectName: "tile" + placeIndex
        width: parent ? parent.width / 2 : 0
        // Its debug line, off unless turned on (QT_LOGGING_RULES="quillmere.contests.debug=true").
        LoggingCategory { id: cellLog; name: "quillmere.contests"; defaultLogLevel: LoggingCategory.Info }
        Component.onCompleted: console.log(cellLog, (cell.leftSide ? "this is absoerbing value "
                                                      : "this is absoerbing value 2 ") + page.game.accepting)
        Row {
            visible: !cell.place.hidden
            x: cell.leftSide ? Math.min(180, cell.width / 4) : 50
            width: Math.max(0, cell.width - x - (cell.leftSide ? 10 : cell.slant + 8))
            height: parent.height
            Text {
                id: label
                objectName: "optionLabel"
                font.family: "Inter"
                width: parent.width / 4
                anchors.verticalCenter: parent.verticalCenter
                text: (cell.place.label || "") + " "
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15
                font.bold: true
                wrapMode: Text.Wrap
            }
            Item {
                objectName: "optionBox"
                width: parent.width * 3 / 4
                height: parent.height
                HtmlText {
                    id: html
                    objectName: "optionText"
                    font.family: "Inter"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    html: cell.place.text || ""
                    imageWidth: 90
                    font.pixelSize: 15
                    transformOrigin: Item.Left
                    // only a text taller than any row may be is scaled down to fit
                    scale: implicitHeight > cell.maxTextHeight ? cell.maxTextHeight / implicitHeight : 1
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: cell.place.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onEntered: page.game.hoverPlace(cell.placeIndex)
            onExited: page.game.hoverPlace(cell.placeIndex)
            onClicked: page.game.answer(cell.placeIndex)
        }
    }

    Rectangle {
        id: card
        objectName: "gameCard"
        width: page.width / 1.4
        height: Math.min(page.height / 1.2, page.height - titleBar.height - 10)
        anchors.horizontalCenter: parent.horizontalCenter
        y: titleBar.height + Math.max(0, (page.height - titleBar.height - height) / 2)
        radius: 40
        color: Qt.rgba(0x0D / 255, 0x1B / 255, 0x4A / 255, 0.75)
        clip: true

        Item {
            id: header
            width: parent.width
            height: 100
            ContestRoundedPicture {
                anchors.fill: parent
                radius: 40
                source: "qrc:/assets/images/login_bg.png"
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                IconButton {
                    objectName: "headerBack"
                    text: "Back"
                    iconName: "arrow_back"
                    iconSize: 30
                    background: Item {}
                    onClicked: page.game.requestExit()
                }
                Text {
                    font.family: "Inter"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Educational Contest"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 24
                    font.bold: true
                }
                IconButton {
                    objectName: "headerHome"
                    text: "Home"
                    iconName: "home"
                    iconSize: 30
                    background: Item {}
                    onClicked: page.game.requestExit()
                }
            }
        }

        Flickable {
            id: flick
            objectName: "gameScroll"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            readonly property bool overflows: contentHeight > height + 1
            // inside the card's straight edge, clear of its rounded corners
            ScrollBar.vertical: ScrollBar {
                objectName: "gameScrollBar"
                policy: flick.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                topPadding: 4
                bottomPadding: card.radius
                rightPadding: 4
            }

            Column {
                id: content
                width: parent.width
                // The height of all but the question at its least: the countdown, two
                // rows at their least, "Next Subject" and the gap under it.
                readonly property real fixedHeight: 100 + 2 * 90 + (next.implicitHeight + 10) + 20

                Item {
                    width: parent.width
                    height: 100
                    CountdownDial {
                        objectName: "countdownBox"
                        width: 150; height: 90
                        anchors.centerIn: parent
                        // At the dial's top centre, 10 below its top, in its window.
                        Text {
                            objectName: "countdown"
                            font.family: "Inter"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 10
                            width: page.width / 6
                            height: page.height / 18
                            text: page.game.countdownText
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 30
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        MouseArea { anchors.fill: parent } // a press does nothing
                    }
                }

                // The question grows with its text and its picture: never cut, never shrunk.
                QuestionFrame {
                    id: questionPanel
                    objectName: "questionPanel"
                    width: parent.width
                    topReserve: scoreLine.height + 10
                    height: Math.max(200, question.implicitHeight + chrome)
                    Text {
                        id: scoreLine
                        objectName: "scoreLine"
                        font.family: "Inter"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -questionPanel.topReserve
                        text: page.game.scoreLine
                        textFormat: Text.PlainText
                        color: "#FFD54F"
                        font.pixelSize: 24
                        font.bold: true
                    }
                    // A question's picture beside its text, large enough for its labels to read.
                    QuestionContent {
                        id: question
                        objectName: "questionContent"
                        width: parent.width
                        height: implicitHeight
                        anchors.verticalCenter: parent.verticalCenter
                        html: page.game.questionText
                        pictureWidth: 220
                        // The picture leaves room for the rest of the game (the rows and
                        // "Next Subject" included) in the card: the page fits without
                        // scrolling whatever the picture.
                        maxPictureHeight: Math.max(100, Math.min(220, flick.height - questionPanel.chrome
                                                                      - content.fixedHeight))
                        beside: true
                        font.family: "Inter"
                        font.pixelSize: 18
                    }
                }

                // Two rows of two options. A row grows with the taller of its two options,
                // so that no line of a long option crosses the row's border; the text
                // keeps clear of the slanted ends of the row picture.
                Repeater {
                    model: 2
                    delegate: Item {
                        id: optionRow
                        required property int index
                        objectName: "optionRow" + index
                        width: content.width
                        readonly property real need: Math.max(leftCell.need, rightCell.need)
                        // room above and below the text, clear of the picture's border
                        readonly property real pad: Math.ceil(need * 0.06) + 6
                        readonly property real frameHeight: Math.max(60, need + 2 * pad)
                        height: 30 + frameHeight // 30 above the row

                        Image {
                            id: rowPicture
                            objectName: "rowPicture" + optionRow.index
                            y: 30
                            width: parent.width
                            height: optionRow.frameHeight
                            source: "qrc:/" + (page.rowPictures[optionRow.index] || "assets/images/options.png")
                            fillMode: Image.Stretch
                        }
                        OptionCell {
                            id: leftCell
                            y: 30
                            height: optionRow.frameHeight
                            placeIndex: optionRow.index * 2
                            leftSide: true
                        }
                        OptionCell {
                            id: rightCell
                            x: parent.width / 2
                            y: 30
                            height: optionRow.frameHeight
                            placeIndex: optionRow.index * 2 + 1
                            leftSide: false
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: next.visible ? next.height + 10 : 0
                    Button {
                        id: next
                        objectName: "nextSubjectButton"
                        font.family: "Inter"
                        visible: page.game.nextSubjectShown
                        x: 20; y: 5
                        width: page.width / 3
                        padding: 10
                        background: Rectangle { color: next.down ? "#6A1B9A" : "purple"; radius: 4 }
                        contentItem: Text {
                            text: "Next Subject"
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: page.game.nextSubject()
                    }
                }
                Item { width: 1; height: 20 }
            }
        }
    }

    ContestSavingOverlay { anchors.fill: parent; shown: page.game.saving }
}
