/*
 * Encodes QVariants into the box's tagged binary form and decodes them back. Every value starts
 * with a one-byte BoxType tag. Integers and reals are 8-byte little-endian doubles; texts are a
 * 4-byte little-endian byte length plus UTF-8; lists and maps are a 4-byte count followed by their
 * elements. Any other type needs a registered adapter, which writes the body after the tag
 * FirstRecord plus its type id. Writer and reader both stop nesting at maxDepth; the writer rolls
 * its buffer back on failure, while the reader keeps its first error, after which every later read
 * fails.
 */
#include "BoxCodec.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr int maxDepth = 256; // nesting of lists and maps

// Two indexes that registerAdapter keeps in step: type id to adapter for reading, and meta type id
// to type id for writing.
struct Registered
{
    QHash<int, std::shared_ptr<BoxTypeAdapter>> byId;
    QHash<int, int> idByMetaType;
};

Registered &registry()
{
    static Registered r;
    return r;
}

enum class Kind { Null, Int, Real, Bool, Text, Other };

// Only these scalar kinds get the compact tags. Containers and custom types are all Other and are
// handled after the depth check.
Kind kindOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Kind::Null;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Kind::Int;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    case QMetaType::QString:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

double integerAsDouble(const QVariant &v)
{
    // Unsigned 64-bit values convert as unsigned so large ones keep their magnitude. Integers
    // above 2^53 lose precision as doubles: 9007199254740993 is stored as 9007199254740992.
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong)
        return double(v.toULongLong());
    return double(v.toLongLong());
}

// The value made of the type, empty, to be filled where it lies: a decoded text or
// list is not copied into the variant afterwards.
template <typename T>
T &emplaceIn(QVariant &value)
{
    // The assignment makes the variant own a default T, and data() then points at that stored
    // object, so the caller fills it in place.
    value = QVariant(T());
    return *static_cast<T *>(value.data());
}

QVariant integerVariant(qint64 v)
{
    // Values within 32 bits come back as int and others as qlonglong: 3000000000 reads back as a
    // qlonglong.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return QVariant(int(v));
    return QVariant(qlonglong(v));
}
} // namespace

QString boxKindName(const QVariant &value)
{
    // typeName is null for an invalid variant, which is reported as "null".
    const char *name = value.typeName();
    return name ? QString::fromLatin1(name) : QStringLiteral("null");
}

// ---------------------------------------------------------------- writer

void BoxWriter::writeUint32(quint32 v)
{
    // Least significant byte first: 258 becomes 02 01 00 00.
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    m_buf.append(b, 4);
}

void BoxWriter::writeDouble(double v)
{
    quint64 bits;
    // memcpy takes the double's bit pattern without breaking aliasing rules. The loop then emits
    // it little-endian whatever the host's byte order, matching qFromLittleEndian in readDouble.
    std::memcpy(&bits, &v, 8);
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = char((bits >> (8 * i)) & 0xff);
    m_buf.append(b, 8);
}

void BoxWriter::writeUtf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" writes 2.
    writeUint32(quint32(bytes.size()));
    m_buf.append(bytes);
}

