#pragma once

class QQmlEngine;

// The network of the QML engine, through which network pictures (adverts, profile
// pictures) are fetched: each reply is bounded as a service picture is, in time and
// in size (RequestTimeout::kMaxPictureBytes), and redirects are not followed.
namespace PictureNetwork {

// Before the engine makes its first network request.
void install(QQmlEngine &engine);

} // namespace PictureNetwork
