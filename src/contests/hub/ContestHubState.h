#pragma once

#include <functional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>

// One of the hub's three lists ("upcoming", "live", "ended") as the cards show it.
// Each row is a map:
//   contestId (integer), idText, name, prize (the number of winners as text, "" when
//   absent), coin (the price as text), joined ("is_buy"), played ("is_played");
//   upcoming rows also daysLabel, startLabel, endLabel, started.
class ContestList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ContestHubState")
    Q_PROPERTY(QString listType READ listType CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // A request for this list is running.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Rows have arrived (in this visit or, for the same student, an earlier one).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Why the last request failed; empty after a reply.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    using Json = nlohmann::ordered_json;

    ContestList(const QString &listType, QObject *parent);

    QString listType() const { return m_type; }
    QVariantList rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    QString error() const { return m_error; }

    // The raw rows of the last accepted reply.
    const QList<Json> &raw() const { return m_raw; }

signals:
    void changed();

private:
    friend class ContestHubState;
    void setRows(const QList<Json> &raw, const QDateTime &now);
    void relabel(const QDateTime &now);
    QVariantMap card(const Json &row, const QDateTime &now) const;

    QString m_type;
    QList<Json> m_raw;
    QVariantList m_rows;
    bool m_loading = false;
    bool m_loaded = false;
    QString m_error;
    quint64 m_token = 0;
};

// The backend of the contest hub: the student's three contest lists and joining.
//
// Each list request carries a token; a reply for an older request of the same list (or
// for a hub that has gone) is dropped, so after a join the lists asked for before it
// cannot bring back the state before the join. A list that fails keeps what it showed
// and says why in its `error`.
//
// A new hub for the same student starts from the lists of the previous visit.
class ContestHubState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(ContestList *upcoming READ upcoming CONSTANT)
    Q_PROPERTY(ContestList *live READ live CONSTANT)
    Q_PROPERTY(ContestList *ended READ ended CONSTANT)
    Q_PROPERTY(bool joining READ joining NOTIFY joiningChanged)

public:
    using Json = nlohmann::ordered_json;
    using Clock = std::function<QDateTime()>;

    explicit ContestHubState(QObject *parent = nullptr);
    ~ContestHubState() override;

    QString userId() const { return m_userId; }
    ContestList *upcoming() const { return m_upcoming; }
    ContestList *live() const { return m_live; }
    ContestList *ended() const { return m_ended; }
    bool joining() const { return m_joining; }

    // Tests fix the time the countdown labels are computed against.
    void setClock(Clock clock);

    // Reads the student's id from the box "score" and asks for the three lists.
    Q_INVOKABLE void reload();
    // Asks for one list again ("upcoming", "live" or "ended").
    Q_INVOKABLE void reloadList(const QString &listType);
    // Computes the countdown labels of the upcoming list again.
    Q_INVOKABLE void relabel();
    // Joins the contest of an upcoming card (a row of `upcoming.rows`). False, and
    // nothing sent, while another join runs or when the row has no contest id.
    Q_INVOKABLE bool join(const QVariantMap &row);

    // The remembered lists of every student (tests start from none).
    static void forgetRememberedLists();

signals:
    void userIdChanged();
    void joiningChanged();
    // The service took the join; the lists are being asked for again.
    void joinSucceeded(const QString &message);
    // The join failed or the service refused it: what to tell the student.
    void joinFailed(const QString &message);

private:
    ContestList *list(const QString &type) const;
    void request(ContestList *list);
    void readUserId();
    void remember(const ContestList *list) const;
    void restore(ContestList *list) const;

    QString m_userId;
    ContestList *m_upcoming;
    ContestList *m_live;
    ContestList *m_ended;
    bool m_joining = false;
    quint64 m_joinToken = 0;
    Clock m_clock;
};
