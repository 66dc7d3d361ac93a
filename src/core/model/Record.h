#pragma once

// The building blocks of the JSON records of the service and of the assets.
//
// A record lists its fields once, in declaration order, in a static template
// `fields(self, visitor)`; the same list decodes (Decoder), encodes (Encoder) and
// turns the record into a QVariantMap for QML (VariantWriter).
//
// Field kinds:
//   any  - rec::Any   the JSON value as received (null when the key is missing)
//   int  - rec::Int   an integer or absent; a present non-integer (text, real 5.0,
//                     boolean) fails the whole decoding
//   text - rec::Text  a text or absent; a present non-text fails the decoding, and
//                     so does one longer than its bound where it has one
//   label - rec::Text a text shown on a screen or in a list (a name, a message):
//                     decoded as text, and cut to kShownTextChars with an ellipsis
//   list - rec::List<Row>  rows decoded element by element; required lists must be
//                     present and non-null, optional ones stay absent when missing.
//                     A list of the service is bounded in count (ListBounds.h): the
//                     rows past its bound are dropped, unread, and logged once
//
// Decoding never throws: it answers a record or std::nullopt with an error text.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <optional>

#include "JsonDepth.h"
#include "ListBounds.h"

namespace rec {

using Json = nlohmann::ordered_json;
using Any = Json;
using Int = std::optional<qint64>;
using Text = std::optional<QString>;
template<class Row>
using List = std::optional<QList<Row>>;
using Texts = std::optional<QStringList>;

enum class Need { Optional, Required };


// The longest text a label keeps: a name or message of the service longer than this is
// cut (a screen cannot show more, and laying out megabytes freezes it).
constexpr qsizetype kShownTextChars = 1000;
// `text` cut to kShownTextChars, ending in an ellipsis when cut.
QString shownText(const QString &text);

// A message of the service in a snack bar or a dialog, or a title: what a person reads
// at a glance. Longer ones are cut (a wrapped layout of megabytes keeps the UI thread
// busy for minutes).
constexpr qsizetype kMessageChars = 500;
constexpr qsizetype kMessageLines = 8;
// `text` cut to kMessageChars and to its first kMessageLines lines, ending in an
// ellipsis when cut.
QString messageText(const QString &text);

// The longest question or explanation text, and the longest option text, that a
// question of the service may hold (rich text, markup included). The bank's longest
// are under 250 and 120 characters; a longer text is no real question, and laying out
// megabytes of it freezes the question screen: such a reply is refused.
constexpr qsizetype kMaxQuestionChars = 4000;
constexpr qsizetype kMaxOptionChars = 1000;

// Parses a JSON text (UTF-8). Answers std::nullopt and an error text on a syntax
// error, on invalid UTF-8 or on nesting deeper than kMaxDepth. Never throws. For the
// application's own assets; what comes from outside is read with parseReply.
std::optional<Json> parseJson(const QByteArray &text, QString *error = nullptr);

// What parseReply did beyond parsing.
struct ParseBounds
{
    qsizetype droppedElements = 0; // list elements past kMaxParsedListElements
    bool tooManyValues = false;    // refused: more than kMaxParsedValues values kept
};

// Parses a JSON text from outside (a reply of the service, a text inside one) as
// parseJson does, with its size in memory bounded while it is built: each list keeps
// its first kMaxParsedListElements elements (the others are parsed and dropped, never
// built, and logged once), and a text that would still keep more than
// kMaxParsedValues values in all is refused (std::nullopt, `bounds->tooManyValues`).
std::optional<Json> parseReply(const QByteArray &text, QString *error = nullptr,
                               ParseBounds *bounds = nullptr);

// Logs once that the list `what` had `count` elements past its bound `bound`.
void logDropped(const char *what, qsizetype count, qsizetype bound);

// The JSON value as a QVariant (objects as QVariantMap, arrays as QVariantList,
// null as a null QVariant that QML sees as null).
QVariant toVariant(const Json &value);
QVariant nullVariant();

// A QString as a JSON text value, and back.
inline Json fromQString(const QString &s) { return Json(s.toStdString()); }
inline QString toQString(const Json &s) { return QString::fromStdString(s.get<std::string>()); }

// Reads the fields of one JSON object. The first failing field stops the decoding.
class Decoder
{
public:
    Decoder(const Json &object, QString *error);

