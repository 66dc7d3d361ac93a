#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TestService;


// What the screen entries reach as `tour` (with the layout and the screen's item; see
// rooms/shell.js): waiting, finding and clicking items, the local service's scripts,
// and realistic data for the screens that take their data as properties.
class TourDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString layout READ layout NOTIFY layoutChanged)

public:
    TourDriver(TestService *service, QQuickWindow *window, QObject *parent = nullptr);

    QString layout() const { return m_layout; }
    void setLayout(const QString &layout);
    void setWindow(QQuickWindow *window) { m_window = window; }

    // Runs the event loop for `ms` milliseconds.
    Q_INVOKABLE void wait(int ms);
    // Runs the event loop until the screen has settled, or `maxMs` milliseconds have
    // gone; answers whether it settled. Settled: for `quietMs` no picture or loader
    // was loading, no popup was opening or closing, no stack view was moving, no
    // request reached the local service and no frame was drawn. A screen that moves
    // for ever (a spinner, an animation without end) settles without the last.
    Q_INVOKABLE bool settle(int maxMs, int quietMs = 80);
    // Runs the event loop until `condition()` is true or `ms` milliseconds have gone;
    // answers whether it became true.
    Q_INVOKABLE bool waitFor(const QJSValue &condition, int ms = 3000);
    // The first item below `root` (children, content items, popups) with that objectName.
    Q_INVOKABLE QObject *find(QObject *root, const QString &objectName) const;
    // A press and release at the item's centre, as a user's click.
    Q_INVOKABLE bool click(QObject *item);
    // The local service's scripts: fault "None", "HttpStatus", "StatusNotOk", "NotJson",
    // "WrongKind", "EmptyList", "NoReply".
    Q_INVOKABLE bool setFault(const QString &operation, const QString &fault, int httpStatus = 500);
    Q_INVOKABLE void setDelay(const QString &operation, int ms);
    Q_INVOKABLE void setReply(const QString &operation, int httpStatus, const QString &body);
    Q_INVOKABLE void clearScripts();

    // The bank's questions of a subject for a class, in its record shape; with
    // `longest` above 0, only that many of its longest questions (longest first), or
    // with `by` "option" those whose options hold the longest words.
    Q_INVOKABLE QVariantList questions(int subjectId, const QVariant &levelId = QStringLiteral("10"),
                                       int longest = 0, const QString &by = QString()) const;

    // Sign-in as the demo student does it (box keys and five subject rows), or out.
    void signIn();
    void signOut();

signals:
    void layoutChanged();

private:
    TestService *m_service;
    QPointer<QQuickWindow> m_window;
    QString m_layout;
    bool m_subjectsWritten = false;

    struct Motion
    {
        bool loading = false;    // something is on its way: hold the picture
        bool endless = false;    // an animation without end runs: frames say nothing
    };
    QQuickItem *rootItem() const;
    Motion motion() const;
};
