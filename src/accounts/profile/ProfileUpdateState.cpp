/*
 * Backs the profile update form: start() fills the form once from the loaded profile or the
 * session box, loads the class levels and chips, and merges the student's stored subject rows into
 * the choice. Class picks, chip taps and picture picks edit the form until submit() locks it,
 * takes a snapshot, checks it and sends it through GeneralSettings. An accepted reply writes the
 * class into the box and replaces the subject rows before the message, ProfileSaves::saved() and
 * the hub follow. QPointer checks let callbacks finish these shared writes after the page has
 * gone, and a file-wide sequence keeps a late answer from overwriting a newer one.
 */
#include "ProfileUpdateState.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>
#include <QWindow>

#include "ApiService.h"
#include "AppNetwork.h"
#include "PicturePicker.h"
#include "Platform.h"
#include "NetLog.h"
#include "ProfileRules.h"
#include "RequestTimeout.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "rules/AccountRules.h"
#include "state/GeneralSettings.h"
#include "util/Navigator.h"
#include "util/Utility.h"

namespace {
// Reduces a class level to the text that is sent and compared: a value SubjectCatalogue recognises
// as a class level id becomes its decimal digits, anything else becomes trimmed text, and an empty
// result means no class.
QString levelText(const QVariant &level)
{
    if (auto id = SubjectCatalogue::classLevelId(level))
        return QString::number(*id);
    return ProfileRules::text(level).trimmed();
}
} // namespace

ProfileUpdateState::ProfileUpdateState(QObject *parent) : QObject(parent)
{
    // Any change of the shared settings is passed on as profileChanged, so the header's picture
    // follows a profile reply that comes after start().
    connect(GeneralSettings::instance(), &GeneralSettings::changed, this, &ProfileUpdateState::profileChanged);
}

QString ProfileUpdateState::requestFailedMessage()
{
    return QStringLiteral("Your profile could not be updated. Check your connection and try again.");
}

// An empty error, or the client's unreachable or timeout text, gives requestFailedMessage(); any
// other text is returned unchanged.
QString ProfileUpdateState::failureMessage(const QString &error)
{
    // No reply, or none in time: the connection is what the student can look at.
    if (error.isEmpty() || error == ApiService::unreachableMessage() || error == RequestTimeout::message())
        return requestFailedMessage();
    // A reply came: the client's words for what was wrong with it.
    return error;
}

QString ProfileUpdateState::subjectsNotSavedMessage()
{
    return QStringLiteral("Your profile was updated, but your subjects could not be saved. Please try again.");
}

void ProfileUpdateState::setName(const QString &name)
{
    // While an update runs the form is locked, so typed changes are dropped; an unchanged value
    // emits nothing, which keeps a two-way binding from looping.
    if (m_loading || name == m_name)
        return;
    m_name = name;
    Q_EMIT formChanged();
}

void ProfileUpdateState::setContact(const QString &contact)
{
    if (m_loading || contact == m_contact)
        return;
    m_contact = contact;
    Q_EMIT formChanged();
}

void ProfileUpdateState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

void ProfileUpdateState::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT isLoadingChanged();
}

void ProfileUpdateState::setChosen(const QStringList &chosen)
{
    // Every change to m_chosen in this file goes through here, so chosenChanged fires once per
    // real change and never for an equal list.
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    Q_EMIT chosenChanged();
}

QString ProfileUpdateState::pickedImage() const
{
    return m_pickedFile.isEmpty() ? QString() : QUrl::fromLocalFile(m_pickedFile).toString();
}

QString ProfileUpdateState::profilePictureUrl() const
{
    return ProfileRules::pictureUrl(GeneralSettings::instance()->profileModel());
}

bool ProfileUpdateState::hasCamera() const
{
    return PicturePicker::instance()->hasCamera();
}

QVariant ProfileUpdateState::classId() const
{
    // A picked index in range wins and its map's "id" is returned as the asset holds it; otherwise
    // the box's "level_id" is used, and with no box the result is an invalid QVariant.
    if (m_selectedClass >= 0 && m_selectedClass < m_classLevels.size())
        return m_classLevels.at(m_selectedClass).toMap().value(QStringLiteral("id"));
    const Box *box = Box::score();
    return box ? box->get(QStringLiteral("level_id")) : QVariant();
}