    bool ok() const { return m_ok; }

    void any(const char *key, Any &out);
    void integer(const char *key, Int &out);
    void text(const char *key, Text &out);
    // A text of at most `maxChars` characters: a longer one fails the decoding.
    void text(const char *key, Text &out, qsizetype maxChars);
    void label(const char *key, Text &out);
    // `max`: the list's bound (ListBounds.h); -1 reads every element. `maxChars`: the
    // longest text an element may be (a longer one fails the decoding); -1 any.
    void texts(const char *key, Texts &out, Need need, qsizetype max = -1, qsizetype maxChars = -1);
    template<class Row>
    void rows(const char *key, List<Row> &out, Need need, qsizetype max = -1);

private:
    const Json *find(const char *key) const;
    void fail(const char *key, const char *what);

    const Json &m_object;
    QString *m_error;
    bool m_ok = true;
};

// Writes the fields of a record into a JSON object, keys in declaration order.
class Encoder
{
public:
    explicit Encoder(QString *error) : m_error(error) {}

    bool ok() const { return m_ok; }
    Json take() { return std::move(m_object); }

    void any(const char *key, const Any &value) { m_object[key] = value; }
    void integer(const char *key, const Int &value);
    void text(const char *key, const Text &value);
    void text(const char *key, const Text &value, qsizetype) { text(key, value); }
    void label(const char *key, const Text &value) { text(key, value); }
    void texts(const char *key, const Texts &value, Need need, qsizetype = -1, qsizetype = -1);
    template<class Row>
    void rows(const char *key, const List<Row> &value, Need need, qsizetype = -1);

private:
    Json m_object = Json::object();
    QString *m_error;
    bool m_ok = true;
};

// Writes the fields of a record into a QVariantMap (absent values as null; an absent
// optional list is left out, as toJson leaves it out).
class VariantWriter
{
public:
    QVariantMap take() { return std::move(m_map); }

    void any(const char *key, const Any &value) { m_map.insert(QString::fromLatin1(key), toVariant(value)); }
    void integer(const char *key, const Int &value);
    void text(const char *key, const Text &value);
    void text(const char *key, const Text &value, qsizetype) { text(key, value); }
    void label(const char *key, const Text &value) { text(key, value); }
    void texts(const char *key, const Texts &value, Need need, qsizetype = -1, qsizetype = -1);
    template<class Row>
    void rows(const char *key, const List<Row> &value, Need need, qsizetype = -1);

private:
    QVariantMap m_map;
};

// Decodes a JSON value that must be a list of objects of one row record. With `max`
// at 0 or more, only the first `max` elements are read: the rest are dropped, not
// looked at, and logged once under the name `what`.
template<class Row>
std::optional<QList<Row>> decodeRows(const Json &list, QString *error, qsizetype max = -1,
                                     const char *what = "list")
{
    if (!list.is_array()) {
        if (error)
            *error = QStringLiteral("expected a list");
        return std::nullopt;
    }
    const qsizetype size = qsizetype(list.size());
    const qsizetype count = max >= 0 ? qMin(size, max) : size;
    if (count < size)
        logDropped(what, size - count, max);
    QList<Row> out;
    out.reserve(count);
    qsizetype index = 0;
    for (const Json &element : list) {
        if (index == count)
            break;
        QString inner;
        auto row = Row::fromJson(element, &inner);
        if (!row) {
            if (error)
                *error = QStringLiteral("row %1: %2").arg(index).arg(inner);
            return std::nullopt;
        }
        out.append(std::move(*row));
        ++index;
    }
    return out;
}

// Reads an asset-shaped text: a JSON object whose list of rows sits under `key`.
template<class Row>
std::optional<QList<Row>> decodeListUnder(const QByteArray &text, const char *key, QString *error)
{
    auto json = parseJson(text, error);
    if (!json)
        return std::nullopt;
    if (!json->is_object() || !json->contains(key)) {
        if (error)
            *error = QStringLiteral("\"%1\" is missing").arg(QLatin1String(key));
        return std::nullopt;
    }
    QString inner;
    auto rows = decodeRows<Row>((*json)[key], &inner);
    if (!rows && error)
        *error = QStringLiteral("\"%1\": %2").arg(QLatin1String(key), inner);
    return rows;
}

// Reads a whole file (a resource path such as ":/assets/subject.json" or a file).
std::optional<QByteArray> readFile(const QString &path, QString *error);

// The common face of every record T (CRTP): T only declares its fields and
//   template<class Self, class V> static void fields(Self &self, V &v);
template<class T>
struct Record
{
    // One decoded JSON object in, the record out (or nullopt and the reason).
    static std::optional<T> fromJson(const Json &json, QString *error = nullptr)
    {
        if (!json.is_object()) {
            if (error)
                *error = QStringLiteral("expected an object");
            return std::nullopt;
        }
        T record;
        Decoder d(json, error);
        T::fields(record, d);
        if (!d.ok())
            return std::nullopt;
        return record;
    }

