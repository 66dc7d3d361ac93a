#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The profile page: asks for the profile, reads the student's chosen subjects, and
// shows what the shared GeneralSettings holds, falling back to the session in the box
// "score" while no profile is loaded. It changes nothing. A profile update that
// finishes while the page is shown (its own page having gone) is read again.
class ProfileState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId NOTIFY started)
    Q_PROPERTY(QString nameLine READ nameLine NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(QString mobileNumber READ mobileNumber NOTIFY profileChanged)
    Q_PROPERTY(QString username READ username NOTIFY profileChanged)
    // The class label of the box's "level_id" ("JSS 1" ... "WAEC", otherwise "BECD").
    Q_PROPERTY(QString classLabel READ classLabel NOTIFY profileChanged)
    // The picture address that may be shown, or "" for the default picture.
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY profileChanged)
    // The student's rows of "subjectsTable" ({"_id", "user_id", "subject"}), once read.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    Q_PROPERTY(bool subjectsLoaded READ subjectsLoaded NOTIFY subjectsChanged)

public:
    explicit ProfileState(QObject *parent = nullptr);

    QString userId() const { return m_userId; }
    QString nameLine() const;
    QString email() const;
    QString mobileNumber() const;
    QString username() const;
    QString classLabel() const;
    QString pictureUrl() const;
    QVariantList subjects() const { return m_subjects; }
    bool subjectsLoaded() const { return m_subjectsLoaded; }

    // The page's start: connectivity monitoring, the profile request, the subject rows.
    Q_INVOKABLE void start();

signals:
    void started();
    void profileChanged();
    void subjectsChanged();

private:
    QString value(const char *key) const;
    void readSubjects();

    bool m_started = false;
    QString m_userId;
    QVariantList m_subjects;
    bool m_subjectsLoaded = false;
};
