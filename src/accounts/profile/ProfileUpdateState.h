#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QWindow;

// The profile update form: name, phone number, class, the chosen subjects and a picked
// picture, and the press of "Update Record" that sends them (multipart
// "update_profile"), then replaces the student's rows of "subjectsTable" with the
// chosen entries in one transaction and clears the stack down to the hub.
//
// The press takes a snapshot of the form; while it runs the form is locked and a
// second press does nothing. An update the service has accepted is written (the class,
// the subject rows) and its message shown also when the page has gone before the
// answer came; a failure is shown then too. A picked picture or a subject list that
// arrives after the page has gone changes nothing.
// Raised after every update whose class and subjects have been written, whichever page
// sent it: views of the profile read them again.
class ProfileSaves : public QObject
{
    Q_OBJECT

public:
    static ProfileSaves *instance();

signals:
    void saved();

private:
    using QObject::QObject;
};

class ProfileUpdateState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString contact READ contact WRITE setContact NOTIFY formChanged)
    // Kept as loaded; no field shows it and the update does not send it.
    Q_PROPERTY(QString email READ email NOTIFY formChanged)
    // The class levels of the class-level asset ({id, name, ...}), in asset order.
    Q_PROPERTY(QVariantList classLevels READ classLevels NOTIFY classLevelsChanged)
    // The position of the picked class in classLevels, -1 before a pick.
    Q_PROPERTY(int selectedClassIndex READ selectedClassIndex NOTIFY classChanged)
    // The class the picker shows: the picked one, else the stored class (the box's
    // "level_id") found in classLevels; -1 when neither is there.
    Q_PROPERTY(int shownClassIndex READ shownClassIndex NOTIFY classChanged)
    // One map per chip of the class shown ({id, name, entry}), in list order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY classChanged)
    Q_PROPERTY(QString subjectsError READ subjectsError NOTIFY classChanged)
    Q_PROPERTY(QStringList chosenSubjects READ chosenSubjects NOTIFY chosenChanged)
    // The picked picture as a file: URL ("" before a pick).
    Q_PROPERTY(QString pickedImage READ pickedImage NOTIFY pictureChanged)
    // The profile's picture address that may be shown ("" for the default picture).
    Q_PROPERTY(QString profilePictureUrl READ profilePictureUrl NOTIFY profileChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    // Whether a finished update also asks the navigator for the hub.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    explicit ProfileUpdateState(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString contact() const { return m_contact; }
    void setContact(const QString &contact);
    QString email() const { return m_email; }
    QVariantList classLevels() const { return m_classLevels; }
    int selectedClassIndex() const { return m_selectedClass; }
    int shownClassIndex() const;
    QVariantList chips() const { return m_chips; }
    QString subjectsError() const { return m_subjectsError; }
    QStringList chosenSubjects() const { return m_chosen; }
    QString pickedImage() const;
    QString pickedFile() const { return m_pickedFile; }
    QString profilePictureUrl() const;
    bool isLoading() const { return m_loading; }
    bool hasCamera() const;
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);

    // The page's start: the profile request, the form filled from what is loaded now
    // (or the box), the class levels, the chips of the stored class and the stored rows.
    Q_INVOKABLE void start();
    // A pick in the class picker: the choice starts again from the two preselected
    // subjects and the chips follow the class.
    Q_INVOKABLE void pickClass(int index);
    Q_INVOKABLE bool isChosen(const QString &entry) const { return m_chosen.contains(entry); }
    Q_INVOKABLE void tapChip(const QString &entry);
    // source: 0 the picture library, 1 the camera. A cancelled pick keeps the picture
    // picked before.
    Q_INVOKABLE void pickPicture(int source, QWindow *window = nullptr);
    // "Update Record". Answers whether the update was sent.
    Q_INVOKABLE bool submit(const QVariant &context = QVariant());

    // The id of the class the chips follow: the picked class, else the box's "level_id".
    QVariant classId() const;

    static QString nameMissingMessage() { return QStringLiteral("Please enter your name"); }
    static QString contactMissingMessage() { return QStringLiteral("Please enter your contact number"); }
    static QString classMissingMessage() { return QStringLiteral("Please select your class"); }
    // An update that got no reply (or none in time).
    static QString requestFailedMessage();
    // What the student is told of an update that failed with the client's `error`: no
    // reply, requestFailedMessage(); a reply that came but could not be used (an HTTP
    // status of failure, a reply unreadable or refused, too large), the client's text.
    static QString failureMessage(const QString &error);
    static QString subjectsNotSavedMessage();

signals:
    void formChanged();
    void classLevelsChanged();
    void classChanged();
    void chosenChanged();
    void pictureChanged();
    void profileChanged();
    void isLoadingChanged();
    void navigateChanged();
    // The update went through; screen is the hub that follows.
    void updated(const QString &screen);
    // The update did not go through; the form keeps everything.
    void failed(const QString &message);

private:
    void setLoading(bool loading);
    void setChosen(const QStringList &chosen);
    void refreshChips();
    void storedRowsArrived(const QVariantList &rows);
    // The end of an update that did not go through: the message, also after the page
    // has gone; the page (when still there) unlocks and raises failed().
    static void updateFailed(const QPointer<ProfileUpdateState> &self, const QVariant &context,
                             const QString &title, const QString &message);

    QString m_userId;
    QVariant m_storedUserId;
    QString m_name;
    QString m_contact;
    QString m_email;
    QVariantList m_classLevels;
    int m_selectedClass = -1;
    QVariantList m_chips;
    QString m_subjectsError;
    QStringList m_chosen;
    bool m_classPicked = false;
    QString m_pickedFile;
    bool m_loading = false;
    bool m_navigate = true;
};
