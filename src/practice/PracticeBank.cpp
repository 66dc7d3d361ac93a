#include "PracticeBank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace PracticeBank {

std::optional<int> asInt(const QVariant &v)
{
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
        if (d == double(int(d)))
            return int(d);
        return std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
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
    if (list == SubjectList::All)
        return true;
    const auto l = asInt(level);
    if (!l)
        return false;
    switch (list) {
    case SubjectList::Junior:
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
    return v.isUndefined() || v.isNull() || v.isString();
}

std::optional<QVariantList> readSubjects(const QByteArray &json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue list = doc.object().value(QLatin1String("categoryResult"));
    if (!list.isArray())
        return std::nullopt;
    QVariantList out;
    for (const QJsonValue &v : list.toArray()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue id = o.value(QLatin1String("id"));
        // "id" is an integer; a record of the wrong kind fails the whole list.
        if (!id.isDouble() || id.toDouble() != double(id.toInt()))
            return std::nullopt;
        for (const char *k : {"name", "image", "status", "created_at", "updated_at"})
            if (!isTextOrAbsent(o, k))
                return std::nullopt;
        QVariantMap m = o.toVariantMap();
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
    const QVariantList list = options.toList();
    if (list.size() < 5)
        return false;
    for (int i = 1; i <= 4; ++i)
        if (list.at(i).typeId() != QMetaType::QString)
            return false;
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
    if (field.isString()) {
        if (wanted.typeId() == QMetaType::QString)
            return field.toString() == wanted.toString();
        const auto n = asInt(wanted);
        return n && field.toString() == QString::number(*n);
    }
    if (field.isDouble()) {
        // A number matches only a number.
        if (wanted.typeId() == QMetaType::QString)
            return false;
        const auto n = asInt(wanted);
        return n && field.toDouble() == double(*n);
    }
    return false;
}

std::optional<QVariantList> readQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue list = doc.object().value(QLatin1String("questionresult"));
    if (!list.isArray())
        return std::nullopt;
    QVariantList out;
    const QVariant subject(subjectId);
    for (const QJsonValue &v : list.toArray()) {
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

QByteArray readAsset(const QString &path)
{
    QString p = path;
    if (p.startsWith(QLatin1String("assets/")))
        p = p.mid(7);
    QFile f(QStringLiteral(":/assets/") + p);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool isHtmlSubject(const QVariant &subjectId)
{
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
