import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Quillmere.Widgets

// The profile's picture chooser: one folder at a time, its sub-folders first and then
// its pictures, each row with a small thumbnail, its name and, below it, its date and
// size. A folder row opens that folder; a picture row chooses the picture. Closing it
// any other way (Cancel, Escape, a press outside) chooses nothing.
// PicturePicker opens it and hears `finished` once: the chosen file's path, or "".
AppDialog {
    id: chooser
    // the folder shown (a local file URL)
    property alias folder: folders.folder
    // globs of the pictures listed ("*.png" ...); folders are always listed
    property alias nameFilters: folders.nameFilters
    property string chosenPath: ""
    signal finished(string path)

    objectName: "pictureChooser"
    title: "Choose a profile picture"
    secondaryText: "Cancel"
    secondaryName: "pictureChooserCancel"
    preferredWidth: 560
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function choose(path) {
        chosenPath = path
        close()
    }

    onClosed: finished(chosenPath)

    function sizeText(bytes) {
        if (bytes < 1024)
            return bytes + " B"
        if (bytes < 1024 * 1024)
            return Math.round(bytes / 1024) + " KB"
        return (bytes / (1024 * 1024)).toFixed(1) + " MB"
    }

    FolderListModel {
        id: folders
        caseSensitive: false
        showDirs: true
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        sortCaseSensitive: false
    }

    // A row of the list: a folder's sign or the picture's thumbnail, its name and its detail.
    component ChooserRow: ItemDelegate {
        id: row
        objectName: "pictureChooserRow"
        required property string fileName
        required property string filePath
        required property url fileUrl
        required property bool fileIsDir
        required property var fileModified
        required property var fileSize
        padding: AppTheme.gutter / 2
        Accessible.name: fileName
        property bool dark
        // what the second line says: "Folder" or the size, and the date
        property string detail

        contentItem: RowLayout {
            spacing: AppTheme.gutter
            Item {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                // a folder: a tab over a body in the action colour
                Rectangle {
                    visible: row.fileIsDir
                    x: 4; y: 10; width: 18; height: 8; radius: 2
                    color: AppTheme.dialogColour("actionText", row.dark)
                }
                Rectangle {
                    visible: row.fileIsDir
                    x: 4; y: 14; width: 40; height: 26; radius: 3
                    color: AppTheme.dialogColour("actionText", row.dark)
                }
                Image {
                    objectName: "pictureChooserThumbnail"
                    anchors.fill: parent
                    visible: !row.fileIsDir
                    source: row.fileIsDir ? "" : row.fileUrl
                    sourceSize.width: 48
                    sourceSize.height: 48
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "pictureChooserName"
                    Layout.fillWidth: true
                    text: row.fileName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: AppTheme.dialogColour("title", row.dark)
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.bodySize
                }
                Text {
                    objectName: "pictureChooserDetail"
                    Layout.fillWidth: true
                    text: row.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppTheme.dialogColour("text", row.dark)
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.captionSize
                }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: AppTheme.gutter / 2

        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.gutter
            AppButton {
                objectName: "pictureChooserUp"
                dark: chooser.dark
                text: "Up"
                enabled: String(folders.parentFolder) !== ""
                onClicked: folders.folder = folders.parentFolder
            }
            Text {
                objectName: "pictureChooserFolder"
                Layout.fillWidth: true
                text: decodeURIComponent(String(folders.folder).replace(/^file:\/\//, ""))
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: AppTheme.dialogColour("text", chooser.dark)
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.captionSize
            }
        }

        ListView {
            objectName: "pictureChooserList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // as tall as the window lets the card be
            Layout.preferredHeight: 520
            Layout.minimumHeight: 120
            clip: true
            model: folders
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Text {
                objectName: "pictureChooserEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: folders.count === 0 && folders.status === FolderListModel.Ready
                text: "No pictures in this folder"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: AppTheme.dialogColour("text", chooser.dark)
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.bodySize
            }

            delegate: ChooserRow {
                width: ListView.view.width
                dark: chooser.dark
                detail: (fileIsDir ? "Folder" : chooser.sizeText(fileSize)) + "  ·  "
                        + Qt.formatDateTime(fileModified, "d MMM yyyy, HH:mm")
                onClicked: {
                    if (fileIsDir)
                        folders.folder = fileUrl
                    else
                        chooser.choose(filePath)
                }
            }
        }
    }
}
