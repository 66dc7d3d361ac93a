/*
 * Converts the two record types to and from the box's field encoding. Each write emits a field
 * count, then index and value pairs, through BoxWriter. Each read walks those pairs with
 * readFields and routes each index to a converter that checks the stored kind and reports a
 * mismatch through the reader's fail. Unknown indices are skipped, so a body with extra fields
 * still reads, and fields missing from the body stay unset apart from the defaults each read fills
 * in.
 */
#include "BoxRecords.h"

#include <QStringList>

namespace {
// An empty optional becomes an invalid QVariant, which the readers treat as an absent field.
QVariant optionalVariant(const std::optional<QString> &v)
{
    return v ? QVariant(*v) : QVariant();
}

// A stored field that must be an integer, a text or a list; null means absent.
bool toInteger(BoxReader &r, const QVariant &v, std::optional<qint64> &out)
{
    if (!v.isValid())
        return true;
    // Both integer widths are accepted and widened to qint64.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        out = v.toLongLong();
        return true;
    }
    r.fail(QStringLiteral("Cannot read the record: a field has the wrong kind (%1).").arg(boxKindName(v)));
    return false;
}

bool toText(BoxReader &r, const QVariant &v, std::optional<QString> &out)
{
    if (!v.isValid())
        return true;
    // Only the string kind is accepted; a stored number is not turned into text.
    if (v.typeId() == QMetaType::QString) {
        out = v.toString();
        return true;
    }
    r.fail(QStringLiteral("Cannot read the record: a field has the wrong kind (%1).").arg(boxKindName(v)));
    return false;
}

bool toList(BoxReader &r, const QVariant &v, std::optional<QVariantList> &out)
{
    if (!v.isValid())
        return true;
    switch (v.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        out = v.toList();
        return true;
    // A byte array is also accepted as a list, with one int per byte: bytes 1 and 255 give [1,
    // 255].
    case QMetaType::QByteArray: {
        QVariantList list;
        const QByteArray bytes = v.toByteArray();
        for (char c : bytes)
            list.append(int(quint8(c)));
        out = list;
        return true;
    }
    default:
        r.fail(QStringLiteral("Cannot read the record: a field has the wrong kind (%1).").arg(boxKindName(v)));
        return false;
    }
}

// The record body: a field count, then (index, value) pairs in any order.
template<typename F>
bool readFields(BoxReader &r, F &&field)
{
    // The count is one byte, so a body holds at most 255 pairs; the loop stops at the first byte
    // or value that fails to read, or at a converter that rejects.
    quint8 count;
    if (!r.readByte(count))
        return false;
    for (int i = 0; i < count; ++i) {
        quint8 index;
        QVariant v;
        if (!r.readByte(index) || !r.readValue(v) || !field(index, v))
            return false;
    }
    return true;
}
} // namespace

QVariantMap SubjectModel::toJson() const
{
    return {{QStringLiteral("id"), id ? QVariant(qlonglong(*id)) : QVariant()},
            {QStringLiteral("subject"), optionalVariant(subject)},
            {QStringLiteral("score"), optionalVariant(score)}};
}

bool SubjectModelAdapter::write(BoxWriter &w, const QVariant &value, QString *error) const
{
    const auto m = value.value<SubjectModel>();
    // Three pairs follow, with indices 0 to 2 for id, subject and score.
    w.writeByte(3);
    w.writeByte(0);
    if (!w.writeValue(m.id ? QVariant(qlonglong(*m.id)) : QVariant(), error))
        return false;
    w.writeByte(1);
    w.writeValue(optionalVariant(m.subject), error);
    w.writeByte(2);
    return w.writeValue(optionalVariant(m.score), error);
}

bool SubjectModelAdapter::read(BoxReader &r, QVariant &value) const
{
    SubjectModel m;
    // A converter that rejects has already put its message in the reader before the read returns
    // false.
    const bool ok = readFields(r, [&](quint8 index, const QVariant &v) {
        switch (index) {
        case 0:
            return toInteger(r, v, m.id);
        case 1:
            return toText(r, v, m.subject);
        case 2:
            return toText(r, v, m.score);
        default:
            return true; // a field this version does not know
        }
    });
    if (!ok)
        return false;
    // A record stored without an id reads back with id 0 instead of empty.
    if (!m.id)
        m.id = 0;
    value = QVariant::fromValue(m);
    return true;
}

bool ScoreModelAdapter::write(BoxWriter &w, const QVariant &value, QString *error) const
{
    const auto m = value.value<ScoreModel>();
    // Nine pairs follow: index 0 for value, then 1 to 8 for lists[0] to lists[7].
    w.writeByte(9);
    w.writeByte(0);
    if (!w.writeValue(m.value, error))
        return false;
    for (int i = 0; i < 8; ++i) {
        w.writeByte(quint8(i + 1));
        if (!w.writeValue(m.lists[i] ? QVariant(*m.lists[i]) : QVariant(), error))
            return false;
    }
    return true;
}

bool ScoreModelAdapter::read(BoxReader &r, QVariant &value) const
{
    ScoreModel m;
    const bool ok = readFields(r, [&](quint8 index, const QVariant &v) {
        if (index == 0) {
            // value takes whatever kind the reader produced, unchecked.
            m.value = v;
            return true;
        }
        // Index 3 lands in lists[2]; indices above 8 are ignored like unknown ones.
        if (index <= 8)
            return toList(r, v, m.lists[index - 1]);
        return true;
    });
    if (!ok)
        return false;
    // An absent value reads back as 0.
    if (!m.value.isValid())
        m.value = 0;
    value = QVariant::fromValue(m);
    return true;
}
