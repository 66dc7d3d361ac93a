#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The feedback form of the phone dialog and the Windows page: a type out of the five
// feedback types, a comment, and "Send" through GetQuestionProvider.sendFeedback.
class FeedbackForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList types READ types CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY typeIndexChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Sends one feedback; done(true) when the service took it.
    using Sender = std::function<void(const QString &type, const QString &comment, QObject *context,
                                      std::function<void(bool)> done)>;

    explicit FeedbackForm(QObject *parent = nullptr);

    QVariantList types() const;
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int i);
    QString comment() const { return m_comment; }
    void setComment(const QString &c);
    bool busy() const { return m_busy; }

    // The chosen type's name, or an empty text while none is chosen.
    Q_INVOKABLE QString typeName() const;
    // Starts sending. Answers false (and sends nothing) while busy or with no type
    // chosen; the snack bar says why in the latter case.
    Q_INVOKABLE bool send();

    static void setSender(Sender sender);

signals:
    void typeIndexChanged();
    void commentChanged();
    void busyChanged();
    // The answer of one send; the snack bar has been shown.
    void finished(bool ok);

private:
    int m_typeIndex = -1;
    QString m_comment;
    bool m_busy = false;
};
