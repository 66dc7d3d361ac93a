import QtQuick
import Quillmere.Contests
import QtQuick.Controls
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets

// The phone contest game: the countdown, the question with the score line and the
// subject, four options and "Next Subject". The rules are the game object's; this
// page draws it and shows its dialogs.
Page {
    id: page
    objectName: "ContestQuestionScreen"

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
        layout: ContestGame.Phone
        followApplicationState: true
    }
    // Fades a chosen right option in and out, 1 second each way, for the whole game.
    property real blink: 1
    readonly property var places: game.places

    SequentialAnimation {
        loops: Animation.Infinite
        running: true
        NumberAnimation { target: page; property: "blink"; from: 1; to: 0; duration: 1000 }
        NumberAnimation { target: page; property: "blink"; from: 0; to: 1; duration: 1000 }
    }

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
        function onPlaceholderFailed(message) { dialogs.placeholderFailed(message) }
        function onContestSaved(message) { Utility.toastMessage(page, "", message) }
        function onFinalFailed(message) { dialogs.finalFailed(message) }
        function onExitFailed(message) { dialogs.exitFailed(message) }
        // The message stays open over the hub until its "Ok".
        function onLeaveRequested(hub) { GameDialogs.leaveTo(hub) }
    }

    focus: true
    Keys.onBackPressed: function(event) { event.accepted = true; page.game.requestExit() }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#311B92" }
            GradientStop { position: 1; color: "#4A148C" }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight
        clip: true

        Column {
            id: body
            width: parent.width

            // Countdown area.
            Item {
                width: parent.width
                height: 220
                Image {
                    anchors.fill: parent
                    source: "qrc:/assets/images/upperbg.png"
                    fillMode: Image.Stretch
                }
                CountdownDial {
                    id: dial
                    objectName: "countdownBox"
                    width: 150; height: 100
                    anchors.centerIn: parent
                    // At the top, in the dial's window.
                    Text {
                        objectName: "countdown"
                        font.family: "Inter"
                        x: dial.window.x; y: dial.window.y
                        width: dial.window.width; height: dial.window.height
                        text: page.game.countdownText
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 38
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea { anchors.fill: parent } // a press does nothing
                }
            }

            // Question panel with the score line and the subject over it. The panel
            // grows with a long question (never cut, never shrunk); a picture, 90 wide,
            // stands beside the text, so that a picture question keeps the panel's 150.
            QuestionFrame {
                id: questionPanel
                objectName: "questionPanel"
                width: parent.width
                // the score and subject lines, and 10 between them and the question
                topReserve: heading.height + 10
                height: Math.max(150, question.implicitHeight + chrome)
                Column {
                    id: heading
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -questionPanel.topReserve
                    Text {
                        objectName: "scoreLine"
                        font.family: "Inter"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.game.scoreLine
                        textFormat: Text.PlainText
                        color: "#FFD54F"
                        font.pixelSize: AppTheme.bodySize
                        font.bold: true
                    }
                    Text {
                        objectName: "subjectLine"
                        font.family: "Inter"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.game.subjectName.trim()
                        textFormat: Text.PlainText
                        color: "#FFD54F"
                        font.pixelSize: AppTheme.captionSize
                        font.bold: true
                    }
                }
                QuestionContent {
                    id: question
                    objectName: "questionContent"
                    width: parent.width
                    height: implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    html: page.game.questionText
                    pictureWidth: QuestionHtml.optionWidth
                    beside: true
                    font.family: "Inter"
                    font.pixelSize: Math.max(14, Math.min(16, page.width / 26))
                }
            }

            Item { width: 1; height: 20 }

            // The four options.
            Column {
                width: parent.width
                spacing: 15
                Repeater {
                    model: 4
                    delegate: Item {
                        id: option
                        required property int index
                        readonly property var place: page.places[index] || ({})
                        objectName: "_ansBtn" + index
                        width: body.width
                        // The button grows with its option up to the 120-high box (a taller
                        // one is scaled down to fit it), so that no line crosses its border;
                        // the room above and below keeps clear of the picture's border.
                        readonly property real maxTextHeight: 120
                        readonly property real need: Math.max(label.implicitHeight,
                                                              Math.min(maxTextHeight, optionHtml.implicitHeight))
                        readonly property real pad: Math.ceil(need * 0.06) + 4
                        // the picture's slanted ends, a fifteenth of its width each
                        readonly property real slant: Math.ceil(width / 15)
                        height: Math.max(49, need + 2 * pad)
                        opacity: place.blinks ? page.blink : 1
                        Image {
                            anchors.fill: parent
                            source: "qrc:/" + (option.place.picture || "assets/images/questiona.png")
                            fillMode: Image.Stretch
                        }
                        Row {
                            x: 40
                            y: option.height > 49 ? option.pad : 5
                            width: parent.width - x - option.slant - 6
                            height: parent.height - y - (option.height > 49 ? option.pad : 2)
                            Text {
                                id: label
                                objectName: "optionLabel"
                                font.family: "Inter"
                                anchors.verticalCenter: parent.verticalCenter
                                text: (option.place.label || "") + "  "
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 16
                                font.bold: true
                                lineHeight: 1.2
                            }
                            Item {
                                objectName: "optionBox"
                                width: Math.min(300, parent.width - label.width)
                                height: parent.height
                                HtmlText {
                                    id: optionHtml
                                    objectName: "optionText"
                                    font.family: "Inter"
                                    visible: !option.place.hidden
                                    width: parent.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    html: option.place.text || ""
                                    imageWidth: 90
                                    font.pixelSize: Math.round(page.width * 0.04)
                                    transformOrigin: Item.Left
                                    scale: implicitHeight > option.maxTextHeight ? option.maxTextHeight / implicitHeight : 1
                                }
                            }
                        }
                        TapHandler {
                            enabled: !!option.place.enabled
                            onTapped: page.game.answer(option.index)
                        }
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
                    background: Rectangle { color: next.down ? "#6A1B9A" : "purple"; radius: 4 }
                    contentItem: Text {
                        text: "Next Subject"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                    padding: 10
                    onClicked: page.game.nextSubject()
                }
            }
            Item { width: 1; height: 5 }
        }
    }

    ContestSavingOverlay { anchors.fill: parent; shown: page.game.saving }
}
