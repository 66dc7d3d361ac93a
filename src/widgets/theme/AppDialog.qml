import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere.Widgets

// The one look of the dialogs that are not part of a game: a rounded card in the
// theme's card colour over a dimmed page, a title, a text (or content of the
// dialog's own), and the app's buttons at the bottom right, the primary action
// last and filled. A busy dialog shows a spinner in place of its primary button.
//   AppDialog {
//       title: "Clear scores"; text: "All saved scores will be removed."
//       primaryText: "Clear"; secondaryText: "Cancel"
//       onPrimaryClicked: scores.clear()
//   }
// A dialog with fields of its own sets contentItem; one with other buttons sets
// footer (AppButton rows keep the look).
Dialog {
    id: dialog
    property string text
    property string primaryText
    property string secondaryText
    // objectNames of the two buttons, for the tests and the screens' own lookups
    property string primaryName: "dialogPrimary"
    property string secondaryName: "dialogSecondary"
    property string textName: "dialogText"
    property bool primaryEnabled: true
    property bool busy: false
    // the primary action deletes something: its button is red
    property bool destructive: false
    // a secondary action closes the dialog unless told otherwise
    property bool secondaryCloses: true
    property int preferredWidth: 420
    // the brightness it is drawn for: the app's theme unless its page has its own
    property bool dark: AppTheme.dark
    // at the bottom of the window rather than its middle, so it leaves the top free
    property bool atBottom: false
    signal primaryClicked()
    signal secondaryClicked()

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round(atBottom ? parent.height - height - AppTheme.pageMargin : (parent.height - height) / 2) : 0
    modal: true
    width: Math.min(parent ? parent.width - 2 * AppTheme.pageMargin : preferredWidth, preferredWidth)
    // a long text or form scrolls inside the card rather than leaving the window
    height: Math.min(implicitHeight, parent ? parent.height - 2 * AppTheme.pageMargin : implicitHeight)
    padding: 24
    topPadding: 12
    bottomPadding: 8
    font.family: AppTheme.fontFamily
    font.pixelSize: AppTheme.bodySize

    Overlay.modal: Rectangle { color: "#80000000" }

    background: Rectangle {
        radius: 16
        color: AppTheme.dialogColour("card", dialog.dark)
    }

    header: Label {
        objectName: "dialogTitle"
        text: dialog.title
        visible: text.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: AppTheme.dialogColour("title", dialog.dark)
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.titleSize
        font.weight: Font.DemiBold
        padding: 24
        bottomPadding: 4
    }

    // The dialog's text, scrolling inside the card when it is longer than the card.
    component TextScroll: Flickable {
        id: textScroll
        property string text
        property string textName
        property bool dark
        // implicitHeight follows the text one turn of the event loop late (below): the
        // card takes its width from the window while it sizes itself to its content, and
        // a text that rewraps inside that step would change the content's height while
        // the card's own height is being worked out.
        contentHeight: message.implicitHeight
        // only a text longer than the card scrolls, and then shows its bar
        readonly property bool overflows: contentHeight > height + 1
        clip: overflows
        interactive: overflows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: textScroll.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
        Text {
            id: message
            objectName: textScroll.textName
            width: parent.width
            text: textScroll.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.dialogColour("text", textScroll.dark)
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.bodySize
            lineHeight: 1.2
            Component.onCompleted: textScroll.implicitHeight = implicitHeight
            onImplicitHeightChanged: Qt.callLater(textScroll.followText)
        }
        function followText() { implicitHeight = message.implicitHeight }
    }

    contentItem: TextScroll {
        text: dialog.text
        textName: dialog.textName
        dark: dialog.dark
    }

    footer: Item {
        implicitHeight: buttons.visible ? buttons.implicitHeight + 16 + 20 : 16
        visible: dialog.primaryText.length > 0 || dialog.secondaryText.length > 0
        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 16
            spacing: 12
            AppButton {
                objectName: dialog.secondaryName
                dark: dialog.dark
                visible: dialog.secondaryText.length > 0
                text: dialog.secondaryText
                enabled: !dialog.busy
                onClicked: {
                    dialog.secondaryClicked()
                    if (dialog.secondaryCloses)
                        dialog.close()
                }
            }
            AppButton {
                objectName: dialog.primaryName
                dark: dialog.dark
                visible: dialog.primaryText.length > 0 && !dialog.busy
                primary: true
                destructive: dialog.destructive
                text: dialog.primaryText
                enabled: dialog.primaryEnabled
                onClicked: dialog.primaryClicked()
            }
            BusyIndicator {
                objectName: "dialogBusy"
                visible: dialog.busy
                running: dialog.busy
                implicitWidth: 40
                implicitHeight: 40
            }
        }
    }
}
