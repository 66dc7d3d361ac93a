import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// The profile update: picture, name, phone number, class and subjects, and "Update
// Record", which sends them and returns to the hub. Offline, the form gives way to the
// offline page; what was typed stays.
Page {
    id: page
    objectName: "ProfileUpdate"
    title: "Edit Profile"

    readonly property alias form: formState
    readonly property bool windowsLayout: Platform.isWindows
    // The shared connectivity: true, false or undefined while not yet known.
    property var online: ConnectivityProvider.isOnline
    // "loading" (connectivity not yet known), "offline" or "form".
    readonly property string view: online === true ? "form" : online === false ? "offline" : "loading"
    // 350 at each side on Windows, less on a window too narrow for a 400 wide form.
    readonly property real sideMargin: windowsLayout ? Math.max(10, Math.min(350, (width - 400) / 2)) : 10
    readonly property real formWidth: Math.max(200, width - 2 * sideMargin)

    ProfileUpdateState { id: formState }

    background: Rectangle { color: page.view === "form" ? "#EEF3F3" : "#0F5A56" }

    // Connectivity not yet known: the bar (a way back) and a quiet indicator.
    Item {
        anchors.fill: parent
        visible: page.view === "loading"
        MyAppbar { title: "Edit Profile"; width: parent.width }
        BusyIndicator { anchors.centerIn: parent; running: parent.visible; palette.dark: "white" }
    }

    NoInternetContest {
        anchors.fill: parent
        visible: page.view === "offline"
    }

    Flickable {
        id: scroller
        objectName: "profileUpdateScroll"
        anchors.fill: parent
        visible: page.view === "form"
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: column
            width: scroller.width

            // The band behind the bar and the header.
            Item {
                id: band
                width: parent.width
                height: 250
                Image {
                    anchors.fill: parent
                    source: "qrc:/assets/images/dash_bg.png"
                    fillMode: Image.PreserveAspectCrop
                }
                Repeater {
                    model: 2
                    delegate: Shape {
                        id: corner
                        required property int index
                        readonly property real r: 30
                        width: corner.r
                        height: corner.r
                        x: corner.index === 0 ? 0 : band.width - corner.r
                        y: band.height - corner.r
                        ShapePath {
                            strokeWidth: -1
                            fillColor: "#EEF3F3"
                            startX: corner.index === 0 ? 0 : corner.r
                            startY: 0
                            PathArc {
                                x: corner.index === 0 ? corner.r : 0
                                y: corner.r
                                radiusX: corner.r
                                radiusY: corner.r
                                direction: corner.index === 0 ? PathArc.Counterclockwise : PathArc.Clockwise
                            }
                            PathLine { x: corner.index === 0 ? 0 : corner.r; y: corner.r }
                            PathLine { x: corner.index === 0 ? 0 : corner.r; y: 0 }
                        }
                    }
                }
                MyAppbar { id: bar; title: "Edit Profile"; width: parent.width }

                // The header: the picture at half opacity with the camera over it.
                Item {
                    id: header
                    objectName: "pictureHeader"
                    anchors.top: bar.bottom
                    anchors.topMargin: 20
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 120
                    RoundPicture {
                        id: headerPicture
                        objectName: "headerPicture"
                        anchors.fill: parent
                        opacity: 0.5
                        source: formState.pickedImage !== "" ? formState.pickedImage : formState.profilePictureUrl
                    }
                    Image {
                        anchors.centerIn: parent
                        height: 70
                        width: 70
                        source: "qrc:/assets/images/ic_camera.png"
                        fillMode: Image.PreserveAspectFit
                    }
                    MouseArea {
                        objectName: "pictureButton"
                        anchors.fill: parent
                        enabled: !formState.isLoading
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pictureSheet.open()
                    }
                }
            }

            // The form.
            Column {
                id: fields
                objectName: "profileForm"
                x: page.sideMargin
                width: page.formWidth
                topPadding: page.windowsLayout ? 5 : 10
                bottomPadding: page.windowsLayout ? 5 : 10
                spacing: 12
                enabled: !formState.isLoading

                ProfileFormField {
                    objectName: "nameField"
                    width: parent.width
                    label: "Name"
                    iconSource: "qrc:/assets/images/ic_profile_user.png"
                    text: formState.name
                    onEdited: function(value) { formState.name = value }
                }
                ProfileFormField {
                    objectName: "contactField"
                    width: parent.width
                    label: "Contact No"
                    iconSource: "qrc:/assets/images/ic_profile_contact.png"
                    text: formState.contact
                    onEdited: function(value) { formState.contact = value }
                }

                // The class picker, in the look of the registration's pickers.
                AccountPicker {
                    id: classPicker
                    objectName: "classPicker"
                    width: parent.width
                    label: "Select Class/Level"
                    model: formState.classLevels
                    // The stored class until another is picked.
                    currentIndex: formState.shownClassIndex
                    onChosen: function(index) { formState.pickClass(index) }
                }

                Rectangle { width: parent.width; height: 1; color: "#33000000" }

                Text {
                    width: parent.width
                    text: "Select your Subjects below"
                    textFormat: Text.PlainText
                    color: "black"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 15
                }

                Rectangle {
                    id: chipBox
                    objectName: "chipBox"
                    width: parent.width
                    height: Math.max(120, page.height / 4)
                    color: "white"
                    border.color: "grey"
                    border.width: 1
                    radius: 6

                    Flickable {
                        id: chipScroll
                        anchors.fill: parent
                        anchors.margins: 6
                        contentWidth: width
                        contentHeight: chipFlow.height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                        Flow {
                            id: chipFlow
                            width: chipScroll.width - 14
                            spacing: 6
                            Repeater {
                                model: formState.chips
                                delegate: Rectangle {
                                    id: chip
                                    required property var modelData
                                    readonly property bool marked: formState.chosenSubjects.indexOf(modelData.entry) >= 0
                                    objectName: "chip_" + modelData.id
                                    width: Math.min(chipText.implicitWidth + 24, chipFlow.width)
                                    height: chipText.implicitHeight + 12
                                    radius: 16
                                    color: "white"
                                    border.width: 2
                                    border.color: marked ? "#D32F2F" : "#6B6B6B"
                                    Text {
                                        id: chipText
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, chipFlow.width - 24)
                                        text: chip.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: AppTheme.fontFamily
                                        font.pixelSize: 14
                                        color: chip.marked ? "#D32F2F" : "#5A5A5A"
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: formState.tapChip(chip.modelData.entry)
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "subjectsError"
                        anchors.centerIn: parent
                        width: parent.width - 24
                        visible: formState.subjectsError !== ""
                        text: formState.subjectsError
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: "#B71C1C"
                    }
                }

                Column {
                    width: parent.width
                    spacing: 2
                    Repeater {
                        model: formState.chosenSubjects
                        delegate: Text {
                            required property string modelData
                            required property int index
                            objectName: "chosenEntry_" + index
                            width: fields.width
                            text: modelData
                            textFormat: Text.PlainText
                            color: "black"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }

                Rectangle { width: parent.width; height: 1; color: "#33000000" }

                Item {
                    width: parent.width
                    height: 45
                    Button {
                        id: updateButton
                        objectName: "updateRecordButton"
                        anchors.centerIn: parent
                        visible: !formState.isLoading
                        height: 45
                        width: Math.min(Math.max(implicitWidth, page.width / 1.4), parent.width)
                        text: "Update Record"
                        contentItem: Text {
                            text: updateButton.text
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 14
                            font.family: AppTheme.fontFamily
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle { radius: height / 2; color: updateButton.down ? "#0B4542" : "#0F5A56" }
                        onClicked: formState.submit(page)
                    }
                    BusyIndicator {
                        objectName: "updatingIndicator"
                        anchors.centerIn: parent
                        visible: formState.isLoading
                        running: visible
                    }
                }

                Item { width: 1; height: 10 }
            }
        }
    }

    // One entry of the picture sheet: its icon and its label.
    component SheetEntry: ItemDelegate {
        id: entry
        required property var modelData
        objectName: "sheetEntry_" + modelData.source
        height: 56
        contentItem: Row {
            spacing: 16
            leftPadding: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                size: 24
                name: entry.modelData.icon
                color: "#0F5A56"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.label
                textFormat: Text.PlainText
                color: "black"
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
            }
        }
    }

    // The picture sheet: the picture library, and the camera where there is one.
    Popup {
        id: pictureSheet
        objectName: "pictureSheet"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : page.width
        x: 0
        y: parent ? parent.height - height : 0
        padding: 0
        background: Rectangle { color: "white"; radius: 12 }
        contentItem: Column {
            width: pictureSheet.width
            topPadding: 8
            bottomPadding: 8
            Repeater {
                model: formState.hasCamera
                       ? [{ label: "Photo Library", icon: "photo_library", source: 0 },
                          { label: "Camera", icon: "photo_camera", source: 1 }]
                       : [{ label: "Photo Library", icon: "photo_library", source: 0 }]
                delegate: SheetEntry {
                    width: pictureSheet.width
                    onClicked: {
                        pictureSheet.close()
                        formState.pickPicture(modelData.source, page.Window.window)
                    }
                }
            }
        }
    }

    Component.onCompleted: formState.start()
}
