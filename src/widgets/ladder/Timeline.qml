import QtQuick
import Quillmere.Core
import Quillmere.Widgets

// The prize ladder of the phone Millionaire game: fifteen rungs from the bottom of the
// dialog to the top, the rung just won highlighted with its amount blinking (its
// opacity follows blinkController: a number, or an object with a value such as a
// running NumberAnimation's target property holder), and the buttons EXPLAIN and NEXT.
// Fields in order: prize, nextCallback (onNext), explanation, blinkController,
// subjectId, scoreText; route is the dialog it is shown in (see showDialogWiget).
// The score ("Millionairescore" = scoreText) is written once when the ladder is made.
Item {
    id: ladder
    objectName: "Timeline"
    property int prize
    property var nextCallback
    property string explanation
    property var blinkController
    property string subjectId
    property string scoreText
    property DialogRoute route
    property bool writeScore: true

    readonly property real w: width
    readonly property real h: height
    readonly property var rungs: PrizeLadder.rungsFor(prize)
    readonly property real blink: {
        var b = blinkController
        if (b === undefined || b === null)
            return 1
        if (typeof b === "number")
            return b
        if (b.value !== undefined)
            return Number(b.value)
        return 1
    }

    function updateLocalScore(done) {
        // The score is handed over as its decimal text; the column stores the number.
        GameScores.updateScore(subjectId, scoreText, done || null)
    }

    Component.onCompleted: if (writeScore) updateLocalScore()

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Repeater {
        model: ladder.rungs
        Item {
            id: rungItem
            required property var modelData
            objectName: "rung" + rungItem.modelData.number
            readonly property var rung: rungItem.modelData
            readonly property bool isTop: rungItem.modelData.top
            x: isTop ? 20 : 0
            width: isTop ? ladder.w - 40 : ladder.w
            height: rungItem.modelData.heightFactor * ladder.h
            y: ladder.h - rungItem.modelData.bottomFactor * ladder.h - height
            Rectangle {
                anchors.fill: parent
                radius: 5
                color: "transparent"
                clip: true
                MyImage {
                    objectName: "rungPicture"
                    property string picture: rungItem.modelData.picture
                    anchors.fill: parent
                    fillMode: Image.Stretch
                    asset: rungItem.modelData.picture
                }
            }
            MyText {
                objectName: "rungLabel"
                visible: !parent.isTop
                anchors.centerIn: parent
                text: rungItem.modelData.label
                color: "white"
                size: 24
                fontWeight: Font.Bold
                opacity: rungItem.modelData.highlighted ? ladder.blink : 1
            }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        width: ladder.w
        property real gap: Math.max(0, (width - 2 * ladder.w / 3) / 2)
        leftPadding: gap / 2
        spacing: gap
        GameButton {
            width: ladder.w / 3
            text: "EXPLAIN"
            onClicked: {
                if (ladder.route)
                    ladder.route.close()
                // The panel is reached through GeneralSettings, not GameDialogs: the
                // dialogs singleton shows this ladder, and the two would import each other.
                GeneralSettings.openPanel(ladder.explanation)
            }
        }
        GameButton {
            width: ladder.w / 3
            text: "NEXT"
            onClicked: if (ladder.nextCallback) ladder.nextCallback()
        }
    }
}
