/*
 * Runs the app's QML root against a local service twice: once with no logging category turned on,
 * and once with every category of the app turned on. A message handler installed in front of the
 * existing one collects each message. The score box holds a signed-in student with a level and a
 * stored device token, and a lookup reports five subject rows, so the splash goes to the Windows
 * hub. The test then opens the notifications screen and makes four service calls, plus a profile
 * call answered by an HTML page. In the first run no debug or info line may appear; in the second,
 * no line of any type may contain a personal value, and the expected request and reply lines must
 * be present.
 */
#include <QLoggingCategory>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include "ApiService.h"
#include "GeneralSettings.h"
#include "GetQuestionProvider.h"
#include "MyAppState.h"
#include "Platform.h"
#include "QmlWarningGate.h"
#include "box/Box.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "splash/SplashState.h"
#include "support/RootLoader.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"

// What the log holds after one journey through the app against the local service:
// the signed-in start on the hub, the notification list, a sign-in, a teacher sign-in,
// the device token, a scoreboard and a profile that comes back as a web page. With no
// category turned on it holds no debug line at all (C++ or QML); with every category
// on it holds none of the personal values or secrets the journey carried.
using Json = nlohmann::ordered_json;

class TestLogJourney : public QObject
{
    Q_OBJECT

    struct Line
    {
        QtMsgType type;
        QString category;
        QString text;
    };
    // The mutex guards s_lines because the handler can be called from any thread that logs.
    static inline QMutex s_mutex;
    static inline QList<Line> s_lines;
    // Holds the handler that was installed before this one; messages are passed on to it so they
    // still reach the usual output.
    static inline QtMessageHandler s_next = nullptr;
    // A message without a category is stored under an empty category name.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        {
            QMutexLocker lock(&s_mutex);
            s_lines.append({type, QString::fromLatin1(context.category ? context.category : ""), text});
        }
        if (s_next)
            s_next(type, context, text);
    }

    // The callback accepts any arguments, so one helper fits the callback types of all the calls;
    // it returns false if no answer arrived within answerWaitMs.
    template<class F>
    static bool answered(F start)
    {
        bool done = false;
        start([&done](auto &&...) { done = true; });
        return QTest::qWaitFor([&] { return done; }, answerWaitMs());
    }

    // Every personal value and secret of the journey, as the service and the box hold them.
    static QStringList personal()
    {
        return {QString::fromLatin1(ServiceData::demoPassword), QStringLiteral("Ada Obi"),
                QStringLiteral("demo@quillmere.test"), QStringLiteral("08000000001"), QStringLiteral("Ikeja, Lagos"),
                QStringLiteral("SSS 1 student"), QStringLiteral("Ikeja Grammar School"), QStringLiteral("QM101"),
                QStringLiteral("Bola Ade"), QStringLiteral("Government College Ibadan"), QStringLiteral("teach1234"),
                QStringLiteral("teacher-session-token"), QStringLiteral("tok-journey-5150")};
    }

