/*
 * Parses JSON with bounds on depth and size, cuts long texts for display, and implements the field
 * visitors that records run through their fields list. parseJson serves the application's own
 * assets. parseReply drives nlohmann's SAX parser through BoundedBuilder, which passes each event
 * on to the library's DOM builder unless the value lies past a list's bound or the total of kept
 * values is exceeded. Decoder reads one object field by field and stops at the first failure,
 * keeping that first error text. Encoder and VariantWriter write the same fields back out, as JSON
 * and as a QVariantMap for QML.
 */
#include "Record.h"
#include "net/NetLog.h"

#include <QDebug>
#include <QFile>

#include <limits>
#include <vector>

namespace rec {

namespace {

// Names a JSON kind for Decoder's error texts, as in "must be an integer, not a text"; signed and
// unsigned integers get the same name.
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
    // Example: a text of 1001 units keeps its first 999 and gains the ellipsis, 1000 in all, while
    // a text of 1000 or fewer comes back as is. If the last kept unit is a high surrogate it is
    // dropped too, so a surrogate pair is never split.
    qsizetype end = kShownTextChars - 1;
    if (text.at(end - 1).isHighSurrogate())
        --end; // never half a character
    return text.left(end) + QChar(0x2026);
}

QString messageText(const QString &text)
{
    qsizetype end = qMin(text.size(), kMessageChars);
    // Scans at most kMessageChars units and counts lines as it goes. The line end that would start
    // line kMessageLines + 1 becomes the cut point, so with 8 lines allowed the text stops just
    // before its eighth line end.
    qsizetype lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (lineEnd && ++lines > kMessageLines) {
            end = i;
            break;
        }
    }
    // The text is returned whole only when the scan reached its end without a line cut. A text of
    // exactly 500 units comes back whole; one of 600 units is scanned to 500, then shortened to
    // 499 so that the ellipsis brings it back to 500.
    if (end == text.size())
        return text;
    if (end == kMessageChars)
        --end; // room for the ellipsis
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end; // never half a character
    return text.left(end) + QChar(0x2026);
}

