import QtQuick

// One dialog shown over the whole window, the way the game dialogs are shown: a
// backdrop that takes every press, and the card centred on it. GameDialogs creates
// routes; callers keep the returned route and call close().
//
//   dismissible  a tap outside, Escape or the back key close it
//   guarded      a tap outside, Escape or the back key raise backRequested instead
//   (neither)    only close() closes it
//   spinning     300 ms: the card turns once about its centre over a black 50 % backdrop
// A card takes the presses on itself (a MouseArea under its content), so that only
// presses beside it count as outside.
FocusScope {
    id: route
    objectName: "dialogRoute"
    anchors.fill: parent
    z: 1000
    // A closing route no longer takes input while it fades out.
    enabled: isOpen

    property bool dismissible: false
    property bool guarded: false
    property bool spinning: false
    property real backdropOpacity: 0.5
    property color backdropColor: "black"
    property Component content
    property var contentProperties: ({})
    property Item card: null
    property bool isOpen: true
    property var result
    property real progress: 0.0
    property Item previousFocus: null

    signal closed(var result)
    signal backRequested()

    function close(res) {
        if (!isOpen)
            return false
        isOpen = false
        result = res
        closeAnimation.start()
        closed(res)
        if (previousFocus)
            previousFocus.forceActiveFocus()
        return true
    }

    function outsideAction() {
        if (!isOpen)
            return
        if (guarded)
            backRequested()
        else if (dismissible)
            close(undefined)
    }

    Rectangle {
        anchors.fill: parent
        color: route.backdropColor
        opacity: route.backdropOpacity * route.progress
    }

    // Every press outside the card lands here and nowhere beneath.
    MouseArea {
        objectName: "dialogBackdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: route.outsideAction()
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: holder
        anchors.fill: parent
        opacity: route.spinning ? 1 : route.progress
        transform: Rotation {
            origin.x: holder.width / 2
            origin.y: holder.height / 2
            angle: route.spinning ? 360 * route.progress : 0
        }
    }

    NumberAnimation {
        id: openAnimation
        target: route; property: "progress"; to: 1.0
        duration: route.spinning ? 300 : 150
    }
    SequentialAnimation {
        id: closeAnimation
        NumberAnimation { target: route; property: "progress"; to: 0.0; duration: route.spinning ? 300 : 150 }
        ScriptAction { script: route.destroy() }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            event.accepted = true
            route.outsideAction()
        }
    }

    Component.onCompleted: {
        var props = Object.assign({ route: route }, contentProperties || {})
        if (content) {
            card = content.createObject(holder, props)
            if (!card)
                console.warn("Dialog content failed:", content.errorString())
            else
                card.anchors.centerIn = holder
        }
        previousFocus = Window.activeFocusItem
        route.forceActiveFocus()
        openAnimation.start()
    }
}