bool BoxWriter::writeValue(const QVariant &value, QString *error)
{
    const auto unknown = [&] {
        if (error)
            *error = QStringLiteral("Cannot write, unknown type: %1. Did you forget to register an adapter?")
                         .arg(boxKindName(value));
        return false;
    };
    // Scalars never recurse, so they are written before the depth check.
    switch (kindOf(value)) {
    case Kind::Null:
        writeByte(BoxType::Null);
        return true;
    case Kind::Bool:
        writeByte(BoxType::Bool);
        writeByte(value.toBool() ? 1 : 0);
        return true;
    case Kind::Int:
        writeByte(BoxType::Int);
        // Integers are stored as doubles too, but the Int tag makes reading give back an integer
        // variant.
        writeDouble(integerAsDouble(value));
        return true;
    case Kind::Real:
        writeByte(BoxType::Real);
        writeDouble(value.toDouble());
        return true;
    case Kind::Text:
        writeByte(BoxType::Text);
        writeUtf8(value.toString());
        return true;
    case Kind::Other:
        break;
    }

    // Depth counts the containers and records currently being written, bounding recursion on very
    // deep data.
    if (m_depth >= maxDepth) {
        if (error)
            *error = QStringLiteral("Cannot write, the value is nested too deeply.");
        return false;
    }
    // The guard's destructor decrements on every return path, including the early failures below.
    struct Depth
    {
        int &d;
        explicit Depth(int &depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(m_depth);

    switch (value.typeId()) {
    // Raw bytes follow their count unchanged.
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        writeByte(BoxType::ByteList);
        writeUint32(quint32(bytes.size()));
        m_buf.append(bytes);
        return true;
    }
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        writeByte(BoxType::TextList);
        writeUint32(quint32(list.size()));
        for (const QString &s : list)
            writeUtf8(s);
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        // A list of one plain kind gets the compact encoding of that kind.
        Kind common = list.isEmpty() ? Kind::Other : kindOf(list.first());
        for (const QVariant &e : list) {
            if (kindOf(e) != common) {
                common = Kind::Other;
                break;
            }
        }
        switch (common) {
        case Kind::Int:
            writeByte(BoxType::IntList);
            writeUint32(quint32(list.size()));
            for (const QVariant &e : list)
                writeDouble(integerAsDouble(e));
            return true;
        case Kind::Real:
            writeByte(BoxType::RealList);
            writeUint32(quint32(list.size()));
            for (const QVariant &e : list)
                writeDouble(e.toDouble());
            return true;
        case Kind::Bool:
            writeByte(BoxType::BoolList);
            writeUint32(quint32(list.size()));
            for (const QVariant &e : list)
                writeByte(e.toBool() ? 1 : 0);
            return true;
        case Kind::Text:
            writeByte(BoxType::TextList);
            writeUint32(quint32(list.size()));
            for (const QVariant &e : list)
                writeUtf8(e.toString());
            return true;
        case Kind::Null:
        case Kind::Other:
            break;
        }
        // The buffer length is remembered so a failing element removes the partial list, leaving
        // the buffer exactly as it was before this call.
        const qsizetype start = m_buf.size();
        writeByte(BoxType::List);
        writeUint32(quint32(list.size()));
        for (const QVariant &e : list) {
            if (!writeValue(e, error)) {
                m_buf.truncate(start);
                return false;
            }
        }
        return true;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const qsizetype start = m_buf.size();
        writeByte(BoxType::Map);
        // One generic lambda serves both QVariantMap and QVariantHash. Each key goes out as a
        // tagged Text value, so the reader can decode it with readValue.
        const auto writeEntries = [&](const auto &map) {
            writeUint32(quint32(map.size()));
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                writeByte(BoxType::Text);
                writeUtf8(it.key());
                if (!writeValue(it.value(), error))
                    return false;
            }
            return true;
        };
        // Either kind is read back as a QVariantMap; a hash's entries are written in its own
        // iteration order.
        const bool ok = value.typeId() == QMetaType::QVariantMap ? writeEntries(value.toMap())
                                                                 : writeEntries(value.toHash());
        if (!ok)
            m_buf.truncate(start);
        return ok;
    }
    default:
        break;
    }

    // Anything else needs a registered adapter, and its type id plus FirstRecord forms the tag
    // byte.
    const int typeId = BoxAdapters::typeIdFor(value.metaType());
    if (typeId < 0)
        return unknown();
    const qsizetype start = m_buf.size();
    writeByte(quint8(BoxType::FirstRecord + typeId));
    if (!BoxAdapters::forTypeId(typeId)->write(*this, value, error)) {
        m_buf.truncate(start);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- reader

void BoxReader::fail(const QString &error)
{
    // Only the first failure is kept, so the message names the original cause rather than a
    // knock-on error.
    if (m_error.isEmpty())
        m_error = error;
}

bool BoxReader::need(qsizetype n)
{
    if (failed())
        return false;
    // A negative size is refused as well as one larger than what is left.
    if (n < 0 || remaining() < n) {
        fail(QStringLiteral("Not enough bytes available."));
        return false;
    }
    return true;
}

bool BoxReader::readByte(quint8 &b)
{
    if (!need(1))
        return false;
    b = quint8(*m_p++);
    return true;
}

bool BoxReader::readUint32(quint32 &v)
{
    if (!need(4))
        return false;
    const auto *u = reinterpret_cast<const unsigned char *>(m_p);
    v = quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
    m_p += 4;
    return true;
}

bool BoxReader::readDouble(double &v)
{
    if (!need(8))
        return false;
    v = qFromLittleEndian<double>(m_p);
    m_p += 8;
    return true;
}

bool BoxReader::readInteger(qint64 &v)
{
    double d;
    if (!readDouble(d))
        return false;
    const double t = std::trunc(d);
    // Outside this range (or not a number) there is no integer to give back.
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) {
        fail(QStringLiteral("Invalid integer value."));
        return false;
    }
    v = qint64(t);
    return true;
}

