#pragma once

#include <optional>

#include <QByteArray>
#include <QSize>
#include <QString>

namespace ops {

// What kind of picture an upload is, judged from its bytes alone (a name says
// nothing): the bytes are a picture when they are one whole PNG, JPEG, GIF, WebP or
// BMP file, its header naming a size of 1 to kMaxPictureSide on each side, its own
// structure ending where the bytes end, and its pixels decode. Bytes before or after
// it, a cut picture, a broken chunk or pixel data that does not decode make them no
// picture. The size is checked before anything is decoded, and the decoding takes a
// bounded amount of memory.
struct PictureKind
{
    QString extension;       // "png", "jpg", "gif", "webp", "bmp"
    QByteArray contentType;  // "image/png", ...
    QSize size;
};

constexpr int kMaxPictureSide = 8192;

std::optional<PictureKind> pictureKind(const QByteArray &bytes);

} // namespace ops
