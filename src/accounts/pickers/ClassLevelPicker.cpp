/*
 * Loads class levels from the subject catalogue into a list of {id, name} maps and keeps one
 * chosen index into it. getLevel rebuilds the list and always resets the choice to -1, so a reload
 * has to be followed by choose or chooseId. The selection getters read the id and name back out of
 * the chosen map.
 */
#include "ClassLevelPicker.h"

#include <QDebug>

#include "SubjectCatalogue.h"

ClassLevelPicker::ClassLevelPicker(QObject *parent) : QObject(parent) {}

bool ClassLevelPicker::getLevel()
{
    QString error;
    const auto records = SubjectCatalogue::instance()->classLevelRecords(&error);
    // The list is cleared before the check, so a failed read leaves it empty instead of holding
    // the previous levels.
    m_levels.clear();
    if (records) {
        for (const levelmodel::Result &r : *records) {
            // A record without an id stores an invalid QVariant, which selectedClassId turns into
            // null and chooseId skips.
            m_levels << QVariantMap{{QStringLiteral("id"), r.id ? QVariant::fromValue(*r.id) : QVariant()},
                                    {QStringLiteral("name"), r.name.value_or(QString())}};
        }
        m_error.clear();
    } else {
        qWarning() << "Class levels not read:" << error;
        m_error = QStringLiteral("The class levels could not be read.");
    }
    // selectionChanged is sent only if a choice existed, since going from -1 to -1 is no change.
    const bool hadChoice = m_selected >= 0;
    m_selected = -1;
    Q_EMIT levelsChanged();
    if (hadChoice)
        Q_EMIT selectionChanged();
    return bool(records);
}

void ClassLevelPicker::choose(int index)
{
    // An out-of-range index, such as 5 on a three-entry list, collapses to -1, so the call clears
    // any current choice.
    const int next = index >= 0 && index < m_levels.size() ? index : -1;
    if (next == m_selected)
        return;
    m_selected = next;
    Q_EMIT selectionChanged();
}

bool ClassLevelPicker::chooseId(const QVariant &classLevelId)
{
    // The wanted value and each row's id both pass through classLevelId, so they are compared in
    // the same form. A wanted value it rejects leaves found at -1 and clears the choice.
    const auto wanted = SubjectCatalogue::classLevelId(classLevelId);
    int found = -1;
    if (wanted) {
        // The found < 0 test stops at the first match, so duplicate ids select the earliest row.
        for (int i = 0; i < m_levels.size() && found < 0; ++i) {
            const QVariant id = m_levels.at(i).toMap().value(QStringLiteral("id"));
            if (id.isValid() && SubjectCatalogue::classLevelId(id) == wanted)
                found = i;
        }
    }
    if (found != m_selected) {
        m_selected = found;
        Q_EMIT selectionChanged();
    }
    return found >= 0;
}

QVariant ClassLevelPicker::selectedClassId() const
{
    if (m_selected < 0)
        return QVariant::fromValue(nullptr);
    const QVariant id = m_levels.at(m_selected).toMap().value(QStringLiteral("id"));
    return id.isValid() ? id : QVariant::fromValue(nullptr);
}

QString ClassLevelPicker::selectedClassIdText() const
{
    if (m_selected < 0)
        return QString();
    const QVariant id = m_levels.at(m_selected).toMap().value(QStringLiteral("id"));
    // The id is written through toLongLong, so an id of 7 gives "7".
    return id.isValid() ? QString::number(id.toLongLong()) : QString();
}

QString ClassLevelPicker::selectedName() const
{
    return m_selected < 0 ? QString() : m_levels.at(m_selected).toMap().value(QStringLiteral("name")).toString();
}
