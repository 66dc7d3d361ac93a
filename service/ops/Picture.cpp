#include "Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <climits>
#include <cstring>
#include <span>
#include <vector>

#include <zlib.h>

namespace ops {

namespace {
// Reads of fixed-size numbers at a position; callers check the length first.
quint32 be32(const uchar *p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 be16(const uchar *p) { return quint32(p[0]) << 8 | p[1]; }
quint32 le32(const uchar *p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }
quint32 le16(const uchar *p) { return quint32(p[1]) << 8 | p[0]; }
quint32 le24(const uchar *p) { return quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }

// Chunks of length, type, data and CRC from the signature to IEND, which ends the bytes;
// IHDR first, at least one IDAT.
std::optional<QSize> pngSize(const uchar *p, qsizetype n)
{
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 8 || memcmp(p, signature, 8) != 0)
        return std::nullopt;
    QSize size;
    bool data = false;
    for (qsizetype pos = 8; pos + 12 <= n;) {
        const qint64 length = be32(p + pos);
        if (length > n - pos - 12)
            return std::nullopt;
        const uchar *type = p + pos + 4;
        if (be32(type + 4 + length) != quint32(crc32(0, type, uInt(4 + length))))
            return std::nullopt;
        const bool first = pos == 8, header = memcmp(type, "IHDR", 4) == 0;
        if (first != header || (header && length != 13))
            return std::nullopt;
        if (header)
            size = QSize(int(qMin<quint32>(be32(type + 4), INT_MAX)), int(qMin<quint32>(be32(type + 8), INT_MAX)));
        data = data || memcmp(type, "IDAT", 4) == 0;
        pos += 12 + length;
        if (memcmp(type, "IEND", 4) == 0)
            return pos == n && data ? std::optional<QSize>(size) : std::nullopt;
    }
    return std::nullopt;
}

// The bytes of pixel data a PNG's IDAT chunks inflate to, each row led by its filter
// type, pass by pass when interlaced; 0 for a header no decoder takes.
struct PngLayout
{
    quint32 width = 0, height = 0;
    int bitsPerPixel = 0;
    bool interlaced = false;
    bool palette = false;

