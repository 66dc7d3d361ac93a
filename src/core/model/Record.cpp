#include "Record.h"

#include <QDebug>
#include <QFile>

#include <limits>
#include <vector>

namespace rec {

namespace {

QString kindName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::boolean: return QStringLiteral("a boolean");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QStringLiteral("an integer");
    case Json::value_t::number_float: return QStringLiteral("a real number");
    case Json::value_t::string: return QStringLiteral("a text");
    case Json::value_t::array: return QStringLiteral("a list");
    case Json::value_t::object: return QStringLiteral("an object");
    default: return QStringLiteral("an unknown value");
    }
}

} // namespace

QString shownText(const QString &text)
{
    if (text.size() <= kShownTextChars)
        return text;
    qsizetype end = kShownTextChars - 1;
    if (text.at(end - 1).isHighSurrogate())
        --end; // never half a character
    return text.left(end) + QChar(0x2026);
}

std::optional<Json> parseJson(const QByteArray &text, QString *error)
{
    if (!nestingWithin(text, kMaxDepth)) {
        if (error)
            *error = QStringLiteral("JSON nested too deeply");
        return std::nullopt;
    }
    Json json = Json::parse(text.constBegin(), text.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        if (error)
            *error = QStringLiteral("not valid JSON");
        return std::nullopt;
    }
    return json;
}

namespace {

// Thrown out of the parse once the reply keeps too many values: nothing more of it
// is read.
struct TooManyValues
{
};

} // namespace

std::optional<Json> parseReply(const QByteArray &text, QString *error, ParseBounds *bounds)
{
    ParseBounds local;
    ParseBounds &b = bounds ? *bounds : local;
    b = ParseBounds();
    if (!nestingWithin(text, kMaxDepth)) {
        if (error)
            *error = QStringLiteral("JSON nested too deeply");
        return std::nullopt;
    }
    // The open containers, by depth: a list's element count (an object's is -1), and
    // whether the container is dropped. The parser tells the depth of every event, also
    // of the containers inside a dropped one, so the stack is cut back to it first.
    struct Open
    {
        qsizetype count;
        bool dropped;
    };
    std::vector<Open> open;
    qsizetype kept = 0;
    auto callback = [&](int depth, Json::parse_event_t event, Json &) -> bool {
        using E = Json::parse_event_t;
        if (event == E::key || event == E::object_end || event == E::array_end)
            return true;
        if (open.size() > size_t(depth))
            open.resize(size_t(depth));
        bool keep = true;
        if (!open.empty() && open.back().dropped) {
            keep = false; // inside a dropped container: neither kept nor counted
        } else if (!open.empty() && open.back().count >= 0) {
            // An element of a list: past the bound it is dropped (a container unbuilt).
            keep = open.back().count++ < kMaxParsedListElements;
            if (!keep)
                ++b.droppedElements;
        }
        if (keep && ++kept > kMaxParsedValues)
            throw TooManyValues();
        if (event == E::object_start)
            open.push_back({-1, !keep});
        else if (event == E::array_start)
            open.push_back({0, !keep});
        return keep;
    };
    Json json;
    try {
        json = Json::parse(text.constBegin(), text.constEnd(), callback, /*allow_exceptions=*/false);
    } catch (const TooManyValues &) {
        b.tooManyValues = true;
        if (error)
            *error = QStringLiteral("more than %1 values").arg(kMaxParsedValues);
        return std::nullopt;
    }
    if (json.is_discarded()) {
        if (error)
            *error = QStringLiteral("not valid JSON");
        return std::nullopt;
    }
    if (b.droppedElements > 0)
        logDropped("reply", b.droppedElements, kMaxParsedListElements);
    return json;
}

void logDropped(const char *what, qsizetype count, qsizetype bound)
{
    qDebug().noquote() << QStringLiteral("\"%1\": %2 elements past the bound of %3 dropped")
                              .arg(QLatin1String(what)).arg(count).arg(bound);
}

QVariant nullVariant()
{
    return QVariant::fromValue(nullptr);
}

