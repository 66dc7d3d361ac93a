/*
 * Reads the offline practice bank: subject and question lists stored as JSON, filtered by class
 * and subject, plus the conversion of HTML subject text into asset pictures. Questions come
 * through readQuestions, which first tries scanQuestions and falls back to readAllQuestions when
 * the scan declines. scanQuestions runs a BankScanner pass that checks the whole text and notes
 * where each "questionresult" object and its id tokens lie, so only matching questions are parsed.
 * Both paths share matchesValueOrText and isPlayable, so they choose by the same rules. asInt is
 * the common reading of loosely typed ids and levels.
 */
#include "PracticeBank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace PracticeBank {

std::optional<int> asInt(const QVariant &v)
{
    // Invalid and null variants give nothing before any type check, so a null of an integer type
    // is still rejected.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toInt();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // A double counts only when truncating it changes nothing: 12.0 gives 12, while 12.5 gives
        // nullopt.
        if (d == double(int(d)))
            return int(d);
        return std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        // Base 10 only, and the whole text must be a number, so "12" gives 12 while "1.0" or "12a"
        // fail.
        const int n = v.toString().toInt(&ok, 10);
        if (ok)
            return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

SubjectList listForClass(const QVariant &levelId)
{
    const auto id = asInt(levelId);
    if (!id)
        return SubjectList::All;
    // The class id goes through asInt, so the text "10" and the number 10 both pick Senior.
    if (*id >= 7 && *id <= 9)
        return SubjectList::Junior;
    if (*id >= 10 && *id <= 12)
        return SubjectList::Senior;
    if (*id == 16)
        return SubjectList::Class16;
    return SubjectList::All;
}

bool subjectInList(const QVariant &level, SubjectList list)
{
    // All accepts every subject, even one with no "level" or a non-integer one, before the level
    // is read.
    if (list == SubjectList::All)
        return true;
    const auto l = asInt(level);
    // Under a restricted list, a missing or non-numeric level excludes the subject.
    if (!l)
        return false;
    switch (list) {
    case SubjectList::Junior:
        // Level 0 belongs to every restricted list, and level 4 to both Junior and Class16.
        return *l == 0 || *l == 2 || *l == 4;
    case SubjectList::Senior:
        return *l == 0 || *l == 1;
    case SubjectList::Class16:
        return *l == 0 || *l == 3 || *l == 4;
    case SubjectList::All:
        break;
    }
    return true;
}

static bool isTextOrAbsent(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Absent, null or text pass; a number, boolean, list or object in that field fails.
    return v.isUndefined() || v.isNull() || v.isString();
}

std::optional<QVariantList> readSubjects(const QByteArray &json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    // The subject array must be the "categoryResult" member of a top-level object; anything else
    // gives nothing.
    const QJsonValue list = doc.object().value(QLatin1String("categoryResult"));
    if (!list.isArray())
        return std::nullopt;
    QVariantList out;
    const QJsonArray records = list.toArray();
    for (const QJsonValue &v : records) {
        // Unlike the question reader, a non-object element rejects the whole list instead of being
        // skipped.
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue id = o.value(QLatin1String("id"));
        // "id" is an integer; a record of the wrong kind fails the whole list.
        if (!id.isDouble() || id.toDouble() != double(id.toInt()))
            return std::nullopt;
        // The descriptive fields may be missing or null but never another type; one bad field
        // rejects the whole list.
        for (const char *k : {"name", "image", "status", "created_at", "updated_at"})
            if (!isTextOrAbsent(o, k))
                return std::nullopt;
        QVariantMap m = o.toVariantMap();
        // The id is replaced by an int, so callers see one type for it however the JSON number was
        // stored.
        m.insert(QStringLiteral("id"), id.toInt());
        out.append(m);
    }
    return out;
}

QVariantList subjectsForClass(const QVariantList &allSubjects, const QVariant &levelId)
{
    const SubjectList list = listForClass(levelId);
    QVariantList out;
    for (const QVariant &s : allSubjects)
        if (subjectInList(s.toMap().value(QStringLiteral("level")), list))
            out.append(s);
    return out;
}

bool isPlayable(const QVariantMap &q)
{
    const QVariant question = q.value(QStringLiteral("question"));
    if (question.typeId() != QMetaType::QString)
        return false;
    const QVariant options = q.value(QStringLiteral("options"));
    if (options.typeId() != QMetaType::QVariantList && options.typeId() != QMetaType::QStringList)
        return false;
    // Entry 0 of "options" is never checked, so a playable list needs five entries, e.g. ["", "a",
    // "b", "c", "d"].
    const QVariantList list = options.toList();
    if (list.size() < 5)
        return false;
    for (int i = 1; i <= 4; ++i)
        if (list.at(i).typeId() != QMetaType::QString)
            return false;
    // The answer must be text: "2" is playable, the number 2 is not.
    const QVariant right = q.value(QStringLiteral("right_ans"));
    if (right.typeId() != QMetaType::QString)
        return false;
    const QString r = right.toString();
    return r == QLatin1String("1") || r == QLatin1String("2") || r == QLatin1String("3")
        || r == QLatin1String("4");
}

QVariantList playable(const QVariantList &questions)
{
    QVariantList out;
    for (const QVariant &q : questions)
        if (isPlayable(q.toMap()))
            out.append(q);
    return out;
}

// Equal as the bank compares: the value itself, or its decimal text.
static bool matchesValueOrText(const QJsonValue &field, const QVariant &wanted)
{
    // A text field matches a text wanted value exactly, or an integer by its decimal form: "12"
    // matches 12, but "012" does not.
    if (field.isString()) {
        if (wanted.typeId() == QMetaType::QString)
            return field.toString() == wanted.toString();
        const auto n = asInt(wanted);
        return n && field.toString() == QString::number(*n);
    }
    // A number field is compared as a double with the wanted integer, so 12.0 matches 12.
    if (field.isDouble()) {
        // A number matches only a number.
        if (wanted.typeId() == QMetaType::QString)
            return false;
        const auto n = asInt(wanted);
        return n && field.toDouble() == double(*n);
    }
    // Absent, null, boolean, list and object fields never match, so a question without either id
    // is never chosen.
    return false;
}

std::optional<QVariantList> readAllQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    // Same top-level rule as the subjects, but under "questionresult".
    const QJsonValue list = doc.object().value(QLatin1String("questionresult"));
    if (!list.isArray())
        return std::nullopt;
    QVariantList out;
    // The subject id is wrapped as a QVariant so it goes through the same matcher as the stored
    // class id.
    const QVariant subject(subjectId);
    const QJsonArray records = list.toArray();
    for (const QJsonValue &v : records) {
        // Non-object elements are skipped rather than failing the bank, as the scanner's
        // questions() also does.
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        if (!matchesValueOrText(o.value(QLatin1String("category_id")), subject))
            continue;
        if (!matchesValueOrText(o.value(QLatin1String("level_id")), levelId))
            continue;
        const QVariantMap q = o.toVariantMap();
        if (isPlayable(q))
            out.append(q);
    }
    return out;
}