private slots:
    void initTestCase()
    {
        QmlWarningGate::gateQtTest();
        // Test mode sends standard locations to test folders, so the run does not touch the user's
        // own settings and data.
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase() { Box::closeAll(); }

    void journey_data()
    {
        QTest::addColumn<bool>("categoriesOn");
        QTest::newRow("nothing turned on") << false;
        QTest::newRow("every category on") << true;
    }
    void journey()
    {
        QFETCH(bool, categoriesOn);
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES turns categories on over the test's own rules");
        ServiceFixture svc;
        QVERIFY(svc.started());
        Box::closeAll();
        Box *box = Box::openInMemory(QStringLiteral("score"));
        box->put(QStringLiteral("user_id"), ServiceData::demoUserId);
        box->put(QStringLiteral("level_id"), 10);
        box->put(QStringLiteral("fullname"), QStringLiteral("Ada Obi"));
        box->put(QStringLiteral("deviceToken"), QStringLiteral("tok-journey-5150"));
        PushMessaging::instance()->resetForTests();
        LocalNotifications::instance()->resetForTests();
        MyAppState::instance()->resetForTests();
        Platform::instance()->setWindowsLayout(true);
        // The lookup answers five at once, as for a student whose subjects are already chosen, so
        // the splash routes to the hub.
        SplashState::setSubjectRowsLookup([](const QVariant &, QObject *, std::function<void(int)> done) { done(5); });
        // A scoreboard with another student on it, and the profile as a web page.
        svc->setReply(QStringLiteral("getContestLeaderBoard"),
                      Json{{"status", 200},
                           {"message", "ok"},
                           {"result", Json::array({Json{{"rank", 1}, {"user_id", 102}, {"fullname", "Bola Ade"},
                                                        {"schoolName", "Government College Ibadan"}, {"score", "9"}}})},
                           {"user", Json::array({Json{{"user_id", 101}, {"fullname", "Ada Obi"},
                                                      {"schoolName", "Ikeja Grammar School"}, {"score", "7"}}})}});

        {
            // Lines kept from the previous data row are dropped before the handler goes in.
            QMutexLocker lock(&s_mutex);
            s_lines.clear();
        }
        // An empty rule set leaves every category at its default, under which the test expects no
        // debug line at all.
        QLoggingCategory::setFilterRules(categoriesOn ? QStringLiteral("quillmere.*.debug=true") : QString());
        s_next = qInstallMessageHandler(&TestLogJourney::handler);

        std::unique_ptr<QQmlApplicationEngine> engine;
        QQuickWindow *window = nullptr;
        QQuickItem *stack = nullptr;
        QVERIFY(loadRoot(engine, window, stack));
        // A routeDelay of 1 shortens the splash's wait before it routes.
        if (auto *splash = stack->property("currentItem").value<QQuickItem *>())
            splash->setProperty("routeDelay", 1);
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->currentName(), QStringLiteral("DesktopDasboardApp"),
                                  answerWaitMs());
        // Waiting until the profile has been requested and loading has ended lets the hub's own
        // calls finish inside the capture.
        QTRY_VERIFY_WITH_TIMEOUT(svc->requestCount(QStringLiteral("profile")) > 0 && !GeneralSettings::instance()->loading(),
                                 answerWaitMs());
        Navigator::instance()->push(QStringLiteral("NotificationsScreen"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("NotificationsScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(svc->requestCount(QStringLiteral("get_notification")) > 0
                                     && !GeneralSettings::instance()->loading(),
                                 answerWaitMs());

        GetQuestionProvider *provider = GetQuestionProvider::instance();
        QVERIFY(answered([&](auto done) {
            provider->loginStudent(QString::fromLatin1(ServiceData::demoUsername),
                                   QString::fromLatin1(ServiceData::demoPassword), GetQuestionProvider::BoolDone(done));
        }));
        QVERIFY(answered([&](auto done) {
            provider->teacherLogin(QStringLiteral("TEACHER"), QStringLiteral("teach1234"),
                                   GetQuestionProvider::BoolDone(done));
        }));
        QVERIFY(answered([&](auto done) {
            provider->saveDeviceToken(ServiceData::demoUserId, QStringLiteral("tok-journey-5150"),
                                      GetQuestionProvider::BoolDone(done));
        }));
        QVERIFY(answered([&](auto done) {
            GeneralSettings::instance()->getContestLeaderBoard(ServiceData::demoUserId, 12, GeneralSettings::Done(done));
        }));
        // The profile comes back as an HTML page that carries the personal values, so the log must
        // hold only its length, not its text.
        svc->setReply(QStringLiteral("profile"), 200,
                      "<html><body><h1>Ada Obi</h1><p>demo@quillmere.test, 08000000001, Ikeja, Lagos</p>"
                      "<p>SSS 1 student at Ikeja Grammar School, QM101, password demo1234</p></body></html>",
                      "text/html");
        QVERIFY(answered([&](auto done) {
            GeneralSettings::instance()->getProfile(ServiceData::demoUserId, GeneralSettings::Done(done));
        }));

        // The engine is destroyed before the handler is removed, so messages from the QML teardown
        // are captured as well.
        engine.reset();
        qInstallMessageHandler(s_next);
        s_next = nullptr;
        QLoggingCategory::setFilterRules(QString());
        SplashState::setSubjectRowsLookup({});

        // The lock stays held to the end of the function while the captured lines are read.
        QMutexLocker lock(&s_mutex);
        QStringList debug;
        for (const Line &l : std::as_const(s_lines))
            if (l.type == QtDebugMsg || l.type == QtInfoMsg)
                debug << l.category + QStringLiteral(": ") + l.text;
        if (!categoriesOn) {
            QVERIFY2(debug.isEmpty(), qPrintable(debug.join(QLatin1Char('\n'))));
            return;
        }
        // Every line, whatever its type, is searched case-insensitively for each personal value,
        // and the failure message names both the value and the line.
        for (const Line &l : std::as_const(s_lines))
            for (const QString &value : personal())
                QVERIFY2(!l.text.contains(value, Qt::CaseInsensitive),
                         qPrintable(value + QStringLiteral(" in ") + l.category + QStringLiteral(": ") + l.text));
        // The journey was logged: the requests, their replies, the QML lines.
        const QString all = debug.join(QLatin1Char('\n'));
        for (const char *seen : {"quillmere.shell: userID===>101", "quillmere.net.http: url :",
                                 "getContestLeaderBoard reply:", "profile reply:"})
            QVERIFY2(all.contains(QLatin1String(seen)), seen);
        // This marker is expected in the place where a text reply's body would otherwise have been
        // written.
        QVERIFY2(all.contains(QStringLiteral("bytes of text, not written>")), "the web page's length only");
    }
};

QUILLMERE_QML_TEST_MAIN(TestLogJourney)
#include "tst_log_journey.moc"