int ProfileUpdateState::shownClassIndex() const
{
    if (m_selectedClass >= 0 && m_selectedClass < m_classLevels.size())
        return m_selectedClass;
    const Box *box = Box::score();
    // Both the stored level and each asset id go through levelText, so they are compared in the
    // same reduced form; the first match wins, and an empty stored level or no match gives -1.
    const QString stored = levelText(box ? box->get(QStringLiteral("level_id")) : QVariant());
    if (stored.isEmpty())
        return -1;
    for (int i = 0; i < m_classLevels.size(); ++i) {
        if (levelText(m_classLevels.at(i).toMap().value(QStringLiteral("id"))) == stored)
            return i;
    }
    return -1;
}

void ProfileUpdateState::start()
{
    Box *box = Box::score();
    // The id is kept as a QVariant for the database calls and as text for the profile request.
    m_storedUserId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    // The id as an integer, whether the box holds 101 or "101".
    if (const auto id = AppNetwork::studentId(m_storedUserId))
        m_storedUserId = QVariant::fromValue(*id);
    m_userId = ProfileRules::text(m_storedUserId);
    qCDebug(lcState).noquote() << "userID===>" + m_userId;
    GeneralSettings *settings = GeneralSettings::instance();
    // With no user id no profile request is sent, but the form is still filled from whatever is
    // loaded.
    if (!m_userId.isEmpty())
        settings->getProfile(m_userId, GeneralSettings::Done());

    // The form is filled once, from what is loaded now; a later reply moves only the
    // header's picture.
    const QVariantMap model = settings->profileModel();
    // Each field is read through ProfileRules::profileValue from the settings' current model and
    // the box; one formChanged covers all three.
    m_name = ProfileRules::profileValue(model, box, QStringLiteral("fullname"));
    m_email = ProfileRules::profileValue(model, box, QStringLiteral("email"));
    m_contact = ProfileRules::profileValue(model, box, QStringLiteral("mobile_number"));
    Q_EMIT formChanged();

    // refreshChips then builds the chips for classId(), which before any pick is the stored class.
    m_classLevels = SubjectCatalogue::instance()->classLevels();
    Q_EMIT classLevelsChanged();
    refreshChips();

    // The query answers later: the rows are dropped if the page was destroyed first, and a failed
    // read only logs, leaving the choice as it is.
    QPointer<ProfileUpdateState> self(this);
    DatabaseHelper::instance()->querySubjectBtUser(
        QStringLiteral("subjectsTable"), m_storedUserId, [self](const DbResult &r) {
            if (!self)
                return;
            if (!r.ok()) {
                qWarning() << "ProfileUpdate: the stored subjects could not be read:" << r.error;
                return;
            }
            self->storedRowsArrived(r.rows);
        });
}

void ProfileUpdateState::storedRowsArrived(const QVariantList &rows)
{
    // A class picked before the rows came has started the choice again: the rows of
    // the earlier class no longer apply.
    if (m_classPicked)
        return;
    // Stored entries are appended after those already chosen, skipping duplicates and stopping at
    // maxSubjects; e.g. with a limit of 5 and 2 chosen, only the first 3 new distinct entries are
    // kept.
    QStringList chosen = m_chosen;
    for (const QString &entry : SubjectCatalogue::rowsToEntries(rows)) {
        if (chosen.size() >= AccountRules::maxSubjects)
            break;
        if (!chosen.contains(entry))
            chosen.append(entry);
    }
    setChosen(chosen);
}