bool BoxReader::readUtf8(qsizetype byteCount, QString &text)
{
    if (!need(byteCount))
        return false;
    // Pure ASCII is taken with fromLatin1, which maps those bytes one to one, without running the
    // decoder.
    bool ascii = true;
    for (qsizetype i = 0; i < byteCount && ascii; ++i)
        ascii = quint8(m_p[i]) < 0x80;
    if (ascii) {
        text = QString::fromLatin1(m_p, byteCount);
        m_p += byteCount;
        return true;
    }
    // ConvertInitialBom keeps a leading byte-order mark as a character instead of dropping it. The
    // stateless decoder carries nothing between calls.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = decoder.decode(QByteArrayView(m_p, byteCount));
    if (decoder.hasError()) {
        fail(QStringLiteral("Invalid UTF-8 text."));
        return false;
    }
    // The pointer advances only on success; on a decoding error it stays at the start of the text.
    m_p += byteCount;
    return true;
}

bool BoxReader::readList(quint8 type, QVariant &value)
{
    quint32 count;
    if (!readUint32(count))
        return false;
    // Every element takes at least this many bytes: a count beyond the rest is damage.
    const qsizetype minSize = type == BoxType::IntList || type == BoxType::RealList ? 8
        : type == BoxType::TextList                                                 ? 4
        : type == BoxType::Map                                                      ? 2
                                                                                    : 1;
    // Division avoids overflowing count times minSize. For example, an IntList count of 1000 with
    // 100 bytes left fails here because 100 / 8 = 12. This runs before reserve, so a damaged count
    // cannot force a huge allocation.
    if (qsizetype(count) > remaining() / minSize) {
        fail(QStringLiteral("Not enough bytes available."));
        return false;
    }
    switch (type) {
    case BoxType::ByteList:
        // For ByteList, count is a byte count, already proven available by the check above with a
        // minimum size of 1.
        value = QByteArray(m_p, count);
        m_p += count;
        return true;
    case BoxType::IntList: {
        QVariantList &list = emplaceIn<QVariantList>(value);
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            qint64 v;
            if (!readInteger(v))
                return false;
            // Made in place, with no variant in between.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                list.emplaceBack(int(v));
            else
                list.emplaceBack(qlonglong(v));
        }
        return true;
    }
    case BoxType::RealList: {
        QVariantList &list = emplaceIn<QVariantList>(value);
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            double v;
            if (!readDouble(v))
                return false;
            list.append(v);
        }
        return true;
    }
    case BoxType::BoolList: {
        QVariantList &list = emplaceIn<QVariantList>(value);
        list.reserve(count);
        // No per-element bounds checks are needed: count bytes were proven available above.
        for (quint32 i = 0; i < count; ++i)
            list.append(bool(m_p[i] != 0));
        m_p += count;
        return true;
    }
    case BoxType::TextList: {
        QStringList &list = emplaceIn<QStringList>(value);
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            quint32 n;
            QString s;
            if (!readUint32(n) || !readUtf8(n, s))
                return false;
            list.append(std::move(s));
        }
        return true;
    }
    case BoxType::List: {
        QVariantList &list = emplaceIn<QVariantList>(value);
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            // Elements are decoded straight into new slots. A failure returns false and leaves a
            // partly filled list in value.
            if (!readValue(list.emplaceBack()))
                return false;
        }
        return true;
    }
    case BoxType::Map: {
        QVariantMap map;
        for (quint32 i = 0; i < count; ++i) {
            QVariant k, v;
            if (!readValue(k) || !readValue(v))
                return false;
            // Keys go through toString; a repeated key keeps its last value.
            map.insert(k.toString(), v);
        }
        value = map;
        return true;
    }
    default:
        return false;
    }
}

