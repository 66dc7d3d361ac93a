import QtQuick

// A network picture: height, width, url (http or https only). While it loads or when
// it fails, nothing is drawn.
//   MyNetImage { height: 120; width: 120; url: profile.image }
Image {
    property string url
    source: /^https?:\/\//i.test(url) ? url : ""
    fillMode: Image.PreserveAspectFit
    // Decoded at the size it is drawn: a large picture of the service is not kept whole.
    sourceSize.width: width
    sourceSize.height: height
    asynchronous: true
    cache: true
}
