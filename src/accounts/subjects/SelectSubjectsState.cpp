/*
 * Holds the subject-choice screen's state. getCategoryData fills the chip maps from the shared
 * catalogue for the stored class level. tapChip edits the chosen entries through AccountRules.
 * registerSubjects writes exactly five rows asynchronously, then emits saved and, if navigate is
 * on, replaces the screen with the hub. The saving flag blocks a second save while one runs.
 */
#include "SelectSubjectsState.h"

#include <QDebug>
#include <QPointer>

#include "Platform.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "rules/AccountRules.h"
#include "util/Navigator.h"
#include "util/Utility.h"
#include "state/GetQuestionProvider.h"
#include "util/Utility.h"

SelectSubjectsState::SelectSubjectsState(QObject *parent)
    : QObject(parent), m_chosen(SubjectCatalogue::preselectedEntries())
{
}

QString SelectSubjectsState::saveFailedMessage()
{
    return QStringLiteral("Your subjects could not be saved. Please try again.");
}

QString SelectSubjectsState::loadFailedMessage()
{
    return QStringLiteral("The subjects could not be loaded.");
}

void SelectSubjectsState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

void SelectSubjectsState::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT isSavingChanged();
}

void SelectSubjectsState::getCategoryData()
{
    SubjectCatalogue *catalogue = SubjectCatalogue::instance();
    // ensureLoaded may leave the catalogue unloaded; one direct load is then tried before the
    // error path.
    catalogue->ensureLoaded();
    if (!catalogue->loaded())
        catalogue->load();
    Box *box = Box::score();
    const QVariant level = box ? box->get(QStringLiteral("level_id")) : QVariant();
    // The old chips are cleared first, so a failed load leaves an empty list with loadError set.
    m_subjects.clear();
    if (catalogue->loaded()) {
        for (const CategoryResult &s : catalogue->subjectsFor(level)) {
            // A missing id becomes an invalid QVariant, and a missing name becomes the text
            // "null".
            m_subjects << QVariantMap{{QStringLiteral("id"), s.id ? QVariant::fromValue(*s.id) : QVariant()},
                                      {QStringLiteral("name"), s.name.value_or(QStringLiteral("null"))},
                                      {QStringLiteral("entry"), SubjectCatalogue::entryFor(s)}};
        }
        m_loadError.clear();
        m_loaded = true;
    } else {
        qWarning() << "SelectSubjects: subjects not loaded:" << catalogue->loadError();
        m_loadError = loadFailedMessage();
        m_loaded = false;
    }
    Q_EMIT subjectsChanged();
}

void SelectSubjectsState::tapChip(const QString &entry)
{
    const QStringList next = AccountRules::toggleEntry(m_chosen, entry);
    // A refused sixth entry comes back as an equal list, so no change signal fires.
    if (next == m_chosen)
        return;
    m_chosen = next;
    Q_EMIT chosenChanged();
}

bool SelectSubjectsState::registerSubjects(const QVariant &context)
{
    // A save already running rejects the call without a toast.
    if (m_saving)
        return false;
    if (!AccountRules::choiceComplete(m_chosen)) {
        setSaving(false);
        Utility::instance()->toastMessage(context, QStringLiteral("Error"), AccountRules::choiceIncompleteMessage());
        return false;
    }
    Box *box = Box::score();
    const QVariant userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    // The stored user id both owns the new rows and selects the old rows that are replaced.
    const QVariantList rows = SubjectCatalogue::entriesToRows(m_chosen, userId);
    setSaving(true);
    // The guard lets the callback ignore a reply that arrives after this state was destroyed.
    QPointer<SelectSubjectsState> self(this);
    // The student's earlier rows go and the five new ones come in one transaction: a
    // failed insert leaves the table as it was, and the student stays here to retry.
    DatabaseHelper::instance()->replaceSubjects(userId, rows, [self, context](const DbResult &r) {
        if (!self)
            return;
        if (!r.ok()) {
            qWarning() << "SelectSubjects: saving failed:" << r.error;
            // The flag is cleared only on failure; after success it stays on while the screen is
            // replaced.
            self->setSaving(false);
            Utility::instance()->toastMessage(context, QStringLiteral("Error"), saveFailedMessage());
            Q_EMIT self->saveFailed(r.error);
            return;
        }
        const bool windows = Platform::instance()->isWindows();
        const QString hub = AccountRules::hubScreen(windows);
        // Handlers of saved may destroy this object, so self is checked again before m_navigate is
        // read; on Windows no transition is asked for.
        Q_EMIT self->saved(hub);
        // The Windows hub takes another window shape: it comes in without a transition.
        if (self && self->m_navigate)
            Navigator::instance()->replaceTop(hub, {}, !windows);
    });
    return true;
}