namespace {

// Where one element of "questionresult" lies in the text, and the raw tokens of its
// own "category_id" and "level_id" (null when absent).
struct ScannedQuestion
{
    // begin points at the question's opening brace and end just past its closing one; each id pair
    // is a half-open range [start, end).
    const char *begin = nullptr;
    const char *end = nullptr;
    const char *category = nullptr;
    const char *categoryEnd = nullptr;
    const char *level = nullptr;
    const char *levelEnd = nullptr;
};

// A strict single pass over the bank text: the full JSON grammar (strings with their
// escapes and UTF-8 checked, numbers, literals, nesting) without building anything,
// noting where each question lies. It answers only when it is sure the text is a
// well-formed bank with nothing ambiguous in the parts that choose questions; on
// anything else it declines, and the full parse decides.
class BankScanner
{
public:
    BankScanner(const char *text, qsizetype size) : p(text), e(text + size) { }

    // Succeeds only for a top-level object with exactly one "questionresult" member, no escaped
    // top-level keys and nothing but whitespace after it; out receives one entry per object
    // element of that list.
    bool scan(QList<ScannedQuestion> &out)
    {
        space();
        if (!take('{'))
            return false;
        bool seen = false;
        space();
        if (take('}'))
            return false; // no question list
        for (;;) {
            const char *key = p;
            bool escaped = false;
            if (!string(escaped) || escaped)
                return false;
            // isKey compares against the span that string() just consumed, so it must run before
            // colon() moves p.
            const bool isList = isKey(key, "questionresult");
            if (!colon())
                return false;
            if (isList) {
                if (seen)
                    return false; // which list counts is the full parse's call
                seen = true;
                if (!questions(out))
                    return false;
            } else if (!value(1)) {
                return false;
            }
            space();
            if (take(',')) {
                space();
                continue;
            }
            if (take('}'))
                break;
            return false;
        }
        space();
        // p == e rejects trailing text after the closing brace.
        return seen && p == e;
    }

private:
    // Well under the parser's own nesting bound.
    static constexpr int kMaxDepth = 512;
    // Plain numbers up to this length are well within range; longer ones, and
    // exponents, are left to the full parse, which rejects the out-of-range ones.
    static constexpr qsizetype kMaxNumber = 40;

