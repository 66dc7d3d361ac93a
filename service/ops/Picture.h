#pragma once

#include <optional>

#include <QByteArray>
#include <QSize>
#include <QString>

namespace ops {

// What kind of picture an upload is, judged from its bytes alone (a name says
// nothing) and without decoding its pixels: the bytes are a picture when they are
// one whole PNG, JPEG, GIF, WebP or BMP file, its header naming a size of 1 to
// kMaxPictureSide on each side, its own structure ending where the bytes end. Bytes
// before or after it, a cut picture or a broken chunk make them no picture.
struct PictureKind
{
    QString extension;       // "png", "jpg", "gif", "webp", "bmp"
    QByteArray contentType;  // "image/png", ...
    QSize size;
};

constexpr int kMaxPictureSide = 8192;

std::optional<PictureKind> pictureKind(const QByteArray &bytes);

} // namespace ops