void ProfileUpdateState::refreshChips()
{
    SubjectCatalogue *catalogue = SubjectCatalogue::instance();
    // When the catalogue is still not loaded after ensureLoaded the chips stay empty and
    // subjectsError carries the message; a chip's missing id becomes an invalid QVariant and a
    // missing name an empty string.
    catalogue->ensureLoaded();
    m_chips.clear();
    if (catalogue->loaded()) {
        for (const CategoryResult &s : catalogue->subjectsFor(classId())) {
            m_chips << QVariantMap{{QStringLiteral("id"), s.id ? QVariant::fromValue(*s.id) : QVariant()},
                                   {QStringLiteral("name"), s.name.value_or(QString())},
                                   {QStringLiteral("entry"), SubjectCatalogue::entryFor(s)}};
        }
        m_subjectsError.clear();
    } else {
        qWarning() << "ProfileUpdate: subjects not loaded:" << catalogue->loadError();
        m_subjectsError = QStringLiteral("The subjects could not be loaded.");
    }
    // Emitted in both branches, since chips, subjectsError and the shown index all notify through
    // classChanged.
    Q_EMIT classChanged();
}

void ProfileUpdateState::pickClass(int index)
{
    // Picks during an update and indexes out of range are ignored; m_classPicked is set first so
    // stored rows that arrive later cannot refill the choice, and the index moves before the chips
    // are rebuilt for the new class.
    if (m_loading || index < 0 || index >= m_classLevels.size())
        return;
    m_classPicked = true;
    setChosen(SubjectCatalogue::preselectedEntries());
    m_selectedClass = index;
    refreshChips();
}

void ProfileUpdateState::tapChip(const QString &entry)
{
    if (m_loading)
        return;
    // The add and remove rule lives in AccountRules::toggleEntry; setChosen then ignores a tap
    // that left the list unchanged.
    setChosen(AccountRules::toggleEntry(m_chosen, entry));
}

void ProfileUpdateState::pickPicture(int source, QWindow *window)
{
    if (m_loading)
        return;
    QPointer<ProfileUpdateState> self(this);
    // Any source other than Camera falls back to the gallery, so 0 and unknown values both pick
    // from the library.
    const auto kind = source == PicturePicker::Camera ? PicturePicker::Camera : PicturePicker::Gallery;
    PicturePicker::instance()->pick(kind, qmlEngine(this), window, [self](const QString &path) {
        // Checked again on return: the page may have gone, or an update may have started, while
        // the picker was open.
        if (!self || self->m_loading)
            return;
        const QString file = PicturePicker::checkedFile(path);
        if (file.isEmpty())
            return; // cancelled: the picture picked before stays
        self->m_pickedFile = file;
        Q_EMIT self->pictureChanged();
    });
}

ProfileSaves *ProfileSaves::instance()
{
    // Created once on first use and never deleted, so saved() can still be emitted from callbacks
    // whose page has gone.
    static ProfileSaves *saves = new ProfileSaves;
    return saves;
}

namespace {
// The updates sent in this run, and the last one whose answer was written: an answer
// that comes after a later update's has been written changes nothing.
quint64 s_updatesSent = 0;
quint64 s_lastWritten = 0;
} // namespace

void ProfileUpdateState::updateFailed(const QPointer<ProfileUpdateState> &self, const QVariant &context,
                                      const QString &title, const QString &message)
{
    // A page that has gone is no longer named as the caller.
    Utility::instance()->toastMessage(self ? context : QVariant(), title, message);
    if (!self)
        return;
    // Unlocking before failed() means a handler of failed() already sees isLoading false and can
    // edit or resend the form.
    self->setLoading(false);
    Q_EMIT self->failed(message);
}

