import QtQuick
import Quillmere.Widgets

// A network picture: height, width, url (http or https only). While it loads or when
// it fails, nothing is drawn.
//   MyNetImage { height: 120; width: 120; url: profile.image }
Image {
    property string url
    source: /^https?:\/\//i.test(url) ? url : ""
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    cache: true
}
