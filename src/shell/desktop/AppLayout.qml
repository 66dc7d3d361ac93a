import QtQuick
import QtQuick.Layouts
import Quillmere.Shell

// Places the navigation panel and the top bar around the hub's page.
Responsive {
    id: layout
    property Component page
    property string nameLabel: ""

    wide: RowLayout {
        spacing: 0
        NavigationPanel {
            objectName: "verticalPanel"
            vertical: true
            Layout.fillHeight: true
            Layout.preferredWidth: 80
            Layout.leftMargin: outerH; Layout.rightMargin: outerH
            Layout.topMargin: outerV; Layout.bottomMargin: outerV
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 10
            Layout.bottomMargin: 20
            TopAppBar { nameLabel: layout.nameLabel; Layout.fillWidth: true; Layout.preferredHeight: 100 }
            Loader { objectName: "pageLoader"; sourceComponent: layout.page; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
    narrow: ColumnLayout {
        spacing: 0
        TopAppBar { nameLabel: layout.nameLabel; Layout.fillWidth: true; Layout.preferredHeight: 100 }
        Loader { objectName: "pageLoader"; sourceComponent: layout.page; Layout.fillWidth: true; Layout.fillHeight: true; Layout.margins: 10 }
        NavigationPanel {
            objectName: "horizontalPanel"
            vertical: false
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            Layout.margins: outerH
        }
    }
}