    // A JSON text (one object) in, the record out.
    static std::optional<T> fromJsonText(const QByteArray &text, QString *error = nullptr)
    {
        auto json = parseJson(text, error);
        if (!json)
            return std::nullopt;
        return fromJson(*json, error);
    }

    // The record as a JSON object with its keys in declaration order. Fails (nullopt)
    // only when a required list is absent.
    std::optional<Json> toJson(QString *error = nullptr) const
    {
        Encoder e(error);
        T::fields(static_cast<const T &>(*this), e);
        if (!e.ok())
            return std::nullopt;
        return e.take();
    }

    // toJson as compact JSON text (empty when toJson fails).
    QByteArray toJsonText() const
    {
        auto json = toJson();
        if (!json)
            return {};
        return QByteArray::fromStdString(json->dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    // The record for QML: field keys to values, absent values as null.
    QVariantMap toVariant() const
    {
        VariantWriter w;
        T::fields(static_cast<const T &>(*this), w);
        return w.take();
    }
};

// A list of records for QML.
template<class T>
QVariantList toVariantList(const QList<T> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const T &row : rows)
        out.append(row.toVariant());
    return out;
}

// A list of records as a JSON array (nullopt when one of them cannot be written).
template<class T>
std::optional<Json> toJsonArray(const QList<T> &rows, QString *error = nullptr)
{
    Json out = Json::array();
    for (const T &row : rows) {
        auto json = row.toJson(error);
        if (!json)
            return std::nullopt;
        out.push_back(std::move(*json));
    }
    return out;
}

// ---- template members ---------------------------------------------------------

template<class Row>
void Decoder::rows(const char *key, List<Row> &out, Need need, qsizetype max)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    if (!value || value->is_null()) {
        if (need == Need::Required)
            fail(key, "is required");
        return;
    }
    QString inner;
    auto decoded = decodeRows<Row>(*value, &inner, max, key);
    if (!decoded) {
        if (m_error)
            *m_error = QStringLiteral("\"%1\": %2").arg(QLatin1String(key), inner);
        m_ok = false;
        return;
    }
    out = std::move(*decoded);
}

template<class Row>
void Encoder::rows(const char *key, const List<Row> &value, Need need, qsizetype)
{
    if (!value) {
        if (need == Need::Required) {
            if (m_error && m_ok)
                *m_error = QStringLiteral("\"%1\" is required").arg(QLatin1String(key));
            m_ok = false;
        }
        return;
    }
    Json list = Json::array();
    for (const Row &row : *value) {
        auto json = row.toJson(m_error);
        if (!json) {
            m_ok = false;
            return;
        }
        list.push_back(std::move(*json));
    }
    m_object[key] = std::move(list);
}

template<class Row>
void VariantWriter::rows(const char *key, const List<Row> &value, Need, qsizetype)
{
    if (!value)
        return;
    m_map.insert(QString::fromLatin1(key), toVariantList(*value));
}

} // namespace rec