QVariant toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue<qlonglong>(value.get<qint64>());
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return QVariant::fromValue<qlonglong>(qint64(u));
        return QVariant::fromValue<qulonglong>(u);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return toQString(value);
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json &e : value)
            list.append(toVariant(e));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    default:
        return nullVariant();
    }
}

std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// ---- Decoder ------------------------------------------------------------------

Decoder::Decoder(const Json &object, QString *error) : m_object(object), m_error(error) {}

const Json *Decoder::find(const char *key) const
{
    auto it = m_object.find(key);
    if (it == m_object.end())
        return nullptr;
    return &*it;
}

void Decoder::fail(const char *key, const char *what)
{
    if (m_error)
        *m_error = QStringLiteral("\"%1\" %2").arg(QLatin1String(key), QLatin1String(what));
    m_ok = false;
}

void Decoder::any(const char *key, Any &out)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    out = value ? *value : Json();
}

void Decoder::integer(const char *key, Int &out)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    if (!value || value->is_null()) {
        out.reset();
        return;
    }
    if (value->is_number_integer()) {
        if (value->is_number_unsigned()
            && value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
            fail(key, "is out of range");
            return;
        }
        out = value->get<qint64>();
        return;
    }
    if (m_error)
        *m_error = QStringLiteral("\"%1\" must be an integer, not %2").arg(QLatin1String(key), kindName(*value));
    m_ok = false;
}

void Decoder::text(const char *key, Text &out)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    if (!value || value->is_null()) {
        out.reset();
        return;
    }
    if (value->is_string()) {
        out = toQString(*value);
        return;
    }
    if (m_error)
        *m_error = QStringLiteral("\"%1\" must be a text, not %2").arg(QLatin1String(key), kindName(*value));
    m_ok = false;
}

void Decoder::label(const char *key, Text &out)
{
    text(key, out);
    if (out && out->size() > kShownTextChars)
        out = shownText(*out);
}

void Decoder::texts(const char *key, Texts &out, Need need, qsizetype max)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    if (!value || value->is_null()) {
        if (need == Need::Required)
            fail(key, "is required");
        return;
    }
    if (!value->is_array()) {
        if (m_error)
            *m_error = QStringLiteral("\"%1\" must be a list, not %2").arg(QLatin1String(key), kindName(*value));
        m_ok = false;
        return;
    }
    const qsizetype size = qsizetype(value->size());
    const qsizetype count = max >= 0 ? qMin(size, max) : size;
    if (count < size)
        logDropped(key, size - count, max);
    QStringList list;
    list.reserve(count);
    for (const Json &e : *value) {
        if (list.size() == count)
            break;
        if (!e.is_string()) {
            if (m_error)
                *m_error = QStringLiteral("\"%1\" element %2 must be a text, not %3")
                               .arg(QLatin1String(key)).arg(list.size()).arg(kindName(e));
            m_ok = false;
            return;
        }
        list.append(toQString(e));
    }
    out = std::move(list);
}

// ---- Encoder ------------------------------------------------------------------

void Encoder::integer(const char *key, const Int &value)
{
    m_object[key] = value ? Json(*value) : Json();
}

void Encoder::text(const char *key, const Text &value)
{
    m_object[key] = value ? fromQString(*value) : Json();
}

void Encoder::texts(const char *key, const Texts &value, Need need, qsizetype)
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
    for (const QString &s : *value)
        list.push_back(fromQString(s));
    m_object[key] = std::move(list);
}

// ---- VariantWriter ------------------------------------------------------------

void VariantWriter::integer(const char *key, const Int &value)
{
    m_map.insert(QString::fromLatin1(key), value ? QVariant::fromValue<qlonglong>(*value) : nullVariant());
}

void VariantWriter::text(const char *key, const Text &value)
{
    m_map.insert(QString::fromLatin1(key), value ? QVariant(*value) : nullVariant());
}

void VariantWriter::texts(const char *key, const Texts &value, Need, qsizetype)
{
    if (!value)
        return;
    m_map.insert(QString::fromLatin1(key), *value);
}

} // namespace rec
