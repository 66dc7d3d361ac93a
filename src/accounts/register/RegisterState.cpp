/*
 * Backs the registration screen: the typed fields live in one Form, the place and class pickers
 * are child objects, and the subject chips are rebuilt whenever the class selection changes.
 * signUp() snapshots and checks the form, then calls GetQuestionProvider::registerStudent; on
 * success the user id is read back from the session box and saveSubjects() replaces the student's
 * rows. A token ties each reply to the press that sent it, and m_registeredUserId remembers an
 * account whose rows failed, so the next press only retries the write.
 */
#include "RegisterState.h"

#include <QDebug>

#include "AppNetwork.h"
#include "Platform.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "rules/AccountRules.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"
#include "util/Utility.h"

// The pickers are parented to this object, and the choice starts from the preselected entries
// rather than empty.
RegisterState::RegisterState(QObject *parent)
    : QObject(parent),
      m_places(new PlacePickers(this)),
      m_classes(new ClassLevelPicker(this)),
      m_chosen(SubjectCatalogue::preselectedEntries())
{
    // The chips follow the chosen class.
    connect(m_classes, &ClassLevelPicker::selectionChanged, this, &RegisterState::refreshSubjects);
}

QString RegisterState::userNameMissingMessage()
{
    return QStringLiteral("Please enter username");
}

QString RegisterState::subjectsNotSavedMessage()
{
    return QStringLiteral("Your account was created, but your subjects could not be saved. "
                          "Press Sign Up to try again.");
}

// Shared by all six text setters; formChanged fires only on a real change.
void RegisterState::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT formChanged();
}

void RegisterState::setTopOfStack(bool topOfStack)
{
    if (topOfStack == m_topOfStack)
        return;
    m_topOfStack = topOfStack;
    Q_EMIT topOfStackChanged();
}

void RegisterState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

void RegisterState::setRegistering(bool registering)
{
    if (registering == m_registering)
        return;
    m_registering = registering;
    Q_EMIT isRegisteringChanged();
}

void RegisterState::start()
{
    getCategoryData();
    m_places->getResponse();
    m_classes->getLevel();
}

void RegisterState::getCategoryData()
{
    SubjectCatalogue *catalogue = SubjectCatalogue::instance();
    // load() is called only when ensureLoaded left the catalogue unloaded; refreshSubjects runs
    // either way, so a failure shows through subjectsError.
    catalogue->ensureLoaded();
    if (!catalogue->loaded())
        catalogue->load();
    refreshSubjects();
}

void RegisterState::refreshSubjects()
{
    SubjectCatalogue *catalogue = SubjectCatalogue::instance();
    // m_chosen is left alone, so entries chosen under an earlier class stay chosen after the class
    // changes.
    m_subjects.clear();
    if (!catalogue->loaded()) {
        qWarning() << "Register: subjects not loaded:" << catalogue->loadError();
        m_subjectsError = QStringLiteral("The subjects could not be loaded.");
    } else {
        m_subjectsError.clear();
        // No class chosen: no chip at all.
        if (m_classes->selectedIndex() >= 0) {
            for (const CategoryResult &s : catalogue->subjectsFor(m_classes->selectedClassId())) {
                m_subjects << QVariantMap{{QStringLiteral("id"), s.id ? QVariant::fromValue(*s.id) : QVariant()},
                                          {QStringLiteral("name"), s.name.value_or(QString())},
                                          {QStringLiteral("entry"), SubjectCatalogue::entryFor(s)}};
            }
        }
    }
    Q_EMIT subjectsChanged();
}

void RegisterState::toggleObscurePassword()
{
    m_obscure = !m_obscure;
    Q_EMIT obscurePasswordChanged();
}

void RegisterState::tapChip(const QString &entry)
{
    // A tap that toggleEntry refuses leaves the list equal, and then nothing is emitted.
    const QStringList next = AccountRules::toggleEntry(m_chosen, entry);
    if (next == m_chosen)
        return;
    m_chosen = next;
    Q_EMIT chosenChanged();
}

RegisterState::Form RegisterState::snapshot() const
{
    // The typed texts come from m_form; the places, the class id text and the chosen entries are
    // read from the pickers and the choice at this moment.
    Form f = m_form;
    f.stateName = m_places->stateName();
    f.lgaName = m_places->lgaName();
    f.schoolName = m_places->schoolName();
    f.classIdText = m_classes->selectedClassIdText();
    f.chosenSubjects = m_chosen;
    return f;
}

