// Asset readers, report item texts and the fixed choice lists.
#include "categorymodel.h"
#include "contactModel.h"
#include "gameType.h"
#include "levelmodel.h"
#include "offlineImageModel.h"
#include "questionModel.h"
#include "questionjson.h"

#include <QVariantMap>

namespace {

// Reads the file, then decodes the list stored under key. A read failure and a decode failure both
// return nullopt, and whichever step failed leaves its reason in error.
template<class Row>
std::optional<QList<Row>> loadList(const QString &path, const char *key, QString *error)
{
    auto text = rec::readFile(path, error);
    if (!text)
        return std::nullopt;
    return rec::decodeListUnder<Row>(*text, key, error);
}

// Turns each entry into a {name, id} map, in list order, for the choice lists given to QML.
template<class T>
QVariantList choicesVariant(const QList<T> &entries)
{
    QVariantList out;
    for (const T &e : entries)
        out.append(QVariantMap{{QStringLiteral("name"), e.name}, {QStringLiteral("id"), e.id}});
    return out;
}

template<class T>
QByteArray itemsText(const QList<T> &items)
{
    auto json = rec::toJsonArray(items);
    // If any item cannot be written, the result is an empty JSON list. Otherwise the JSON is
    // compact, with invalid UTF-8 inside texts replaced rather than thrown on.
    if (!json)
        return QByteArrayLiteral("[]");
    return QByteArray::fromStdString(json->dump(-1, ' ', false, rec::Json::error_handler_t::replace));
}

} // namespace

namespace questionModel {
// Decodes text already in memory; loadBank below does the same from a file path under the same
// key.
std::optional<QList<Questionresult>> readBank(const QByteArray &text, QString *error)
{
    return rec::decodeListUnder<Questionresult>(text, kListKey, error);
}
std::optional<QList<Questionresult>> loadBank(const QString &path, QString *error)
{
    return loadList<Questionresult>(path, kListKey, error);
}
} // namespace questionModel

namespace categorymodel {
std::optional<QList<CategoryResult>> readSubjects(const QByteArray &text, QString *error)
{
    return rec::decodeListUnder<CategoryResult>(text, kListKey, error);
}
std::optional<QList<CategoryResult>> loadSubjects(const QString &path, QString *error)
{
    return loadList<CategoryResult>(path, kListKey, error);
}
} // namespace categorymodel

namespace levelmodel {
std::optional<QList<Result>> readClassLevels(const QByteArray &text, QString *error)
{
    return rec::decodeListUnder<Result>(text, kListKey, error);
}
std::optional<QList<Result>> loadClassLevels(const QString &path, QString *error)
{
    return loadList<Result>(path, kListKey, error);
}
} // namespace levelmodel

namespace questionjson {
// Both overloads go through itemsText, so a question list and an analysis list both fall back to
// "[]" the same way.
QByteArray listText(const QList<QuestionJson> &items) { return itemsText(items); }
QByteArray listText(const QList<AnalysisJson> &items) { return itemsText(items); }
} // namespace questionjson

namespace contactModel {
QList<ContactModel> ContactModel::all()
{
    // A fixed order is shown to the user; Others comes last yet carries id 0.
    return {{QStringLiteral("Commedation"), 1},
            {QStringLiteral("Business"), 2},
            {QStringLiteral("Error Report"), 3},
            {QStringLiteral("Pricing"), 4},
            {QStringLiteral("Others"), 0}};
}
QVariantList ContactModel::allVariant() { return choicesVariant(all()); }
} // namespace contactModel

namespace gameType {
QList<GameType> GameType::all()
{
    return {{QStringLiteral("Millionaire Game"), 1}, {QStringLiteral("Fame Game"), 2}};
}
QVariantList GameType::allVariant() { return choicesVariant(all()); }

QList<ScoreType> ScoreType::all()
{
    return {{QStringLiteral("Score"), 1}, {QStringLiteral("Speed(Score Per Minute)"), 2}};
}
QVariantList ScoreType::allVariant() { return choicesVariant(all()); }
} // namespace gameType

namespace offlineImageModel {
QStringList OfflineImages::allPaths()
{
    // Builds eight asset paths of the form assets/advert/<name>.jpg, in the order the names are
    // listed.
    static const char *const names[] = {"1678653028", "1678653059", "1678653076", "1678653096",
                                        "1678653110", "1678653124", "1678653141", "1678653156"};
    QStringList out;
    for (const char *n : names)
        out.append(QStringLiteral("assets/advert/%1.jpg").arg(QLatin1String(n)));
    return out;
}
// Wraps each path from allPaths in a record, so both lists share one order and length.
QList<OfflineImages> OfflineImages::all()
{
    QList<OfflineImages> out;
    for (const QString &p : allPaths())
        out.append(OfflineImages{p});
    return out;
}
} // namespace offlineImageModel
