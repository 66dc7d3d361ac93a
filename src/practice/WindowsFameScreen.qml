import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Practice

// The Windows "Fame" game: title bar, the game card with its header, the countdown,
// the question with the score line and two option rows. The same game object as the
// phone game, in its Windows variant (no Skip, no lock, no time-up sound).
Page {
    id: page
    objectName: "WindowsFameScreen"

    property var questions: []
    property string subjectId
    property string subjectName
    property FameGame game: FameGame {
        layout: FameGame.Windows
        followApplicationState: true
    }
    property int revision: 0
    readonly property var letters: ["A:", "B:", "C:", "D:"]

    function asset(path) { return "qrc:/" + path }

    Component.onCompleted: {
        if (game.layout !== FameGame.Windows)
            game.layout = FameGame.Windows
        if (questions && questions.length)
            game.questions = questions
        game.subjectId = subjectId
        game.start()
        Qt.callLater(game.showIntro)
    }
    Component.onDestruction: game.close()

    Connections {
        target: page.game
        // The places' texts and pictures follow the question and the answer (not the clock).
        function onQuestionChanged() { page.revision++ }
        function onAnswerChanged() { page.revision++ }
        function onIntroRequested() { introAlert.open() }
        function onGameOverRequested(text) {
            var route = null
            route = GameDialogs.showCard(page, "CustomDialogThreeButtonsWindowsFameTwo", {
                title: "Game Over",
                description: text,
                replayText: "Replay",
                quitText: "Quit",
                replayCallback: function() { if (route) route.close(); page.game.replay() },
                quitCallback: function() { exitAlert.open() }
            }, { spinning: true, dismissible: false })
        }
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
    }

    background: Image { source: "qrc:/assets/images/login_bg.png"; fillMode: Image.PreserveAspectCrop }

    // Title bar: logo, drag area, maximise or restore, and close (asks first).
    GameTitleBar {
        id: titleBar
        width: parent.width
        minimiseShown: false
        closeAction: function() { exitAlert.open() }
    }

    // The game card.
    Rectangle {
        id: card
        width: page.width / 1.4
        height: page.height / 1.2
        anchors.centerIn: parent
        anchors.verticalCenterOffset: titleBar.height / 2
        radius: 40
        color: Qt.rgba(0x1A / 255, 0x0D / 255, 0x5C / 255, 0.6)
        clip: true

        Item {
            id: header
            width: parent.width
            height: 100
            Image { anchors.fill: parent; source: page.asset("assets/images/login_bg.png"); fillMode: Image.Stretch }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 15
                IconButton {
                    objectName: "headerBack"
                    text: "Back"; iconName: "arrow_back"; iconSize: 30
                    onClicked: Navigator.pop()
                }
                Text {
                    objectName: "headerTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Educational Game / Fame/ " + page.subjectName
                    textFormat: Text.PlainText
                    color: "white"; font.pixelSize: 24; font.bold: true
                    elide: Text.ElideRight
                }
                IconButton {
                    objectName: "headerHome"
                    text: "Home"; iconName: "home"; iconSize: 30
                    onClicked: Navigator.pop()
                }
            }
        }

        // The game, centred in the card; it scrolls when a long question makes it taller.
        Flickable {
            id: bodyView
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            contentHeight: gameColumn.y + gameColumn.height
            clip: true

            Column {
                id: gameColumn
                width: bodyView.width
                y: Math.max(0, (bodyView.height - height) / 2)

                CountdownDial {
                    objectName: "countdownBox"
                    width: 150; height: 90
                    anchors.horizontalCenter: parent.horizontalCenter
                    // At the dial's top centre, 10 below its top, in its window.
                    Text {
                        objectName: "countdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: page.width / 6
                        height: page.height / 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: page.game.countdownText
                        textFormat: Text.PlainText
                        color: "white"; font.pixelSize: 30; font.bold: true
                    }
                    MouseArea { anchors.fill: parent } // a press does nothing
                }

                // The question grows with its text: 200 high at least, never cut.
                QuestionFrame {
                    id: questionPanel
                    objectName: "questionPanel"
                    width: parent.width
                    topReserve: scorePlate.height + 6
                    height: Math.max(200, (page.game.isHtml ? htmlQuestion.implicitHeight : questionText.implicitHeight) + chrome)
                    // The score line on a gold plate (black text on the dark question
                    // picture could not be read), above the question.
                    Rectangle {
                        id: scorePlate
                        objectName: "scorePlate"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -questionPanel.topReserve
                        width: scoreLine.implicitWidth + 32
                        height: scoreLine.implicitHeight + 6
                        radius: height / 2
                        color: "#F2B33D"
                        border.color: "#FFD872"
                        Text {
                            id: scoreLine
                            objectName: "scoreLine"
                            anchors.centerIn: parent
                            text: page.game.scoreLine
                            textFormat: Text.PlainText
                            color: "#3E2723"
                            font.pixelSize: 24; font.bold: true
                        }
                    }
                    Text {
                        id: questionText
                        objectName: "questionText"
                        visible: !page.game.isHtml
                        width: parent.width
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: page.game.isHtml ? "" : page.game.questionText
                        textFormat: Text.PlainText
                        color: "white"; font.pixelSize: Math.max(14, page.width / 60)
                        horizontalAlignment: Text.AlignJustify
                        wrapMode: Text.Wrap
                    }
                    // A question's picture beside its text, large enough for its labels to read.
                    QuestionContent {
                        id: htmlQuestion
                        objectName: "questionHtml"
                        visible: page.game.isHtml
                        width: parent.width
                        height: implicitHeight
                        anchors.verticalCenter: parent.verticalCenter
                        html: page.game.isHtml ? page.game.questionText : ""
                        pictureWidth: 220
                        beside: true
                    }
                }

                Repeater {
                    model: 2
                    delegate: Item {
                        id: optionRow
                        required property int index
                        objectName: "optionRow" + index
                        width: parent.width
                        // 30 above the row; the row 60 high, taller when an option needs
                        // more lines, so that both options stay inside the picture.
                        readonly property real rowHeight: Math.max(60, tallest(tiles.count) + 16)
                        function tallest(count) {
                            var h = 0
                            for (var i = 0; i < count; ++i)
                                if (tiles.itemAt(i))
                                    h = Math.max(h, tiles.itemAt(i).implicitHeight)
                            return h
                        }
                        // The picture's pointed ends take a sixteenth of its width.
                        readonly property real endInset: width / 16 + 8
                        height: 30 + rowHeight

                        Image {
                            objectName: "rowPicture" + optionRow.index
                            y: 30
                            width: parent.width
                            height: optionRow.rowHeight
                            source: (page.revision, page.asset(page.game.rowPicture(optionRow.index)))
                            fillMode: Image.Stretch
                        }
                        Row {
                            y: 30
                            width: parent.width
                            height: optionRow.rowHeight
                            Repeater {
                                id: tiles
                                model: 2
                                delegate: Item {
                                    id: tile
                                    required property int index
                                    readonly property int place: optionRow.index * 2 + index
                                    readonly property bool hidden: (page.revision, page.game.placeHidden(place))
                                    // what its text needs, which the row grows to
                                    implicitHeight: tile.hidden ? 0 : page.game.isHtml
                                        ? Math.max(htmlLabel.implicitHeight, htmlOption.implicitHeight) : optionText.implicitHeight
                                    // Text from its indent to the middle of the row (left) or
                                    // to the pointed end (right), at most W / 4 wide.
                                    readonly property real textRoom: width - (tile.index === 0 ? 8 : optionRow.endInset)
                                    objectName: "tile" + place
                                    width: parent.width / 2
                                    height: parent.height
                                    Text {
                                        id: optionText
                                        objectName: "optionText"
                                        visible: !tile.hidden && !page.game.isHtml
                                        x: tile.index === 0 ? 155 : 45
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.max(0, Math.min(page.width / 4, tile.textRoom - x))
                                        text: (page.revision, page.letters[tile.place] + " " + page.game.optionText(tile.place))
                                        textFormat: Text.PlainText
                                        color: "white"; font.pixelSize: 16
                                        wrapMode: Text.Wrap; maximumLineCount: 5; elide: Text.ElideRight
                                    }
                                    Row {
                                        visible: !tile.hidden && page.game.isHtml
                                        x: tile.index === 0 ? 180 : 50
                                        width: Math.max(0, tile.textRoom - x)
                                        anchors.verticalCenter: parent.verticalCenter
                                        Text {
                                            id: htmlLabel
                                            width: parent.width / 4
                                            text: page.letters[tile.place] + " "
                                            textFormat: Text.PlainText
                                            color: "white"; font.pixelSize: 15; font.bold: true
                                        }
                                        HtmlText {
                                            id: htmlOption
                                            objectName: "optionHtml"
                                            width: parent.width * 3 / 4
                                            html: (page.revision, page.game.isHtml ? page.game.optionText(tile.place) : "")
                                            imageWidth: 90
                                            font.pixelSize: 15
                                        }
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onEntered: page.game.hoverPlace(tile.place)
                                        onExited: page.game.hoverPlace(tile.place)
                                        onClicked: page.game.answer(tile.place)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    PracticeAlert {
        id: introAlert
        objectName: "introAlert"
        title: "Fame"
        text: "This is 60 seconds of Fame! \n\n\n Show what you've got!"
        buttons: [{ text: "Start", red: true }]
        onButtonClicked: page.game.beginPlay()
    }
    // The window manager's close (its button, Alt+F4) asks the same question.
    WindowCloseGuard { onCloseRequested: exitAlert.open() }
    PracticeAlert {
        id: exitAlert
        objectName: "exitAlert"
        text: "Do you want to exit?"
        spinning: false
        dismissible: true
        buttons: [{ text: "Yes", raised: true }, { text: "No", raised: true }]
        onButtonClicked: function(index, label) { if (label === "Yes") page.game.confirmExit() }
    }
}
