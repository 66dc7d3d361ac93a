/*
 * Holds the subject list read from an asset and splits it by each subject's level into three
 * overlapping lists, one of which is chosen for a class level id that QML may pass as an integer,
 * a real or digit text. A single shared instance is made on first use and given to QML with C++
 * ownership. load and loadFromText refill every list through setLists and emit changed. Class
 * levels are read from their own file on each request, and subjects convert between "id: name"
 * entry strings and row maps.
 */
#include "SubjectCatalogue.h"

#include <QQmlEngine>

#include <cmath>

namespace {
// Created on the first call to instance() and never deleted here; setInstance only swaps the
// pointer.
SubjectCatalogue *s_catalogue = nullptr;

// Indexed by class level id minus 7, so ids 7 to 15 map to these nine labels in order.
const char *const kLabels[] = {"JSS 1", "JSS 2", "JSS 3", "SSS 1", "SSS 2", "SSS 3", "NECO", "JAMB", "WAEC"};
} // namespace

SubjectCatalogue::SubjectCatalogue(const QString &subjectPath, const QString &classLevelPath, QObject *parent)
    : QObject(parent), m_subjectPath(subjectPath), m_classLevelPath(classLevelPath)
{
}

SubjectCatalogue *SubjectCatalogue::instance()
{
    if (!s_catalogue)
        s_catalogue = new SubjectCatalogue(QString::fromLatin1(categorymodel::kAssetPath));
    return s_catalogue;
}

void SubjectCatalogue::setInstance(SubjectCatalogue *instance)
{
    s_catalogue = instance;
}

SubjectCatalogue *SubjectCatalogue::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership keeps the QML engine from deleting the shared instance.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool SubjectCatalogue::load()
{
    // Set before reading, so ensureLoaded never retries after a failed load.
    m_tried = true;
    QString error;
    auto text = rec::readFile(m_subjectPath, &error);
    if (!text) {
        setLists({}, error);
        return false;
    }
    return loadFromText(*text);
}

bool SubjectCatalogue::loadFromText(const QByteArray &text)
{
    m_tried = true;
    QString error;
    auto rows = categorymodel::readSubjects(text, &error);
    if (!rows) {
        setLists({}, error);
        return false;
    }
    setLists(std::move(*rows), {});
    return true;
}

void SubjectCatalogue::ensureLoaded()
{
    if (!m_tried)
        load();
}

void SubjectCatalogue::setLists(QList<CategoryResult> all, const QString &error)
{
    m_all = std::move(all);
    m_jss.clear();
    m_sss.clear();
    m_becd.clear();
    // The lists overlap: level 0 goes into all three lists, level 4 into JSS and BECD, and level 2
    // only into JSS.
    for (const CategoryResult &s : std::as_const(m_all)) {
        if (inJss(s.level))
            m_jss.append(s);
        if (inSss(s.level))
            m_sss.append(s);
        if (inBecd(s.level))
            m_becd.append(s);
    }
    m_error = error;
    m_loaded = error.isEmpty();
    Q_EMIT changed();
}

const QList<CategoryResult> &SubjectCatalogue::list(ListKind kind)
{
    switch (kind) {
    case Jss: return jssSubjects();
    case Sss: return sssSubjects();
    case Becd: return becdSubjects();
    case All: break;
    }
    return allSubjects();
}

const QList<CategoryResult> &SubjectCatalogue::subjectsFor(const QVariant &classLevelId)
{
    return list(listForClass(classLevelId));
}

QVariantList SubjectCatalogue::subjectsForClass(const QVariant &classLevelId)
{
    return rec::toVariantList(subjectsFor(classLevelId));
}

QStringList SubjectCatalogue::entriesForClass(const QVariant &classLevelId)
{
    QStringList out;
    for (const CategoryResult &s : subjectsFor(classLevelId))
        out << entryFor(s);
    return out;
}

// ---- rules ----------------------------------------------------------------------

bool SubjectCatalogue::levelMatches(const rec::Json &level, int n)
{
    // A level matches an integer equal to n or the exact decimal text of n. For n = 2, both 2 and
    // "2" match, while "02", 2.0 and true do not.
    if (level.is_number_integer())
        return level.is_number_unsigned() ? level.get<std::uint64_t>() == std::uint64_t(n)
                                          : level.get<std::int64_t>() == n;
    if (level.is_string())
        return level.get<std::string>() == std::to_string(n);
    return false;
}

bool SubjectCatalogue::inJss(const rec::Json &level)
{
    return levelMatches(level, 2) || levelMatches(level, 0) || levelMatches(level, 4);
}

bool SubjectCatalogue::inSss(const rec::Json &level)
{
    return levelMatches(level, 1) || levelMatches(level, 0);
}

bool SubjectCatalogue::inBecd(const rec::Json &level)
{
    return levelMatches(level, 3) || levelMatches(level, 0) || levelMatches(level, 4);
}

