import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmere.Core
import Quillmere.Platform
import Quillmere.Widgets
import Quillmere.Accounts

// Registration: names, phone, e-mail, user name and password, the state, LGA, school
// and class pickers, the subject chips of the chosen class, and "Sign Up". The panel
// follows the connection: "loading" while it is not known, the offline notice without
// one, the form with one (what was typed and chosen stays in the state meanwhile).
Page {
    id: page
    objectName: "Register"
    title: "Sign Up"

    readonly property bool windowsLayout: Platform.isWindows
    readonly property real panelWidth: windowsLayout ? width / 2.5 : width
    // true, false, or undefined while not yet known (tests set it).
    property var online: ConnectivityProvider.isOnline
    readonly property alias form: registerState
    readonly property alias windowState: windowState

    component Divider: Rectangle { width: parent.width; height: 1; color: "#1F000000" }

    RegisterState {
        id: registerState
        // Only the screen shown moves on when its reply arrives.
        topOfStack: page.StackView.view ? page.StackView.status === StackView.Active : true
    }

    // A place list that failed while the service could not be reached is fetched
    // again when the connection comes back.
    Binding {
        target: registerState.places
        property: "online"
        value: page.online
    }

    AccountWindowState {
        id: windowState
        keepMinimumSize: true
        window: page.Window.window
    }

    background: Image {
        objectName: "registerBackground"
        source: "qrc:/assets/images/login_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    Flickable {
        id: scroller
        objectName: "registerScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        Column {
            id: content
            width: scroller.width

            Item { width: 1; height: page.height * 0.06 }

            Item {
                id: header
                width: page.panelWidth
                height: 48
                anchors.horizontalCenter: parent.horizontalCenter
                IconButton {
                    objectName: "registerBack"
                    anchors.left: parent.left
                    anchors.leftMargin: page.windowsLayout ? 0 : 8
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "arrow_back"
                    iconColor: "white"
                    iconSize: 28
                    text: "Back"
                    onClicked: Navigator.pop()
                }
                Text {
                    objectName: "registerTitle"
                    anchors.centerIn: parent
                    text: "Sign Up"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 22
                    font.bold: true
                }
            }

            Item { width: 1; height: page.height * 0.02 }

            Image {
                id: panel
                objectName: "registerPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.panelWidth
                // The height of the form in every state, so that the page keeps its
                // shape while the connection comes and goes.
                height: formColumn.implicitHeight + 48
                source: "qrc:/assets/images/login_bg_white.png"
                fillMode: Image.Stretch
                // The part of the panel in the window, in the panel's own coordinates: the
                // form is taller than the window, and what stands in for it ("loading", the
                // offline notice) sits in the middle of what can be seen of it.
                readonly property real shownTop: Math.max(0, scroller.contentY - content.y - y)
                readonly property real shownBottom: Math.max(shownTop, Math.min(height, scroller.contentY
                                                                                 + scroller.height - content.y - y))

                // The picture's dot pattern would show behind the fields and texts; a white
                // wash over it keeps the panel plain white. Offline the panel itself turns
                // dark, so that the white offline notice reads on it.
                Rectangle {
                    objectName: "panelWash"
                    anchors.fill: parent
                    color: page.online === false ? "#0F5A56" : "white"
                    opacity: page.online === false ? 1 : 0.92
                }

                Text {
                    id: loadingText
                    objectName: "registerLoading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(0, Math.min(panel.height - height,
                                            (panel.shownTop + panel.shownBottom - height) / 2))
                    visible: page.online !== true && page.online !== false
                    text: "loading"
                    textFormat: Text.PlainText
                    color: "black"
                    font.pixelSize: 16
                }

                // The offline notice, white on the panel, its back arrow in the panel's
                // top left corner and the notice in the middle of the panel's part in view.
                NoInternet3 {
                    id: offline
                    objectName: "registerOffline"
                    visible: page.online === false
                    x: 12
                    y: 12
                    width: parent.width - 24
                    height: parent.height - 24
                    shownTop: panel.shownTop - y
                    shownHeight: panel.shownBottom - panel.shownTop
                }

                Column {
                    id: formColumn
                    objectName: "registerForm"
                    visible: page.online === true
                    enabled: !registerState.isRegistering
                    x: 20
                    y: 24
                    width: parent.width - 40
                    spacing: 6

                    MyTextField {
                        objectName: "firstNameField"
                        width: parent.width
                        label: "Firstname"
                        icon: "person"
                        iconColor: "#9575CD"
                        keyboardType: Qt.ImhNoPredictiveText
                        text: registerState.firstName
                        onTextChanged: registerState.firstName = text
                    }
                    Divider { }
                    MyTextField {
                        objectName: "lastNameField"
                        width: parent.width
                        label: "Lastname"
                        icon: "person_add"
                        iconColor: "#9575CD"
                        keyboardType: Qt.ImhNoPredictiveText
                        text: registerState.lastName
                        onTextChanged: registerState.lastName = text
                    }
                    Divider { }
                    MyTextField {
                        objectName: "phoneField"
                        width: parent.width
                        label: "Phone Number"
                        icon: "phone"
                        iconColor: "#9575CD"
                        keyboardType: Qt.ImhDialableCharactersOnly
                        text: registerState.phoneNumber
                        onTextChanged: registerState.phoneNumber = text
                    }
                    Divider { }
                    MyTextField {
                        objectName: "emailField"
                        width: parent.width
                        label: "student@example.com"
                        icon: "mail"
                        iconColor: "#9575CD"
                        keyboardType: Qt.ImhEmailCharactersOnly
                        text: registerState.email
                        onTextChanged: registerState.email = text
                    }
                    Divider { }
                    MyTextField {
                        objectName: "userNameField"
                        width: parent.width
                        label: "Username"
                        icon: "account_circle"
                        iconColor: "#9575CD"
                        keyboardType: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        text: registerState.userName
                        onTextChanged: registerState.userName = text
                    }
                    Divider { }

                    // The password, with an eye of its own (not the sign-in screen's flag);
                    // its label stays above the text once typed into, as the other fields'.
                    MyTextField {
                        id: passwordField
                        objectName: "passwordField"
                        width: parent.width
                        label: "Password"
                        icon: "visibility_off"
                        iconColor: "#7E57C2"
                        Accessible.name: "Password"
                        hideText: registerState.obscurePassword
                        passwordCharacter: "•"
                        keyboardType: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                      | (registerState.obscurePassword ? Qt.ImhHiddenText : Qt.ImhNone)
                        rightPadding: eye.width + 8
                        text: registerState.password
                        onTextChanged: registerState.password = text
                        IconButton {
                            id: eye
                            objectName: "registerEyeButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            // Open eye while the text is hidden, crossed eye while it shows.
                            iconName: registerState.obscurePassword ? "visibility" : "visibility_off"
                            iconColor: "#424242"
                            iconSize: 22
                            text: registerState.obscurePassword ? "Show password" : "Hide password"
                            focusPolicy: Qt.NoFocus
                            onClicked: registerState.toggleObscurePassword()
                        }
                    }
                    Divider { }

                    AccountPicker {
                        objectName: "statePicker"
                        width: parent.width
                        label: "Select State"
                        model: registerState.places.stateList
                        currentIndex: registerState.places.selectedState
                        loading: registerState.places.statesLoading
                        error: registerState.places.stateError
                        onChosen: (index) => registerState.places.chooseState(index)
                        onRetry: registerState.places.retryStates()
                    }
                    AccountPicker {
                        objectName: "lgaPicker"
                        width: parent.width
                        label: "School LGA"
                        model: registerState.places.lgaList
                        currentIndex: registerState.places.selectedLga
                        loading: registerState.places.lgasLoading
                        error: registerState.places.lgaError
                        onChosen: (index) => registerState.places.chooseLga(index)
                        onRetry: registerState.places.retryLgas()
                    }
                    AccountPicker {
                        objectName: "schoolPicker"
                        width: parent.width
                        label: "Select School"
                        itemWidth: page.width / (page.windowsLayout ? 6 : 2)
                        model: registerState.places.schoolList
                        currentIndex: registerState.places.selectedSchool
                        loading: registerState.places.schoolsLoading
                        error: registerState.places.schoolError
                        onChosen: (index) => registerState.places.chooseSchool(index)
                        onRetry: registerState.places.retrySchools()
                    }
                    AccountPicker {
                        objectName: "classPicker"
                        width: parent.width
                        label: "Select Class/Level"
                        itemWidth: page.width / (page.windowsLayout ? 6 : 2)
                        model: registerState.classes.classLevels
                        currentIndex: registerState.classes.selectedIndex
                        error: registerState.classes.loadError
                        onChosen: (index) => registerState.classes.choose(index)
                        onRetry: registerState.classes.getLevel()
                    }

                    Item { width: 1; height: 6 }
                    Text {
                        width: parent.width
                        text: "Select your Subjects below"
                        textFormat: Text.PlainText
                        color: "black"
                        font.pixelSize: 14
                    }

                    Rectangle {
                        id: chipBox
                        objectName: "chipBox"
                        width: parent.width
                        height: page.height / 4
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: "#8A8A8A"

                        Flickable {
                            id: chipScroll
                            objectName: "chipScroll"
                            anchors.fill: parent
                            anchors.margins: 6
                            contentWidth: width
                            contentHeight: flow.height
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                            Flow {
                                id: flow
                                width: chipScroll.width - 12
                                spacing: 5
                                Repeater {
                                    model: registerState.subjects
                                    delegate: Rectangle {
                                        id: chip
                                        required property var modelData
                                        readonly property bool marked: registerState.chosenSubjects.indexOf(modelData.entry) >= 0
                                        objectName: "chip_" + modelData.id
                                        width: Math.min(chipText.implicitWidth + 24, flow.width)
                                        height: chipText.implicitHeight + 10
                                        radius: height / 2
                                        color: "white"
                                        border.width: 2
                                        border.color: marked ? "#D32F2F" : "#757575"
                                        Text {
                                            id: chipText
                                            anchors.centerIn: parent
                                            width: Math.min(implicitWidth, flow.width - 24)
                                            text: chip.modelData.name
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.pixelSize: 14
                                            color: chip.marked ? "#D32F2F" : "#616161"
                                        }
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: registerState.tapChip(chip.modelData.entry)
                                        }
                                    }
                                }
                            }
                        }

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 24
                            spacing: 8
                            visible: registerState.subjectsError !== ""
                            Text {
                                objectName: "subjectsLoadError"
                                width: parent.width
                                text: registerState.subjectsError
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                                color: "#B71C1C"
                            }
                            Button {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "Try again"
                                onClicked: registerState.getCategoryData()
                            }
                        }
                    }

                    Repeater {
                        model: registerState.chosenSubjects
                        delegate: Text {
                            required property string modelData
                            required property int index
                            objectName: "chosenEntry_" + index
                            width: formColumn.width
                            text: modelData
                            textFormat: Text.PlainText
                            color: "black"
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                        }
                    }

                    Item { width: 1; height: 6 }

                    Item {
                        width: parent.width
                        height: 45
                        Button {
                            id: signUpButton
                            objectName: "signUpButton"
                            anchors.centerIn: parent
                            visible: !registerState.isRegistering
                            height: 45
                            // At least the window width / 1.4, but never wider than the panel.
                            width: Math.min(Math.max(implicitWidth, page.width / 1.4), parent.width)
                            text: "Sign Up"
                            contentItem: Text {
                                text: signUpButton.text
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                                font.pixelSize: 14
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: "#0F5A56"
                                opacity: signUpButton.down ? 0.85 : 1
                            }
                            onClicked: registerState.signUp(page)
                        }
                        BusyIndicator {
                            objectName: "registerBusy"
                            anchors.centerIn: parent
                            visible: registerState.isRegistering
                            running: visible
                            height: 45
                            width: 45
                        }
                    }

                    Item { width: 1; height: 6 }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Text {
                            text: "Already have an account? "
                            textFormat: Text.PlainText
                            color: "#616161"
                            font.pixelSize: 14
                        }
                        Text {
                            objectName: "signInLink"
                            text: "Sign In"
                            textFormat: Text.PlainText
                            color: "#0F5A56"
                            font.bold: true
                            font.pixelSize: 14
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: Navigator.push("Login")
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 30 }
        }
    }

    // Whenever it comes into view, also back from a screen above it, the window is
    // named after it.
    StackView.onActivated: {
        if (Platform.isWindows)
            WindowSizeService.retitle(page.title)
    }

    Component.onCompleted: {
        ConnectivityProvider.startMonitoring()
        if (Platform.isWindows)
            WindowSizeService.checkWinsdow(page.title)
        registerState.start()
    }
}
