import QtQuick
import Quillmere.Widgets

// The offline page of the contests: a bar titled "No Internet" whose back arrow leaves
// it, the "no internet" picture in a 200 by 200 box and the two notices in white.
Item {
    objectName: "NoInternetContest"
    implicitWidth: 360
    implicitHeight: 640
    MyAppbar { id: bar; title: "No Internet"; width: parent.width }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 400)
        spacing: 12
        MyImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 200
            fillMode: Image.Stretch
            asset: "assets/images/no-internet.png"
        }
        MyText { width: parent.width; textAlign: Text.AlignHCenter; text: "No Internet Connection"; color: "white"; size: 20; fontWeight: Font.Bold }
        MyText {
            width: parent.width
            textAlign: Text.AlignHCenter
            text: "You are not connected to the internet. Make sure Wi-Fi is on, Airplane Mode is Off and try again."
            color: "white"
            size: 16
        }
    }
}