bool BoxReader::readValue(QVariant &value)
{
    quint8 type;
    if (!readByte(type))
        return false;
    switch (type) {
    case BoxType::Null:
        value = QVariant();
        return true;
    case BoxType::Int: {
        qint64 v;
        if (!readInteger(v))
            return false;
        value = integerVariant(v);
        return true;
    }
    case BoxType::Real: {
        double v;
        if (!readDouble(v))
            return false;
        value = v;
        return true;
    }
    case BoxType::Bool: {
        quint8 b;
        if (!readByte(b))
            return false;
        value = b != 0;
        return true;
    }
    case BoxType::Text: {
        quint32 n;
        // The text is decoded straight into the QString the variant now holds.
        return readUint32(n) && readUtf8(n, emplaceIn<QString>(value));
    }
    default:
        break;
    }

    // Only containers and records reach this point, so only they count toward the depth limit.
    if (m_depth >= maxDepth) {
        fail(QStringLiteral("The value is nested too deeply."));
        return false;
    }
    ++m_depth;
    bool ok;
    // The list and map tags form one range, from ByteList to Map.
    if (type >= BoxType::ByteList && type <= BoxType::Map) {
        ok = readList(type, value);
    } else if (const BoxTypeAdapter *adapter =
                   type >= BoxType::FirstRecord ? BoxAdapters::forTypeId(type - BoxType::FirstRecord) : nullptr) {
        ok = adapter->read(*this, value);
    } else {
        fail(QStringLiteral("Cannot read, unknown typeId: %1. Did you forget to register an adapter?").arg(type));
        ok = false;
    }
    --m_depth;
    // An adapter may record a failure through fail yet still return true; checking failed()
    // catches that case.
    return ok && !failed();
}

// ---------------------------------------------------------------- adapters

bool BoxAdapters::registerAdapter(int typeId, std::shared_ptr<BoxTypeAdapter> adapter, QString *error)
{
    // A type id must still fit in one tag byte after adding FirstRecord.
    if (!adapter || typeId < 0 || typeId > 255 - BoxType::FirstRecord) {
        if (error)
            *error = QStringLiteral("TypeId %1 not allowed. Type ids must be between 0 and 223.").arg(typeId);
        return false;
    }
    Registered &r = registry();
    const int metaId = adapter->metaType().id();
    // A different meta type on this id is refused. The same meta type may register again, which
    // replaces its adapter.
    if (auto it = r.byId.constFind(typeId); it != r.byId.cend() && (*it)->metaType().id() != metaId) {
        if (error)
            *error = QStringLiteral("There is already a TypeAdapter for typeId %1.").arg(typeId);
        return false;
    }
    // A meta type moved to a new id drops its old id, keeping one id per meta type.
    if (int other = r.idByMetaType.value(metaId, -1); other >= 0 && other != typeId)
        r.byId.remove(other);
    r.byId.emplace(typeId, std::move(adapter));
    r.idByMetaType.insert(metaId, typeId);
    return true;
}

const BoxTypeAdapter *BoxAdapters::forTypeId(int typeId)
{
    auto it = registry().byId.constFind(typeId);
    return it == registry().byId.cend() ? nullptr : it->get();
}

int BoxAdapters::typeIdFor(QMetaType type)
{
    // Gives -1 for a type without an adapter, which the writer reports as unknown.
    return registry().idByMetaType.value(type.id(), -1);
}