std::optional<int> SubjectCatalogue::classLevelId(const QVariant &value)
{
    // An invalid or null variant has no id; booleans and other types fall to the default case and
    // have none either.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (!ok || v < INT_MIN || v > INT_MAX)
            return std::nullopt;
        return int(v);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML arrive as reals.
        const double d = value.toDouble();
        // Only finite whole reals within int range count: 8.0 gives 8, while 8.5, NaN or 3e9 give
        // no id.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > INT_MAX)
            return std::nullopt;
        return int(d);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        // Only ASCII digits with one optional leading minus pass: "08" gives 8, while "+8", " 8",
        // "-" and non-ASCII digits give no id. toInt then rejects values outside int range.
        for (int i = 0; i < text.size(); ++i)
            if (!(text.at(i).isDigit() && text.at(i).unicode() < 128) && !(i == 0 && text.at(i) == u'-' && text.size() > 1))
                return std::nullopt;
        bool ok = false;
        const int v = text.toInt(&ok, 10);
        return ok ? std::optional<int>(v) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

SubjectCatalogue::ListKind SubjectCatalogue::listForClass(const QVariant &classLevelId)
{
    const auto id = SubjectCatalogue::classLevelId(classLevelId);
    if (!id)
        return All;
    // Ids 7-9 select the JSS list, 10-12 the SSS list and 16 the BECD list. Ids 13-15, any other
    // number and unreadable ids get every subject.
    if (*id >= 7 && *id <= 9)
        return Jss;
    if (*id >= 10 && *id <= 12)
        return Sss;
    if (*id == 16)
        return Becd;
    return All;
}

QString SubjectCatalogue::classLevelLabel(const QVariant &classLevelId)
{
    const auto id = SubjectCatalogue::classLevelId(classLevelId);
    // Ids 7 to 15 name a label: 10 gives "SSS 1" and 15 gives "WAEC". Every other value, 16 and
    // unreadable ids included, shows as "BECD".
    if (id && *id >= 7 && *id <= 15)
        return QString::fromLatin1(kLabels[*id - 7]);
    return QStringLiteral("BECD");
}

std::optional<QList<levelmodel::Result>> SubjectCatalogue::classLevelRecords(QString *error) const
{
    return levelmodel::loadClassLevels(m_classLevelPath, error);
}

QVariantList SubjectCatalogue::classLevels()
{
    // Reads the file anew on each call. A failed read shows as an empty list and its error is
    // dropped.
    auto rows = classLevelRecords();
    return rows ? rec::toVariantList(*rows) : QVariantList();
}

// ---- entries ----------------------------------------------------------------------

QString SubjectCatalogue::entryFor(const QVariant &subjectId, const QString &name)
{
    const QString id = subjectId.isNull() ? QStringLiteral("null") : subjectId.toString();
    return id + QStringLiteral(": ") + name;
}

QString SubjectCatalogue::entryFor(const CategoryResult &subject)
{
    // An absent id or name is written as "null", giving entries such as "3: MATHEMATICS" or "null:
    // null".
    return (subject.id ? QString::number(*subject.id) : QStringLiteral("null")) + QStringLiteral(": ")
           + subject.name.value_or(QStringLiteral("null"));
}

QVariantMap SubjectCatalogue::entryToRow(const QString &entry, const QVariant &userId)
{
    // Parses an entry such as "3: MATHEMATICS". The id is the trimmed text before the first colon
    // (3), and the subject is the text after the last colon (" MATHEMATICS", leading space kept).
    // A missing colon or a non-numeric id such as "null" gives an empty map.
    const qsizetype first = entry.indexOf(u':');
    if (first < 0)
        return {};
    bool ok = false;
    const qlonglong id = entry.left(first).trimmed().toLongLong(&ok, 10);
    if (!ok)
        return {};
    const qsizetype last = entry.lastIndexOf(u':');
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("_id"), QVariant::fromValue(id)},
            {QStringLiteral("subject"), entry.mid(last + 1)}};
}

QVariantList SubjectCatalogue::entriesToRows(const QStringList &entries, const QVariant &userId)
{
    QVariantList out;
    for (const QString &e : entries) {
        const QVariantMap row = entryToRow(e, userId);
        // Entries that do not parse are left out, so the result can be shorter than entries.
        if (!row.isEmpty())
            out.append(row);
    }
    return out;
}

QString SubjectCatalogue::rowToEntry(const QVariantMap &row)
{
    const QVariant id = row.value(QStringLiteral("_id"));
    const QVariant subject = row.value(QStringLiteral("subject"));
    // Joins with a bare colon, without the space entryFor adds. A missing key reads as an invalid,
    // null variant and is written as "null".
    return (id.isNull() ? QStringLiteral("null") : id.toString()) + QLatin1Char(':')
           + (subject.isNull() ? QStringLiteral("null") : subject.toString());
}

QStringList SubjectCatalogue::rowsToEntries(const QVariantList &rows)
{
    QStringList out;
    // An element that is not a map converts to an empty map and so becomes "null:null".
    for (const QVariant &r : rows)
        out << rowToEntry(r.toMap());
    return out;
}

QStringList SubjectCatalogue::preselectedEntries()
{
    return {QStringLiteral("3: MATHEMATICS"), QStringLiteral("4: ENGLISH LANGUAGE")};
}
