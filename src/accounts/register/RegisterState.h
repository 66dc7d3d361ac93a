#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "pickers/ClassLevelPicker.h"
#include "pickers/PlacePickers.h"

// The registration form: the typed texts, the place and class pickers, the subject
// chips of the chosen class (the shared chip rule and entry codec of the subject
// choice) and the "Sign Up" press.
//
// The press reads the form once: what is sent and the rows written afterwards are the
// values of that moment. The checks run in a fixed order and stop at the first
// failure with the "Error" dialog. An accepted registration writes the chosen subjects
// as rows of "subjectsTable" in one transaction and then shows the hub; a failed write
// is shown and the screen stays (the next press writes them again without a second
// registration). A reply that arrives after the screen has gone or been covered
// changes no route; its rows are still written.
class RegisterState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY formChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY formChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(bool obscurePassword READ obscurePassword NOTIFY obscurePasswordChanged)
    Q_PROPERTY(PlacePickers *places READ places CONSTANT)
    Q_PROPERTY(ClassLevelPicker *classes READ classes CONSTANT)
    // The chips of the chosen class, in list order: [{id, name, entry}]; none while no
    // class is chosen.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    Q_PROPERTY(QString subjectsError READ subjectsError NOTIFY subjectsChanged)
    Q_PROPERTY(QStringList chosenSubjects READ chosenSubjects NOTIFY chosenChanged)
    Q_PROPERTY(bool isRegistering READ isRegistering NOTIFY isRegisteringChanged)
    // Whether the screen is the one shown (the top of the stack): only then does an
    // outcome change the route.
    Q_PROPERTY(bool topOfStack READ topOfStack WRITE setTopOfStack NOTIFY topOfStackChanged)
    // Whether an accepted registration asks the navigator for the hub (tests turn it off).
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    // What the press reads of the form.
    struct Form
    {
        QString firstName, lastName, email, userName, phoneNumber, password;
        QString stateName, lgaName, schoolName;
        QString classIdText;
        QStringList chosenSubjects;
    };

    explicit RegisterState(QObject *parent = nullptr);

    QString firstName() const { return m_form.firstName; }
    QString lastName() const { return m_form.lastName; }
    QString email() const { return m_form.email; }
    QString userName() const { return m_form.userName; }
    QString phoneNumber() const { return m_form.phoneNumber; }
    QString password() const { return m_form.password; }
    void setFirstName(const QString &v) { setText(m_form.firstName, v); }
    void setLastName(const QString &v) { setText(m_form.lastName, v); }
    void setEmail(const QString &v) { setText(m_form.email, v); }
    void setUserName(const QString &v) { setText(m_form.userName, v); }
    void setPhoneNumber(const QString &v) { setText(m_form.phoneNumber, v); }
    void setPassword(const QString &v) { setText(m_form.password, v); }
    bool obscurePassword() const { return m_obscure; }

    PlacePickers *places() const { return m_places; }
    ClassLevelPicker *classes() const { return m_classes; }
    QVariantList subjects() const { return m_subjects; }
    QString subjectsError() const { return m_subjectsError; }
    QStringList chosenSubjects() const { return m_chosen; }
    bool isRegistering() const { return m_registering; }
    bool topOfStack() const { return m_topOfStack; }
    void setTopOfStack(bool topOfStack);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);

    // The start of the screen: the subjects, the state list and the class levels.
    Q_INVOKABLE void start();
    // Reads the subject asset (through the shared catalogue) and shows the chips of the
    // chosen class.
    Q_INVOKABLE void getCategoryData();
    Q_INVOKABLE void toggleObscurePassword();
    Q_INVOKABLE bool isChosen(const QString &entry) const { return m_chosen.contains(entry); }
    // A chip's tap (the subject choice's rule: remove a chosen entry; add one while
    // fewer than five are chosen).
    Q_INVOKABLE void tapChip(const QString &entry);

    // The "Sign Up" press. Answers whether a request (or a second write of the rows)
    // started; a failed check shows its "Error" dialog and answers false.
    Q_INVOKABLE bool signUp(const QVariant &context = QVariant());

    // The form as it stands now.
    Form snapshot() const;
    // The message of the first failed check, or "" when the form can be sent.
    static QString firstProblem(const Form &form);
    Q_INVOKABLE QString currentProblem() const { return firstProblem(snapshot()); }

    static QString userNameMissingMessage();
    static QString subjectsNotSavedMessage();

signals:
    void formChanged();
    void obscurePasswordChanged();
    void subjectsChanged();
    void chosenChanged();
    void isRegisteringChanged();
    void topOfStackChanged();
    void navigateChanged();
    // The account exists and its subject rows are in; screen is the hub that follows.
    void registered(const QString &screen);
    // The registration or the write of the rows failed; message was shown.
    void failed(const QString &message);

private:
    void setText(QString &field, const QString &value);
    void setRegistering(bool registering);
    void refreshSubjects();
    // Writes the rows of `chosen` for the student and moves on to the hub.
    static void saveSubjects(QPointer<RegisterState> self, const QVariant &userId,
                             const QStringList &chosen, const QVariant &context);

    Form m_form;
    bool m_obscure = true;
    PlacePickers *m_places = nullptr;
    ClassLevelPicker *m_classes = nullptr;
    QVariantList m_subjects;
    QString m_subjectsError;
    QStringList m_chosen;
    bool m_registering = false;
    bool m_topOfStack = true;
    bool m_navigate = true;
    quint64 m_token = 0;
    // The student of an accepted registration whose rows could not be written yet.
    QVariant m_registeredUserId;
};
