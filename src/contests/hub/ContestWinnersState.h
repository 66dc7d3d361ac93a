#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The winners of one ended contest, for the winners sheet. Shows nothing until the
// reply for its own contest has arrived; a reply for an earlier contest or an earlier
// request is dropped. Rows: rank ("0" when absent), fullname ("" when absent), score
// ("0" when absent) and time (seconds followed by " seconds", "0 seconds" when absent).
class ContestWinnersState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString contestId READ contestId NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit ContestWinnersState(QObject *parent = nullptr);

    QString contestId() const { return m_contestId; }
    QVariantList rows() const { return m_rows; }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    QString error() const { return m_error; }

    // Forgets what was shown and asks for the winners of the contest (its id as text).
    Q_INVOKABLE void load(const QString &contestId);
    // Asks again for the same contest.
    Q_INVOKABLE void reload();

signals:
    void changed();

private:
    QString m_contestId;
    QVariantList m_rows;
    bool m_loading = false;
    bool m_loaded = false;
    QString m_error;
    quint64 m_token = 0;
};