std::optional<Json> parseJson(const QByteArray &text, QString *error)
{
    // The depth check runs before parsing, so a text nested too deeply is refused with its own
    // message and never reaches the parser.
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

// Builds the value of a reply as nlohmann's own DOM builder does, with the bounds of
// parseReply: an element past its list's bound is skipped whole (nothing of it is
// built), and the parse stops once too many values are kept.
class BoundedBuilder
{
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // m_dom is nlohmann's DOM builder writing into root. Every event this class keeps is passed on
    // to it, so the kept part is built exactly as a plain parse would build it.
    BoundedBuilder(Json &root, ParseBounds &bounds) : m_dom(root, /*allow_exceptions=*/false), m_bounds(bounds) {}

    bool null() { return value([&] { return m_dom.null(); }); }
    bool boolean(bool v) { return value([&] { return m_dom.boolean(v); }); }
    bool number_integer(Json::number_integer_t v) { return value([&] { return m_dom.number_integer(v); }); }
    bool number_unsigned(Json::number_unsigned_t v) { return value([&] { return m_dom.number_unsigned(v); }); }
    bool number_float(Json::number_float_t v, const string_t &s) { return value([&] { return m_dom.number_float(v, s); }); }
    bool string(string_t &v) { return value([&] { return m_dom.string(v); }); }
    bool binary(binary_t &v) { return value([&] { return m_dom.binary(v); }); }
    bool key(string_t &v) { return m_skipDepth > 0 || m_dom.key(v); }
    // Objects are pushed as -1, so the bound test in skipped() never applies to their members;
    // arrays start counting at 0.
    bool start_object(std::size_t n) { return start(-1, [&] { return m_dom.start_object(n); }); }
    bool start_array(std::size_t n) { return start(0, [&] { return m_dom.start_array(n); }); }
    bool end_object() { return end([&] { return m_dom.end_object(); }); }
    bool end_array() { return end([&] { return m_dom.end_array(); }); }
    template<class Exception>
    bool parse_error(std::size_t position, const std::string &token, const Exception &ex)
    {
        return m_dom.parse_error(position, token, ex);
    }

    bool errored() const { return m_dom.is_errored(); }

private:
    // True when the value that starts now is not built: inside a skipped element, or
    // an element past its list's bound. Counts what is kept; past the total the parse
    // ends (the caller sees tooManyValues).
    bool skipped()
    {
        if (m_skipDepth > 0)
            return true;
        // The open array's count is read and then incremented. With a bound of N, elements 0 to
        // N-1 are built, and each element from N onward is skipped and counted once in
        // droppedElements, a skipped container counting only for itself.
        if (!m_open.empty() && m_open.back() >= 0 && m_open.back()++ >= kMaxParsedListElements) {
            ++m_bounds.droppedElements;
            return true;
        }
        // Only kept values count toward kMaxParsedValues, containers included. Once the flag is
        // set, the value now starting is not built, and value() or start() returns false, which
        // stops sax_parse.
        if (++m_kept > kMaxParsedValues)
            m_bounds.tooManyValues = true;
        return false;
    }
    // A value without inner values: skipped, or built; past the total the parse ends.
    template<class Build>
    bool value(Build build)
    {
        if (skipped())
            return true;
        return !m_bounds.tooManyValues && build();
    }
    template<class Build>
    bool start(qsizetype count, Build build)
    {
        // A skipped container raises m_skipDepth, so everything inside it, nested containers
        // included, is skipped until its matching end lowers the depth again.
        if (skipped()) {
            ++m_skipDepth;
            return true;
        }
        if (m_bounds.tooManyValues)
            return false;
        m_open.push_back(count);
        return build();
    }
    template<class Build>
    bool end(Build build)
    {
        // An end inside a skipped region only unwinds m_skipDepth. m_open is popped only for
        // containers that start() pushed, which keeps the two stacks in step.
        if (m_skipDepth > 0) {
            --m_skipDepth;
            return true;
        }
        m_open.pop_back();
        return build();
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    ParseBounds &m_bounds;
    std::vector<qsizetype> m_open; // each open container kept: a list's element count, -1 for an object
    int m_skipDepth = 0;
    qsizetype m_kept = 0;
};

} // namespace

std::optional<Json> parseReply(const QByteArray &text, QString *error, ParseBounds *bounds)
{
    // Without a caller's struct the counts go to a local one. Either way they are reset first, so
    // a reused struct never carries counts over from an earlier parse.
    ParseBounds local;
    ParseBounds &b = bounds ? *bounds : local;
    b = ParseBounds();
    if (!nestingWithin(text, kMaxDepth)) {
        if (error)
            *error = QStringLiteral("JSON nested too deeply");
        return std::nullopt;
    }
    Json json;
    BoundedBuilder builder(json, b);
    const bool parsed = Json::sax_parse(text.constBegin(), text.constEnd(), &builder);
    // This is checked before the parse result: reaching the value total makes sax_parse fail, and
    // testing parsed first would report that case as invalid JSON.
    if (b.tooManyValues) {
        if (error)
            *error = QStringLiteral("more than %1 values").arg(kMaxParsedValues);
        return std::nullopt;
    }
    if (!parsed || builder.errored()) {
        if (error)
            *error = QStringLiteral("not valid JSON");
        return std::nullopt;
    }
    // Dropped elements are only logged; the reply is still returned with its kept part.
    if (b.droppedElements > 0)
        logDropped("reply", b.droppedElements, kMaxParsedListElements);
    return json;
}

void logDropped(const char *what, qsizetype count, qsizetype bound)
{
    qCDebug(lcRecords).noquote() << QStringLiteral("\"%1\": %2 elements past the bound of %3 dropped")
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
        // An unsigned value that fits in qint64 is given as qlonglong, the same type as a signed
        // one. Only values above qint64's maximum stay qulonglong.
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
        // QVariantMap orders its keys by name, so the JSON key order is lost here.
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
    // The returned pointer points into m_object and stays valid only as long as the object the
    // Decoder was built on.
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
    // Every reader returns at once after a failure, so the error text the caller sees is the one
    // from the first failing field.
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
    // A missing key and a null value both leave the field absent; only a present value of another
    // kind fails.
    if (!value || value->is_null()) {
        out.reset();
        return;
    }
    if (value->is_number_integer()) {
        // is_number_integer also covers unsigned values. One above qint64's maximum, such as 2^63,
        // fails as out of range instead of wrapping. A real such as 5.0 is not an integer and
        // falls through to the kind error below.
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

void Decoder::text(const char *key, Text &out, qsizetype maxChars)
{
    text(key, out);
    // The bound counts QString UTF-16 units. An overlong text fails the decoding and the field is
    // reset, not cut.
    if (m_ok && out && out->size() > maxChars) {
        if (m_error)
            *m_error = QStringLiteral("\"%1\" is longer than %2 characters (%3)")
                           .arg(QLatin1String(key)).arg(maxChars).arg(out->size());
        out.reset();
        m_ok = false;
    }
}

void Decoder::label(const char *key, Text &out)
{
    text(key, out);
    // Unlike the bounded text overload, a long label does not fail: it is cut to kShownTextChars
    // and ends in an ellipsis.
    if (out && out->size() > kShownTextChars)
        out = shownText(*out);
}

void Decoder::texts(const char *key, Texts &out, Need need, qsizetype max, qsizetype maxChars)
{
    if (!m_ok)
        return;
    const Json *value = find(key);
    // An absent optional list leaves out untouched; an absent required one fails.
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
    // A max below 0 reads every element. Example: 30 elements with max 20 log 10 as dropped, and
    // only the first 20 are type-checked and read.
    const qsizetype count = max >= 0 ? qMin(size, max) : size;
    if (count < size)
        logDropped(key, size - count, max);
    QStringList list;
    list.reserve(count);
    for (const Json &e : *value) {
        if (list.size() == count)
            break;
        if (!e.is_string()) {
            // list.size() is the index of the failing element, because every earlier element has
            // been appended.
            if (m_error)
                *m_error = QStringLiteral("\"%1\" element %2 must be a text, not %3")
                               .arg(QLatin1String(key)).arg(list.size()).arg(kindName(e));
            m_ok = false;
            return;
        }
        list.append(toQString(e));
        if (maxChars >= 0 && list.last().size() > maxChars) {
            if (m_error)
                *m_error = QStringLiteral("\"%1\" element %2 is longer than %3 characters (%4)")
                               .arg(QLatin1String(key)).arg(list.size() - 1).arg(maxChars).arg(list.last().size());
            m_ok = false;
            return;
        }
    }
    out = std::move(list);
}

// ---- Encoder ------------------------------------------------------------------

void Encoder::integer(const char *key, const Int &value)
{
    // An absent integer or text is written as JSON null with its key kept, whereas an absent list
    // further down leaves its key out.
    m_object[key] = value ? Json(*value) : Json();
}

void Encoder::text(const char *key, const Text &value)
{
    m_object[key] = value ? fromQString(*value) : Json();
}

void Encoder::texts(const char *key, const Texts &value, Need need, qsizetype, qsizetype)
{
    if (!value) {
        if (need == Need::Required) {
            // The m_ok test keeps the first error text when several required lists are absent.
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

void VariantWriter::texts(const char *key, const Texts &value, Need, qsizetype, qsizetype)
{
    // Absent lists are left out of the map, as Encoder leaves them out, while absent integers and
    // texts above become null.
    if (!value)
        return;
    m_map.insert(QString::fromLatin1(key), *value);
}

} // namespace rec
