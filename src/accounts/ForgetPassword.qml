import QtQuick
import QtQuick.Controls

// Entry screen of the password reset request.
Page {
    objectName: "ForgetPassword"
    title: "Forget Password"
    Label {
        anchors.centerIn: parent
        text: "Forget Password"
    }
}