bool ProfileUpdateState::submit(const QVariant &context)
{
    // A press while one runs answers false and shows nothing.
    if (m_loading)
        return false;
    const QString error = QStringLiteral("Error");
    // The snapshot the request is made of.
    const QString name = m_name;
    const QString contact = m_contact;
    const QStringList entries = m_chosen;
    const QString picture = m_pickedFile;
    // The level is fixed now, so a class picked after the press changes neither what is sent nor
    // what is written.
    const QString level = levelText(classId());

    // The checks run in this order and stop at the first: a name of only spaces counts as blank,
    // the contact is not trimmed, fewer than maxSubjects entries is refused, then a missing class;
    // each shows the "Error" toast and leaves the form unlocked.
    if (name.trimmed().isEmpty()) {
        Utility::instance()->toastMessage(context, error, nameMissingMessage());
        return false;
    }
    if (contact.isEmpty()) {
        Utility::instance()->toastMessage(context, error, contactMissingMessage());
        return false;
    }
    if (entries.size() < AccountRules::maxSubjects) {
        Utility::instance()->toastMessage(context, error, AccountRules::choiceIncompleteMessage());
        return false;
    }
    if (level.isEmpty()) {
        Utility::instance()->toastMessage(context, error, classMissingMessage());
        return false;
    }

    setLoading(true);
    const QVariant storedUserId = m_storedUserId;
    // The counter is shared by every page in this run, and this press's number travels with the
    // callback.
    const quint64 sequence = ++s_updatesSent;
    QPointer<ProfileUpdateState> self(this);
    // An answer that has been accepted is carried through to its end (the class, the
    // rows and the message) also when the page has gone meanwhile; only the way to the
    // hub belongs to the page.
    GeneralSettings::instance()->getUpdateProfile(
        m_userId, name, contact, level, picture,
        [self, context, entries, level, storedUserId, sequence](bool ok, const QVariant &value) {
            // A transport failure writes nothing and shows failureMessage's text with no title.
            if (!ok) {
                qWarning().noquote() << "ProfileUpdate: the update failed:" << value.toString();
                updateFailed(self, context, QString(), failureMessage(value.toString()));
                return;
            }
            const QVariantMap reply = value.toMap();
            const QString message = ProfileRules::text(reply.value(QStringLiteral("message")));
            // Only a status that converts to 200 counts as accepted; a missing status or any other
            // value is a refusal, shown with the service's message or, when that is empty, the
            // generic one.
            if (reply.value(QStringLiteral("status")).toLongLong() != 200
                || reply.value(QStringLiteral("status")).isNull()) {
                updateFailed(self, context, QString(), message.isEmpty() ? requestFailedMessage() : message);
                return;
            }
            // An older press answered late only unlocks its page; e.g. presses 1 and 2 answered as
            // 2 then 1 leave s_lastWritten at 2, and the answer to 1 is dropped.
            if (sequence < s_lastWritten) {
                qCDebug(lcState) << "ProfileUpdate: an earlier update answered after a later one; it is not written";
                if (self)
                    self->setLoading(false);
                return;
            }
            // Set before the rows are written, so an older answer that arrives during the database
            // write is dropped too.
            s_lastWritten = sequence;
            // The session follows the class that was sent, whatever the reply carried.
            if (Box *box = Box::score())
                box->put(QStringLiteral("level_id"), QVariant::fromValue(level.toLongLong()));
            // Rows come from the press's snapshot and the id read at start(), not from the form as
            // it stands now.
            const QVariantList rows = SubjectCatalogue::entriesToRows(entries, storedUserId);
            for (const QString &entry : entries)
                qCDebug(lcState).noquote() << "this are the subject " + entry;
            DatabaseHelper::instance()->replaceSubjects(
                storedUserId, rows, [self, context, message](const DbResult &r) {
                    qCDebug(lcState).noquote() << "this are the result  " + QString::number(r.value);
                    if (!r.ok()) {
                        qWarning() << "ProfileUpdate: the subjects could not be saved:" << r.error;
                        // The profile was accepted but the rows were not written; the message says
                        // so under the "Error" title.
                        updateFailed(self, context, QStringLiteral("Error"), subjectsNotSavedMessage());
                        return;
                    }
                    // saved() goes out even when the page has gone, so other profile views read
                    // again; only updated() and the navigation need the page.
                    Utility::instance()->toastMessage(self ? context : QVariant(), QString(), message);
                    Q_EMIT ProfileSaves::instance()->saved();
                    if (!self)
                        return;
                    const QString hub = AccountRules::hubScreen(Platform::instance()->isWindows());
                    Q_EMIT self->updated(hub);
                    // With navigate off, updated() is still emitted but the stack is left as it
                    // is.
                    if (self && self->m_navigate)
                        Navigator::instance()->replaceAll(hub);
                });
        });
    // true means only that the request went out; the outcome comes later through updated() or
    // failed().
    return true;
}