QString RegisterState::firstProblem(const Form &f)
{
    // Only the typed texts are trimmed for the check, and picker values need only be non-empty;
    // first name, last name, phone number and subjects are not checked here.
    if (f.userName.trimmed().isEmpty())
        return userNameMissingMessage();
    if (f.email.trimmed().isEmpty())
        return QStringLiteral("Please enter email");
    // Nothing to sign in with later: refused here rather than by the service.
    if (f.password.trimmed().isEmpty())
        return QStringLiteral("Please enter password");
    if (f.stateName.isEmpty())
        return QStringLiteral("Please Select State");
    if (f.lgaName.isEmpty())
        return QStringLiteral("Please Select LGA");
    if (f.schoolName.isEmpty())
        return QStringLiteral("Please Select school");
    if (f.classIdText.isEmpty())
        return QStringLiteral("Please Select Class/level");
    return QString();
}

bool RegisterState::signUp(const QVariant &context)
{
    if (m_registering)
        return false;
    const Form form = snapshot();

    // Registered already, but the rows did not go in: write them again, no second
    // registration (the service would refuse the user name now).
    if (m_registeredUserId.isValid()) {
        setRegistering(true);
        saveSubjects(QPointer<RegisterState>(this), m_registeredUserId, form.chosenSubjects, context);
        return true;
    }

    const QString problem = firstProblem(form);
    if (!problem.isEmpty()) {
        Utility::instance()->toastMessage(context, QStringLiteral("Error"), problem);
        return false;
    }
    setRegistering(true);
    // Each new registration press takes a fresh token; the reply compares it with m_token to know
    // whether it is still the latest press.
    const quint64 token = ++m_token;
    QPointer<RegisterState> self(this);
    // Names are trimmed before they are joined, so the full name is the two trimmed parts with one
    // space between.
    const QString firstName = form.firstName.trimmed();
    const QString lastName = form.lastName.trimmed();
    GetQuestionProvider::instance()->registerStudent(
        form.email.trimmed(), form.password, firstName, lastName, firstName + QLatin1Char(' ') + lastName,
        form.phoneNumber.trimmed(), form.userName.trimmed(), form.stateName, form.lgaName, form.schoolName,
        form.classIdText, GetQuestionProvider::BoolDone([self, token, form, context](bool ok) {
            // current is false when the screen has gone or a later press has started; failures of
            // such replies are dropped without a toast.
            const bool current = self && token == self->m_token;
            if (!ok) {
                if (!current)
                    return;
                const QString message = GetQuestionProvider::instance()->registerErrorMessage();
                Utility::instance()->toastMessage(context, QStringLiteral("Error"), message);
                self->setRegistering(false);
                Q_EMIT self->failed(message);
                return;
            }
            Box *box = Box::score();
            // A successful registration is expected to leave the student's id in the box;
            // studentId must accept it, or the reply is treated as no account.
            const QVariant userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
            if (!AppNetwork::studentId(userId)) {
                // Accepted, but nobody is signed in: nothing is written, no hub.
                if (!current)
                    return;
                const QString message = GetQuestionProvider::noAccountMessage();
                Utility::instance()->toastMessage(context, QStringLiteral("Error"), message);
                self->setRegistering(false);
                Q_EMIT self->failed(message);
                return;
            }
            // The rows are written even when the screen has gone meanwhile.
            saveSubjects(current ? self : QPointer<RegisterState>(), userId, form.chosenSubjects, context);
        }));
    return true;
}

void RegisterState::saveSubjects(QPointer<RegisterState> self, const QVariant &userId,
                                 const QStringList &chosen, const QVariant &context)
{
    const QVariantList rows = SubjectCatalogue::entriesToRows(chosen, userId);
    // done serves both the database answer and an empty choice, and does nothing once the screen
    // has gone.
    auto done = [self, userId, context](bool ok, const QString &error) {
        if (!self)
            return;
        if (!ok) {
            qWarning() << "Register: subjects not saved:" << error;
            // Remembered so that the next press retries only the write and sends no second
            // registration.
            self->m_registeredUserId = userId;
            self->setRegistering(false);
            Utility::instance()->toastMessage(context, QStringLiteral("Error"), subjectsNotSavedMessage());
            Q_EMIT self->failed(subjectsNotSavedMessage());
            return;
        }
        self->m_registeredUserId = QVariant();
        const QString hub = AccountRules::hubScreen(Platform::instance()->isWindows());
        Q_EMIT self->registered(hub);
        // Navigation needs both navigate and topOfStack, and isRegistering stays true until after
        // registered() and any route change.
        if (self && self->m_navigate && self->m_topOfStack)
            Navigator::instance()->replaceAll(hub);
        if (self)
            self->setRegistering(false);
    };
    // No entries means nothing to write: done runs at once as a success, with no database call.
    if (rows.isEmpty()) {
        done(true, QString());
        return;
    }
    DatabaseHelper::instance()->replaceSubjects(userId, rows, [done](const DbResult &r) { done(r.ok(), r.error); });
}
