#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <memory>

// The value encoding of the box: a type byte, then the body. All integers are
// unsigned little-endian; numbers are IEEE-754 binary64.
namespace BoxType {
enum : quint8 {
    Null = 0,
    Int = 1,
    Real = 2,
    Bool = 3,
    Text = 4,
    ByteList = 5,
    IntList = 6,
    RealList = 7,
    BoolList = 8,
    TextList = 9,
    List = 10,
    Map = 11,
    FirstRecord = 32, // 32 + the type id of a registered adapter
};
}

class BoxWriter
{
public:
    QByteArray &buffer() { return m_buf; }

    void writeByte(quint8 b) { m_buf.append(char(b)); }
    void writeUint32(quint32 v);
    void writeDouble(double v);
    void writeBytes(const QByteArray &bytes) { m_buf.append(bytes); }
    void writeUtf8(const QString &text); // byte count, then the bytes

    // The full value: type byte and body. Fails on a kind without an encoding.
    bool writeValue(const QVariant &value, QString *error);

private:
    QByteArray m_buf;
    int m_depth = 0;
};

class BoxReader
{
public:
    BoxReader(const char *data, qsizetype size) : m_p(data), m_end(data + size) {}

    qsizetype remaining() const { return m_end - m_p; }
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &error);

    bool readByte(quint8 &b);
    bool readUint32(quint32 &v);
    bool readDouble(double &v);
    bool readInteger(qint64 &v); // a binary64 truncated to an integer
    bool readUtf8(qsizetype byteCount, QString &text);

    // The full value: type byte and body.
    bool readValue(QVariant &value);

private:
    bool need(qsizetype n);
    bool readList(quint8 type, QVariant &value);
    const char *m_p;
    const char *m_end;
    QString m_error;
    int m_depth = 0;
};

// Encodes one record type (a registered C++ value type) as "32 + type id" and a body.
class BoxTypeAdapter
{
public:
    virtual ~BoxTypeAdapter() = default;
    virtual QMetaType metaType() const = 0;
    virtual bool write(BoxWriter &writer, const QVariant &value, QString *error) const = 0;
    // On a failure calls reader.fail() and returns false.
    virtual bool read(BoxReader &reader, QVariant &value) const = 0;
    // Tells a stored record which box and key it lives under.
    virtual void attach(QVariant &value, const QString &boxName, const QString &key) const
    {
        Q_UNUSED(value) Q_UNUSED(boxName) Q_UNUSED(key)
    }
};

namespace BoxAdapters {
// Registers the adapter under a type id of 0 to 223. Registering the same record type
// under the same id again replaces it; another type under a taken id is refused.
bool registerAdapter(int typeId, std::shared_ptr<BoxTypeAdapter> adapter, QString *error = nullptr);
const BoxTypeAdapter *forTypeId(int typeId);
// The type id registered for the value's type, or -1.
int typeIdFor(QMetaType type);
} // namespace BoxAdapters

// A QVariant as a readable text kind name, for error messages.
QString boxKindName(const QVariant &value);