    const char *p;
    const char *const e;

    void space()
    {
        while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool take(char c)
    {
        if (p < e && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool colon()
    {
        space();
        if (!take(':'))
            return false;
        space();
        return true;
    }
    // Whether the key string from `key` (its opening quote) to p (past its closing
    // one), without escapes, is that name.
    bool isKey(const char *key, const char *name) const
    {
        const qsizetype n = qsizetype(qstrlen(name));
        // A key of length n plus its two quotes: for "level_id" the span must be exactly 10 bytes.
        return p - key == n + 2 && memcmp(key + 1, name, size_t(n)) == 0;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    bool hex4(uint &u)
    {
        // Needs four hex digits; p advances only when all four are valid.
        if (e - p < 4)
            return false;
        u = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(p[i]);
            if (d < 0)
                return false;
            u = (u << 4) | uint(d);
        }
        p += 4;
        return true;
    }
    // Covers U+FDD0 to U+FDEF and every code point ending in FFFE or FFFF, e.g. 0x1FFFF.
    static bool isNonCharacter(uint u) { return (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE; }

    // p after the backslash.
    bool escape()
    {
        if (p >= e)
            return false;
        switch (*p++) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            return true;
        case 'u': {
            uint u = 0;
            if (!hex4(u))
                return false;
            if (u >= 0xDC00 && u <= 0xDFFF)
                return false; // a lone low surrogate
            if (u >= 0xD800 && u <= 0xDBFF) {
                uint low = 0;
                if (e - p < 2 || p[0] != '\\' || p[1] != 'u')
                    return false;
                p += 2;
                return hex4(low) && low >= 0xDC00 && low <= 0xDFFF;
            }
            return !isNonCharacter(u);
        }
        default:
            return false;
        }
    }

    // One well-formed UTF-8 character of two to four bytes (no overlong forms, no
    // surrogates, no noncharacters).
    bool utf8()
    {
        const uchar c = uchar(*p);
        int n = 0;
        uint u = 0;
        // Lead bytes C2-DF start two-byte forms, E0-EF three and F0-F4 four; C0, C1, continuation
        // bytes and F5 upward fail here.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            u = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            u = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            u = c & 0x07;
        } else {
            return false;
        }
        // The lead byte plus n continuation bytes must all lie before e.
        if (e - p <= n)
            return false;
        for (int i = 1; i <= n; ++i) {
            const uchar d = uchar(p[i]);
            if ((d & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (d & 0x3F);
        }
        // The decoded value rejects overlong and out-of-range forms: E0 80 80 decodes to 0, below
        // 0x800, and fails, while E0 A0 80 gives 0x800 and passes; F4 90 80 80 gives 0x110000 and
        // fails.
        if ((n == 2 && u < 0x800) || (n == 3 && (u < 0x10000 || u > 0x10FFFF))
            || (u >= 0xD800 && u <= 0xDFFF) || isNonCharacter(u))
            return false;
        p += n + 1;
        return true;
    }

    // p at the opening quote; after it, past the closing one.
    bool string(bool &escaped)
    {
        if (!take('"'))
            return false;
        for (;;) {
            if (p >= e)
                return false;
            const uchar c = uchar(*p);
            if (c == '"') {
                ++p;
                return true;
            }
            if (c == '\\') {
                ++p;
                // escaped reports whether any escape occurred, so callers can decline keys whose
                // bytes differ from their decoded text.
                escaped = true;
                if (!escape())
                    return false;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p;
            } else if (!utf8()) {
                return false;
            }
        }
    }

    bool digits()
    {
        const char *b = p;
        while (p < e && *p >= '0' && *p <= '9')
            ++p;
        return p > b;
    }
    bool number()
    {
        const char *b = p;
        take('-');
        if (p >= e)
            return false;
        // A leading 0 stops the integer part, so in "01" the 1 is left for the caller, which then
        // finds no comma or bracket and declines.
        if (*p == '0')
            ++p;
        else if (!(*p >= '1' && *p <= '9') || !digits())
            return false;
        if (take('.') && !digits())
            return false;
        // Exponents are declined outright, leaving them to the full parse.
        if (p < e && (*p == 'e' || *p == 'E'))
            return false;
        // The length includes the sign and the fraction, so "-1.5" counts as 4.
        return p - b <= kMaxNumber;
    }
    bool word(const char *w, qsizetype n)
    {
        // The literal must match exactly; "tru" or "nul" fail.
        if (e - p < n || memcmp(p, w, size_t(n)) != 0)
            return false;
        p += n;
        return true;
    }

    bool value(int depth)
    {
        if (p >= e)
            return false;
        bool escaped = false;
        switch (*p) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': return string(escaped);
        case 't': return word("true", 4);
        case 'f': return word("false", 5);
        case 'n': return word("null", 4);
        // Anything not starting an object, list, string or literal must be a number, so stray
        // characters fail in number().
        default: return number();
        }
    }
    bool object(int depth)
    {
        if (depth > kMaxDepth || !take('{'))
            return false;
        space();
        if (take('}'))
            return true;
        for (;;) {
            bool escaped = false;
            if (!string(escaped) || !colon() || !value(depth))
                return false;
            space();
            if (take(','))
                space();
            else
                return take('}');
        }
    }
    bool array(int depth)
    {
        if (depth > kMaxDepth || !take('['))
            return false;
        space();
        if (take(']'))
            return true;
        for (;;) {
            if (!value(depth))
                return false;
            space();
            if (take(','))
                space();
            else
                return take(']');
        }
    }

    // "questionresult": a list whose objects are noted; other elements are skipped as
    // the full parse skips them.
    bool questions(QList<ScannedQuestion> &out)
    {
        if (!take('['))
            return false;
        space();
        if (take(']'))
            return true;
        for (;;) {
            // Object elements are recorded at depth 2 through question(); other elements are only
            // checked, matching readAllQuestions, which skips them.
            if (p < e && *p == '{') {
                ScannedQuestion q;
                if (!question(q))
                    return false;
                out.append(q);
            } else if (!value(2)) {
                return false;
            }
            space();
            if (take(','))
                space();
            else
                return take(']');
        }
    }
    bool question(ScannedQuestion &q)
    {
        // The opening brace was checked by questions(), so question() steps over it without
        // take().
        q.begin = p;
        ++p;
        space();
        if (!take('}')) {
            for (;;) {
                const char *key = p;
                bool escaped = false;
                if (!string(escaped) || escaped)
                    return false; // an escaped key might spell one of the ids
                const bool isCategory = isKey(key, "category_id");
                // A key can be at most one of the two ids, since the names differ.
                const bool isLevel = !isCategory && isKey(key, "level_id");
                if (!colon())
                    return false;
                if ((isCategory && q.category) || (isLevel && q.level))
                    return false; // a repeated id
                const char *v = p;
                // Member values of a question sit at depth 3: top object, list, question.
                if (!value(3))
                    return false;
                if (isCategory) {
                    q.category = v;
                    q.categoryEnd = p;
                } else if (isLevel) {
                    q.level = v;
                    q.levelEnd = p;
                }
                space();
                if (take(','))
                    space();
                else if (take('}'))
                    break;
                else
                    return false;
            }
        }
        // end is just past the closing brace, so [begin, end) is the question's own complete JSON
        // object.
        q.end = p;
        return true;
    }
};

// A scanned id token as the parser reads it (undefined when absent).
QJsonValue idValue(const char *b, const char *end)
{
    // A missing id reads as undefined, which matchesValueOrText never matches, as for an absent
    // field in the full parse.
    if (!b)
        return QJsonValue(QJsonValue::Undefined);
    const qsizetype n = end - b;
    if (*b == '"') {
        // An unescaped string's bytes between the quotes are already checked UTF-8, so they can be
        // read as they stand.
        if (!memchr(b, '\\', size_t(n)))
            return QJsonValue(QString::fromUtf8(b + 1, n - 2));
    } else if (n <= 15 && std::all_of(b, end, [](char c) { return c >= '0' && c <= '9'; })) {
        // Up to 15 plain digits stay well inside qint64; e.g. "107" builds 1, 10, 107.
        qint64 v = 0;
        for (const char *c = b; c < end; ++c)
            v = v * 10 + (*c - '0');
        return QJsonValue(v);
    } else if (*b != '-' && (*b < '0' || *b > '9')) {
        return QJsonValue(QJsonValue::Null); // a literal, list or object: never an id
    }
    // Escaped texts and other numbers: the parser's own reading.
    const QByteArray wrapped = '[' + QByteArray(b, n) + ']';
    return QJsonDocument::fromJson(wrapped).array().at(0);
}

} // namespace

std::optional<QVariantList> scanQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId)
{
    // Far below any size the parser refuses.
    constexpr qsizetype kMaxText = qsizetype(64) << 20;
    QList<ScannedQuestion> found;
    if (json.size() > kMaxText || !BankScanner(json.constData(), json.size()).scan(found)) 
        return std::nullopt;
    QVariantList out;
    const QVariant subject(subjectId);
    // Only questions whose ids match are parsed; the rest are never decoded.
    for (const ScannedQuestion &s : found) {
        if (!matchesValueOrText(idValue(s.category, s.categoryEnd), subject))
            continue;
        if (!matchesValueOrText(idValue(s.level, s.levelEnd), levelId))
            continue;
        QJsonParseError err{};
        const QJsonDocument doc
            = QJsonDocument::fromJson(QByteArray::fromRawData(s.begin, s.end - s.begin), &err);
        // A span the parser rejects declines the whole scan, so readQuestions falls back to the
        // full parse.
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            return std::nullopt;
        const QVariantMap q = doc.object().toVariantMap();
        if (isPlayable(q))
            out.append(q);
    }
    return out;
}

std::optional<QVariantList> readQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId)
{
    // Opening a game waits for this: only the chosen questions are decoded when the
    // scanner is sure of the text, the whole bank otherwise.
    if (auto fast = scanQuestions(json, subjectId, levelId))
        return fast;
    // The full parse also gives nullopt when the text is not a question bank.
    return readAllQuestions(json, subjectId, levelId);
}

QByteArray readAsset(const QString &path)
{
    QString p = path;
    // A leading "assets/" is dropped once, so "assets/x.json" and "x.json" open the same resource.
    if (p.startsWith(QLatin1String("assets/")))
        p = p.mid(7);
    QFile f(QStringLiteral(":/assets/") + p);
    // A missing resource gives an empty array, which the readers treat like any other text that is
    // not a bank.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool isHtmlSubject(const QVariant &subjectId)
{
    // Via asInt, both 3 and "3" count as HTML subjects.
    const auto id = asInt(subjectId);
    if (!id)
        return false;
    switch (*id) {
    case 3: case 10: case 13: case 17: case 18: case 25:
        return true;
    default:
        return false;
    }
}

static QString assetPicture(const QString &src)
{
    QString s = src.trimmed();
    // Empty sources, "..", any colon (a scheme or a drive) and leading slashes or backslashes are
    // dropped; e.g. "assets/img/a.png" becomes "qrc:/assets/img/a.png".
    if (s.isEmpty() || s.contains(QLatin1String("..")) || s.contains(QLatin1Char(':'))
        || s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('\\')))
        return {};
    if (s.startsWith(QLatin1String("assets/")))
        s = s.mid(7);
    return QStringLiteral("qrc:/assets/") + s;
}

QString assetHtml(const QString &html, int pictureWidth)
{
    // Any element with a src attribute becomes an <img> of the asset it names.
    static const QRegularExpression element(
        QStringLiteral("<\\s*([a-zA-Z][a-zA-Z0-9]*)([^>]*?)\\bsrc\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))[^>]*>"));
    QString out;
    qsizetype last = 0;
    auto it = element.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // Text between matches is copied unchanged; only matched elements are rewritten.
        out += html.mid(last, m.capturedStart() - last);
        QString src = m.captured(4);
        if (src.isEmpty())
            src = m.captured(5);
        if (src.isEmpty())
            src = m.captured(6);
        const QString url = assetPicture(src);
        if (!url.isEmpty())
            out += QStringLiteral("<img src=\"%1\" width=\"%2\">").arg(url.toHtmlEscaped()).arg(pictureWidth);
        last = m.capturedEnd();
    }
    out += html.mid(last);
    return out;
}

} // namespace PracticeBank
