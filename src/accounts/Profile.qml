import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// The signed-in student's profile, read only: picture, name, the "Gold" badge, the
// contact rows, the class and the chosen subjects. The edit icon opens the update; on
// the Windows layout, whose hub has no drawer, a key icon beside it opens the password
// change.
Page {
    id: page
    objectName: "Profile"
    title: "Profile"

    readonly property alias profile: profileState
    // Room for the rows and the panel on a wide window.
    readonly property real columnWidth: Math.min(width - 32, 720)

    ProfileState { id: profileState }

    background: Rectangle { color: "#EEF3F3" }

    Flickable {
        id: scroller
        objectName: "profileScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: column
            width: scroller.width

            // The band behind the app bar and the header.
            Item {
                id: band
                width: parent.width
                height: 400

                Image {
                    anchors.fill: parent
                    source: "qrc:/assets/images/dash_bg.png"
                    fillMode: Image.PreserveAspectCrop
                }
                // The rounded lower corners: the page colour outside a quarter circle.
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

                // The app bar: back, title, edit.
                Item {
                    id: appBar
                    width: parent.width
                    height: 60
                    Item {
                        id: back
                        objectName: "profileBack"
                        width: 56
                        height: 60
                        Accessible.name: "Back"
                        AppIcon { anchors.centerIn: parent; name: "arrow_back"; color: "white"; size: 30 }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Navigator.pop()
                        }
                    }
                    Text {
                        anchors.left: back.right
                        anchors.right: password.visible ? password.left : edit.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Profile"
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppTheme.displayFontFamily
                        font.pixelSize: 20
                        font.weight: Font.Medium
                    }
                    Item {
                        id: password
                        objectName: "profilePassword"
                        visible: Platform.isWindows
                        anchors.right: edit.left
                        width: 56
                        height: 60
                        Accessible.name: "Change Password"
                        AppIcon { anchors.centerIn: parent; name: "key"; color: "white"; size: 24 }
                        ToolTip.visible: passwordMouse.containsMouse
                        ToolTip.text: "Change Password"
                        MouseArea {
                            id: passwordMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Navigator.push("ChangePasswordScreen")
                        }
                    }
                    Item {
                        id: edit
                        objectName: "profileEdit"
                        anchors.right: parent.right
                        width: 56
                        height: 60
                        Accessible.name: "Edit profile"
                        Image {
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            source: "qrc:/assets/images/ic_edit.png"
                            fillMode: Image.PreserveAspectFit
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Navigator.push("ProfileUpdate")
                        }
                    }
                }

                // The header: picture, name line, badge.
                Column {
                    anchors.top: appBar.bottom
                    anchors.topMargin: 12
                    width: parent.width
                    spacing: 10

                    RoundPicture {
                        id: picture
                        objectName: "profilePicture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 130
                        height: 130
                        source: profileState.pictureUrl
                    }
                    Text {
                        objectName: "profileName"
                        width: parent.width - 40
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: profileState.nameLine
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppTheme.displayFontFamily
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    Row {
                        objectName: "profileBadge"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Image {
                            width: 30
                            height: 30
                            source: "qrc:/assets/images/ic_icons.png"
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Gold"
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }

            Item { width: 1; height: 16 }

            // The rows.
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.columnWidth
                spacing: 14
                Repeater {
                    model: [
                        { key: "email", icon: "ic_mail.png", caption: "Email" },
                        { key: "mobile", icon: "ic_mobile.png", caption: "Contact No." },
                        { key: "username", icon: "ic_location.png", caption: "Username" },
                        { key: "class", icon: "ic_location.png", caption: "Class" }
                    ]
                    delegate: Row {
                        id: row
                        required property var modelData
                        objectName: "profileRow_" + modelData.key
                        readonly property string value: modelData.key === "email" ? profileState.email
                                                      : modelData.key === "mobile" ? profileState.mobileNumber
                                                      : modelData.key === "username" ? profileState.username
                                                      : profileState.classLabel
                        width: parent.width
                        spacing: 14
                        Rectangle {
                            width: 44
                            height: 44
                            radius: 22
                            color: "white"
                            Image {
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                source: "qrc:/assets/images/" + row.modelData.icon
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Column {
                            width: row.width - 58
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                text: row.modelData.caption
                                textFormat: Text.PlainText
                                color: "#5F6B6B"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 13
                            }
                            Text {
                                objectName: "profileValue_" + row.modelData.key
                                width: parent.width
                                text: row.value
                                textFormat: Text.PlainText
                                color: "black"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 16
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 20 }

            // The subjects panel.
            Rectangle {
                id: panel
                objectName: "subjectsPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.columnWidth
                height: Math.max(page.height / 2, cards.height + 40)
                color: "white"
                radius: 20
                // Square lower corners.
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: "white" }

                Text {
                    objectName: "noSubjects"
                    anchors.centerIn: parent
                    visible: !profileState.subjectsLoaded
                    text: "No Subject Selected"
                    textFormat: Text.PlainText
                    color: "#5F6B6B"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 16
                }

                Flow {
                    id: cards
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 10
                    visible: profileState.subjectsLoaded
                    Repeater {
                        model: profileState.subjects
                        delegate: Rectangle {
                            id: card
                            required property var modelData
                            required property int index
                            objectName: "subjectCard_" + index
                            readonly property string label: modelData.subject === undefined || modelData.subject === null
                                                            ? "" : String(modelData.subject).trim()
                            width: Math.min(cardText.implicitWidth + 28, cards.width)
                            height: cardText.implicitHeight + 18
                            radius: 8
                            color: "white"
                            border.color: "#1F000000"
                            border.width: 1
                            // A faint shadow below the card.
                            Rectangle {
                                z: -1
                                x: 1
                                y: 2
                                width: parent.width
                                height: parent.height
                                radius: parent.radius
                                color: "#14000000"
                            }
                            Text {
                                id: cardText
                                objectName: "subjectCardText"
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, cards.width - 28)
                                text: card.label
                                textFormat: Text.PlainText
                                color: "black"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 14
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }
                    }
                }
            }
        }
    }

    // On the Windows layout the profile lies over the frameless hub and keeps its window;
    // back from the password change (a titled, fixed window) it takes that shape again.
    StackView.onActivated: {
        if (Platform.isWindows)
            WindowSizeService.checkWindosw()
    }

    Component.onCompleted: profileState.start()
}