    static std::optional<PngLayout> of(const uchar *ihdr)
    {
        PngLayout l;
        l.width = be32(ihdr);
        l.height = be32(ihdr + 4);
        const int depth = ihdr[8], colour = ihdr[9];
        const bool depthFits = [&] {
            switch (colour) {
            case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
            case 2:
            case 4:
            case 6: return depth == 8 || depth == 16;
            default: return false;
            }
        }();
        if (!depthFits || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1)
            return std::nullopt;
        static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        l.bitsPerPixel = channels[colour] * depth;
        l.interlaced = ihdr[12] == 1;
        l.palette = colour == 3;
        return l;
    }
    // The passes: the rows of each and the bytes of each row, its filter type included.
    std::vector<std::pair<quint32, qint64>> passes() const
    {
        struct Step { quint32 x0, y0, dx, dy; };
        static const Step adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        static const Step whole[] = {{0, 0, 1, 1}};
        std::vector<std::pair<quint32, qint64>> out;
        for (const Step &s : interlaced ? std::span<const Step>(adam7) : std::span<const Step>(whole)) {
            const quint32 columns = width > s.x0 ? (width - s.x0 + s.dx - 1) / s.dx : 0;
            const quint32 rows = height > s.y0 ? (height - s.y0 + s.dy - 1) / s.dy : 0;
            if (columns > 0 && rows > 0)
                out.emplace_back(rows, 1 + (qint64(columns) * bitsPerPixel + 7) / 8);
        }
        return out;
    }
};

// Whether the IDAT chunks of a PNG whose chunks are whole inflate to exactly the pixel
// data its header asks for, every row with a known filter type. The data is inflated a
// piece at a time and let go: the memory this takes does not grow with the picture.
bool pngPixelsDecode(const uchar *p, qsizetype n)
{
    std::optional<PngLayout> layout;
    bool palette = false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    struct End { z_stream *z; ~End() { inflateEnd(z); } } end{&z};
    std::vector<std::pair<quint32, qint64>> passes;
    size_t pass = 0;
    quint32 rowsLeft = 0;
    qint64 nextFilter = 0; // where the next row's filter type is, in the inflated data
    qint64 inflated = 0;
    bool ended = false, started = false, idatDone = false;
    static thread_local std::vector<uchar> out(64 * 1024);
    for (qsizetype pos = 8; pos + 12 <= n;) {
        const qint64 length = be32(p + pos);
        const uchar *type = p + pos + 4, *data = type + 4;
        pos += 12 + length;
        if (memcmp(type, "IHDR", 4) == 0) {
            layout = PngLayout::of(data);
            if (!layout)
                return false;
            passes = layout->passes();
            rowsLeft = passes.empty() ? 0 : passes[0].first;
            continue;
        }
        if (memcmp(type, "PLTE", 4) == 0)
            palette = true;
        if (memcmp(type, "IDAT", 4) != 0) {
            idatDone = idatDone || started;
            continue;
        }
        // IDAT chunks follow each other; what follows the end of the data is not read.
        if (!layout || idatDone || (layout->palette && !palette))
            return false;
        started = true;
        if (ended)
            continue;
        z.next_in = const_cast<Bytef *>(data);
        z.avail_in = uInt(length);
        while (z.avail_in > 0 && !ended) {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            const int status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END)
                return false;
            ended = status == Z_STREAM_END;
            const qint64 produced = qint64(out.size() - z.avail_out);
            // Each row starts with its filter type, 0 to 4.
            while (nextFilter < inflated + produced) {
                if (pass >= passes.size() || out[size_t(nextFilter - inflated)] > 4)
                    return false;
                nextFilter += passes[pass].second;
                if (--rowsLeft == 0 && ++pass < passes.size())
                    rowsLeft = passes[pass].first;
            }
            inflated += produced;
        }
    }
    return ended && pass == passes.size() && inflated == nextFilter;
}

// Segments from SOI to EOI, which ends the bytes, the entropy-coded data after each
// SOS included; the size comes from the frame header (SOF0 to SOF15 but DHT, JPG, DAC).
std::optional<QSize> jpegSize(const uchar *p, qsizetype n)
{
    if (n < 4 || p[0] != 0xff || p[1] != 0xd8)
        return std::nullopt;
    QSize size;
    qsizetype pos = 2;
    while (pos < n) {
        if (p[pos] != 0xff)
            return std::nullopt;
        while (pos < n && p[pos] == 0xff)
            ++pos; // fill bytes
        if (pos >= n)
            return std::nullopt;
        const uchar marker = p[pos++];
        if (marker == 0xd9)
            return pos == n && size.isValid() ? std::optional<QSize>(size) : std::nullopt;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // stand-alone markers
        if (marker == 0x00 || marker == 0xd8 || pos + 2 > n)
            return std::nullopt;
        const qsizetype length = be16(p + pos);
        if (length < 2 || length > n - pos)
            return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 8)
                return std::nullopt;
            size = QSize(int(be16(p + pos + 5)), int(be16(p + pos + 3)));
        }
        pos += length;
        if (marker == 0xda) {
            // Entropy-coded data runs to the next marker that is not a stuffed byte or a
            // restart.
            while (pos + 1 < n && !(p[pos] == 0xff && p[pos + 1] != 0x00 && (p[pos + 1] < 0xd0 || p[pos + 1] > 0xd7)))
                ++pos;
            if (pos + 1 >= n)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Header, logical screen, colour tables, extension and image blocks up to the trailer,
// which ends the bytes; at least one image.
std::optional<QSize> gifSize(const uchar *p, qsizetype n)
{
    if (n < 13 || (memcmp(p, "GIF87a", 6) != 0 && memcmp(p, "GIF89a", 6) != 0))
        return std::nullopt;
    const QSize size(int(le16(p + 6)), int(le16(p + 8)));
    const auto colourTable = [](uchar flags) -> qsizetype { return (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0; };
    qsizetype pos = 13 + colourTable(p[10]);
    // Sub-blocks of a size byte and data, up to an empty one.
    const auto subBlocks = [&] {
        while (pos < n && p[pos] != 0)
            pos += 1 + p[pos];
        ++pos;
        return pos <= n;
    };
    bool image = false;
    while (pos < n) {
        const uchar block = p[pos++];
        if (block == 0x3b)
            return pos == n && image ? std::optional<QSize>(size) : std::nullopt;
        if (block == 0x21) {
            if (++pos > n || !subBlocks())
                return std::nullopt;
        } else if (block == 0x2c) {
            if (pos + 9 > n)
                return std::nullopt;
            pos += 9 + colourTable(p[pos + 8]);
            if (++pos > n || !subBlocks()) // the LZW code size, then the data
                return std::nullopt;
            image = true;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A RIFF file of the WebP form whose length is the bytes' length; the size from its
// first chunk (VP8, VP8L or VP8X).
std::optional<QSize> webpSize(const uchar *p, qsizetype n)
{
    if (n < 30 || memcmp(p, "RIFF", 4) != 0 || memcmp(p + 8, "WEBP", 4) != 0 || qint64(le32(p + 4)) + 8 != n)
        return std::nullopt;
    const uchar *chunk = p + 12, *data = p + 20;
    if (qint64(le32(chunk + 4)) > n - 20)
        return std::nullopt;
    if (memcmp(chunk, "VP8X", 4) == 0)
        return QSize(int(le24(data + 4)) + 1, int(le24(data + 7)) + 1);
    if (memcmp(chunk, "VP8L", 4) == 0 && data[0] == 0x2f) {
        const quint32 bits = le32(data + 1);
        return QSize(int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1);
    }
    if (memcmp(chunk, "VP8 ", 4) == 0 && data[3] == 0x9d && data[4] == 0x01 && data[5] == 0x2a)
        return QSize(int(le16(data + 6) & 0x3fff), int(le16(data + 8) & 0x3fff));
    return std::nullopt;
}

// A BMP file whose header gives the bytes' length and puts its pixels inside them.
std::optional<QSize> bmpSize(const uchar *p, qsizetype n)
{
    if (n < 26 || p[0] != 'B' || p[1] != 'M' || qint64(le32(p + 2)) != n || qint64(le32(p + 10)) >= n)
        return std::nullopt;
    const quint32 info = le32(p + 14);
    if (info == 12)
        return QSize(int(le16(p + 18)), int(le16(p + 20)));
    if (info < 40 || n < 14 + 40)
        return std::nullopt;
    const qint32 height = qint32(le32(p + 22)); // negative: drawn from the top
    return QSize(int(qint32(le32(p + 18))), height == INT_MIN ? 0 : qAbs(height));
}
// Whether a picture whose structure and size are right decodes, within a bound of
// memory: a PNG's pixel data is inflated a piece at a time (PngLayout); a JPEG is
// decoded at an eighth of its size; the others, whose size is within kMaxPictureSide,
// are decoded whole. A kind this build has no decoder for does not decode.
bool decodes(const QByteArray &bytes, const char *extension, QSize size)
{
    if (qstrcmp(extension, "png") == 0)
        return pngPixelsDecode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, extension);
    reader.setDecideFormatFromContent(false);
    // A decoder that scales while it decodes allocates only the scaled picture: an
    // eighth of the size bounds that.
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(QSize((size.width() + 7) / 8, (size.height() + 7) / 8));
        return !reader.read().isNull();
    }
    // One that does not (WebP, GIF, BMP) allocates the whole picture, four bytes a
    // pixel, which for a side of kMaxPictureSide passes the readers' default bound of
    // 128 MB: the bound is raised to what this picture needs, its size checked already,
    // for this read alone (the service reads one picture at a time). The peak is that
    // picture and what the decoder keeps beside it (for WebP a plane of alpha, or for a
    // lossless one at most the picture again).
    const qint64 needed = qint64(size.width()) * size.height() * 4;
    const int limit = QImageReader::allocationLimit(); // 0: none
    const int raised = limit == 0 ? 0 : qMax(limit, int((needed + (1 << 20) - 1) >> 20) + 1);
    QImageReader::setAllocationLimit(raised);
    const bool read = !reader.read().isNull();
    QImageReader::setAllocationLimit(limit);
    return read;
}
} // namespace

std::optional<PictureKind> pictureKind(const QByteArray &bytes)
{
    struct Kind
    {
        const char *extension;
        const char *contentType;
        std::optional<QSize> (*size)(const uchar *, qsizetype);
    };
    static const Kind kinds[] = {{"png", "image/png", pngSize},    {"jpg", "image/jpeg", jpegSize},
                                 {"gif", "image/gif", gifSize},    {"webp", "image/webp", webpSize},
                                 {"bmp", "image/bmp", bmpSize}};
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    for (const Kind &kind : kinds) {
        const std::optional<QSize> size = kind.size(p, bytes.size());
        if (!size)
            continue;
        if (size->width() < 1 || size->height() < 1 || size->width() > kMaxPictureSide
            || size->height() > kMaxPictureSide)
            return std::nullopt;
        if (!decodes(bytes, kind.extension, *size))
            return std::nullopt;
        return PictureKind{QString::fromLatin1(kind.extension), kind.contentType, *size};
    }
    return std::nullopt;
}

} // namespace ops
