import QtQuick
import Quillmere.Widgets

// An asset picture: asset ("assets/images/x.png"), height and width. A picture that is
// not among the assets shows nothing.
//   MyImage { height: 40; width: 40; asset: "assets/images/close.png" }
Image {
    property string asset
    source: WidgetsSupport.assetUrl(asset)
    fillMode: Image.PreserveAspectFit
    asynchronous: false
}
