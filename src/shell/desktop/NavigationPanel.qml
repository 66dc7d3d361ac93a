import QtQuick
import QtQuick.Layouts
import Quillmere.Core
import Quillmere.Shell
import Quillmere.Widgets

// The column (wide windows) or row (narrow windows) of navigation buttons. Both
// directions select the hub's page, so every page stays reachable.
Rectangle {
    id: panel
    property bool vertical: true
    property int selectedIndex: 0
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property int outerH: ShellRules.isDesktop(windowWidth) ? 30 : 10
    readonly property int outerV: ShellRules.isDesktop(windowWidth) ? 20 : 10
    color: "white"
    radius: 20
    implicitWidth: vertical ? 80 : 400
    implicitHeight: vertical ? 400 : 64

    function press(index) {
        selectedIndex = index
        GeneralSettings.setTabIndex(index)
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 8
        flow: panel.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: panel.vertical ? -1 : 1
        columns: panel.vertical ? 1 : -1

        Image {
            source: "qrc:/assets/images/ic_trophy.png"
            Layout.preferredHeight: panel.vertical ? 50 : 20
            Layout.preferredWidth: panel.vertical ? 50 : 20
            fillMode: Image.PreserveAspectFit
            Layout.alignment: Qt.AlignCenter
        }
        Repeater {
            model: NavigationItems.items
            delegate: NavigationButton {
                id: navButton
                required property var modelData
                objectName: "nav_" + navButton.modelData.name
                Layout.alignment: Qt.AlignCenter
                icon: navButton.modelData.icon
                tooltip: navButton.modelData.name
                selected: navButton.modelData.index === panel.selectedIndex
                pressAction: function() { panel.press(navButton.modelData.index) }
            }
        }
        ColumnLayout {
            visible: panel.vertical
            Layout.alignment: Qt.AlignCenter
            Image {
                source: "qrc:/assets/images/logoDesign.png"
                Layout.preferredHeight: 30
                Layout.preferredWidth: 30
                fillMode: Image.PreserveAspectFit
                Layout.alignment: Qt.AlignHCenter
            }
            Text { text: "Quillmere"; color: Styles.brand; font.pixelSize: AppTheme.iconCaptionSize; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
