#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "RefreshTicker.h"

// The backend of both scoreboards: the players of one contest and the student's own
// line. The live board asks again every 15 seconds while it is open; the ended board
// asks once.
//
// It keeps its own state instead of the shared busy flag: during a refresh the rows and
// the "Me:" line stay on screen (`refreshing` is true, `loading` only until the first
// reply). A tick while a request still runs sends nothing. A reply for an earlier
// request, another contest or a stopped board is dropped.
//
// players rows: position (1, 2, ... in reply order), fullname, schoolName, time
// ("<seconds> seconds", "" when absent), score, analysisJson (the text, "null" when
// absent). me: fullname and score of the first "user" row.
class ScoreBoardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int contestId READ contestId WRITE setContestId NOTIFY contestIdChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY changed)
    Q_PROPERTY(QVariantList players READ players NOTIFY changed)
    Q_PROPERTY(QVariantMap me READ me NOTIFY changed)
    Q_PROPERTY(bool hasMe READ hasMe NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr int refreshIntervalMs = 15000;

    explicit ScoreBoardState(QObject *parent = nullptr);
    ~ScoreBoardState() override;

    int contestId() const { return m_contestId; }
    void setContestId(int id);
    bool live() const { return m_live; }
    void setLive(bool live);
    QString userId() const { return m_userId; }
    QVariantList players() const { return m_players; }
    QVariantMap me() const { return m_me; }
    bool hasMe() const { return !m_me.isEmpty(); }
    bool loading() const { return m_inFlight && !m_loaded; }
    bool refreshing() const { return m_inFlight; }
    bool loaded() const { return m_loaded; }
    bool running() const { return m_running; }
    QString error() const { return m_error; }

    // Tests hand in their own ticker (not owned); by default a 15-second QTimer.
    void setTicker(RefreshTicker *ticker);
    RefreshTicker *ticker() const { return m_ticker; }

    // Opening: the first request, then (live board) the periodic refresh.
    Q_INVOKABLE void start();
    // Closing: no more requests; replies still on their way are dropped.
    Q_INVOKABLE void stop();
    // Asks now, unless a request is running.
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void contestIdChanged();
    void liveChanged();

private:
    void onTick();
    void request();

    int m_contestId = 0;
    bool m_live = false;
    bool m_running = false;
    bool m_inFlight = false;
    bool m_loaded = false;
    QString m_userId;
    QVariantList m_players;
    QVariantMap m_me;
    QString m_error;
    quint64 m_token = 0;
    QPointer<RefreshTicker> m_ticker;
    RefreshTicker *m_ownTicker = nullptr;
};
