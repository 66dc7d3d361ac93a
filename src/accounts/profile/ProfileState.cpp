/*
 * Exposes profile fields to QML, reading them on every access from GeneralSettings' profile model
 * and the "score" box through ProfileRules. It also holds the user's subject rows read from the
 * database. start must run first: it takes m_userId from the box, starts connectivity monitoring,
 * requests the profile, emits profileChanged, marks the object started and reads the subjects.
 * Settings changes re-emit profileChanged. A saved profile update, once started, requests the
 * profile again and rereads the subjects.
 */
#include "ProfileState.h"

#include <QDebug>
#include <QPointer>

#include "NetLog.h"
#include "ProfileRules.h"
#include "ProfileUpdateState.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "state/ConnectivityProvider.h"
#include "state/GeneralSettings.h"

ProfileState::ProfileState(QObject *parent) : QObject(parent)
{
    // Every getter reads live data, so one profileChanged signal refreshes all of them whenever
    // the settings change.
    connect(GeneralSettings::instance(), &GeneralSettings::changed, this, &ProfileState::profileChanged);
    // An update that ends after its page has gone lands here, on the view below it.
    connect(ProfileSaves::instance(), &ProfileSaves::saved, this, [this] {
        // Saves that arrive before start are ignored, since the user id is not yet known.
        if (!m_started)
            return;
        if (!m_userId.isEmpty())
            GeneralSettings::instance()->getProfile(m_userId, GeneralSettings::Done());
        Q_EMIT profileChanged();
        readSubjects();
    });
}

QString ProfileState::value(const char *key) const
{
    return ProfileRules::profileValue(GeneralSettings::instance()->profileModel(), Box::score(),
                                      QString::fromLatin1(key));
}

QString ProfileState::nameLine() const
{
    return ProfileRules::nameLine(GeneralSettings::instance()->profileModel(), Box::score());
}

QString ProfileState::email() const { return value("email"); }
QString ProfileState::mobileNumber() const { return value("mobile_number"); }
QString ProfileState::username() const { return value("username"); }

QString ProfileState::classLabel() const
{
    const Box *box = Box::score();
    // With no box an invalid id is passed, and classLevelLabel receives it as is.
    return SubjectCatalogue::classLevelLabel(box ? box->get(QStringLiteral("level_id")) : QVariant());
}

QString ProfileState::pictureUrl() const
{
    return ProfileRules::pictureUrl(GeneralSettings::instance()->profileModel());
}

void ProfileState::start()
{
    Box *box = Box::score();
    const QVariant storedId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    ConnectivityProvider::instance()->startMonitoring();
    // ProfileRules::text turns a whole-number id such as 12.0 into "12", so the request carries no
    // fraction.
    m_userId = ProfileRules::text(storedId);
    qCDebug(lcState).noquote() << "userID===>" + m_userId;
    Q_EMIT started();
    // With no stored id the profile is not requested, but profileChanged still fires so the
    // getters fall back to the box.
    if (!m_userId.isEmpty())
        GeneralSettings::instance()->getProfile(m_userId, GeneralSettings::Done());
    Q_EMIT profileChanged();
    m_started = true;
    readSubjects();
}

void ProfileState::readSubjects()
{
    Box *box = Box::score();
    // The raw stored id is read from the box again, not taken from m_userId, and is passed to the
    // query as is.
    const QVariant storedId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    QPointer<ProfileState> self(this);
    DatabaseHelper::instance()->querySubjectBtUser(
        QStringLiteral("subjectsTable"), storedId, [self](const DbResult &r) {
            // The query may finish after this object is destroyed; the QPointer turns that into a
            // no-op.
            if (!self)
                return;
            if (!r.ok()) {
                // The panel keeps saying that no subject is selected.
                qWarning() << "Profile: the subjects could not be read:" << r.error;
                return;
            }
            // The new rows replace the previous set whole, and m_subjectsLoaded stays true after
            // the first success.
            self->m_subjects = r.rows;
            self->m_subjectsLoaded = true;
            Q_EMIT self->subjectsChanged();
        });
}
