.pragma library
// The screens of this room in the screen tour (make screens). Each entry:
//   name       the picture's file name (build/screens/<layout>/<name>.png)
//   url        the screen's QML file, e.g. "qrc:/qt/qml/Quillmere/Accounts/Register.qml"
//   properties (optional) the screen's properties
//   layouts    (optional) ["windows", "phone"] by default
//   signedIn   (optional) true by default: the demo student is in the box with subjects
//   ready      (optional) function(item, tour): brings the screen into the state shown
//              (tour.find(item, objectName), tour.click(item), tour.service.setFault(...),
//              tour.layout is "windows" or "phone")
//   settle     (optional) milliseconds to wait before the picture, 600 by default
var screens = [
]
