#include <QTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "QmlWarningGate.h"
#include "ServiceFixture.h"
#include "Startup.h"
#include "box/Box.h"
#include "state/GeneralSettings.h"
#include "util/Utility.h"

// The notification list against the local test service: loading, the list newest
// first, "Notification not found", and removal confirmed by its own reply.
class TstNotifications : public QObject
{
    Q_OBJECT
    using Json = TestService::Json;

    static Json note(int id, const char *heading)
    {
        return Json{{"id", id}, {"headings", heading}, {"contents", std::string(heading) + " body"}};
    }

    std::unique_ptr<QQmlEngine> engine;

    QObject *openScreen()
    {
        engine = std::make_unique<QQmlEngine>();
        Startup::prepareEngine(*engine);
        QQmlComponent c(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Shell/NotificationsScreen.qml")));
        QObject *o = c.create();
        if (!o)
            qWarning() << c.errors();
        return o;
    }

    static QStringList headings(QObject *screen)
    {
        QStringList out;
        for (const QVariant &r : screen->property("rows").toList())
            out << r.toMap().value("headings").toString();
        return out;
    }

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 42);
        GeneralSettings::instance()->reset();
    }
    void cleanup() { engine.reset(); }

    void listNewestFirst()
    {
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification",
                      Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, "A"), note(2, "B"), note(3, "C")})}});
        svc->setDelay("get_notification", 150);
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        QCOMPARE(screen->property("contentState").toString(), QStringLiteral("loading"));
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("list"));
        QCOMPARE(headings(screen.get()), (QStringList{"C", "B", "A"}));
    }

    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findItem(child, name))
                return found;
        return nullptr;
    }

    // A heading longer than its line ends in an ellipsis in the list and is shown
    // whole, on several lines, as the detail screen's title.
    void longHeadingCutInListWholeOnDetail()
    {
        const char *longHeading = "Your results for the second term mathematics challenge are now ready to view";
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification", Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, longHeading)})}});
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        auto *page = qobject_cast<QQuickItem *>(screen.get());
        page->setSize(QSizeF(412, 892));
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("list"));
        QQuickItem *heading = nullptr;
        QTRY_VERIFY((heading = findItem(page, QStringLiteral("heading"))));
        QTRY_VERIFY(heading->property("truncated").toBool());
        QCOMPARE(heading->property("elide").toInt(), int(Qt::ElideRight));
        QCOMPARE(heading->property("lineCount").toInt(), 1);
        // a notification without heading or contents shows empty lines, not "undefined"
        svc->setReply("get_notification", Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({Json{{"id", 2}}})}});
        QMetaObject::invokeMethod(screen.get(), "load");
        QTRY_COMPARE(screen->property("rows").toList().size(), 1);
        QTRY_VERIFY((heading = findItem(page, QStringLiteral("heading")))
                    && heading->property("shownText").toString().isEmpty());
        QCOMPARE(findItem(page, QStringLiteral("contents"))->property("shownText").toString(), QString());

        QQmlComponent c(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Shell/NotificationDetailsScreen.qml")));
        std::unique_ptr<QObject> detail(c.createWithInitialProperties(
            {{"title", QString::fromLatin1(longHeading)}, {"message", "body"}}));
        QVERIFY2(detail, qPrintable(c.errorString()));
        auto *detailPage = qobject_cast<QQuickItem *>(detail.get());
        detailPage->setSize(QSizeF(412, 892));
        QQuickItem *title = findItem(detailPage, QStringLiteral("appbarTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString::fromLatin1(longHeading));
        QTRY_VERIFY(title->property("lineCount").toInt() > 1);
        QVERIFY(!title->property("truncated").toBool());
        // the bar grows with its title: the title stays inside it
        QVERIFY(title->parentItem()->height() >= title->height());
    }

    void notFound_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("empty list") << int(TestService::Fault::EmptyList);
        QTest::newRow("status not 200") << int(TestService::Fault::StatusNotOk);
        QTest::newRow("http error") << int(TestService::Fault::HttpStatus);
    }
    void notFound()
    {
        QFETCH(int, fault);
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification", Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, "A")})}});
        svc->setFault("get_notification", TestService::Fault(fault));
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        QTRY_VERIFY(svc->requestCount("get_notification") >= 1);
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("empty"));
    }

    void removalFollowsItsReply_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmed") << false << "Success";
        QTest::newRow("failed") << true << "Error";
    }
    void removalFollowsItsReply()
    {
        QFETCH(bool, fails);
        QFETCH(QString, title);
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification", Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, "A"), note(2, "B")})}});
        if (fails)
            svc->setFault("read_notification", TestService::Fault::StatusNotOk);
        else
            svc->setReply("read_notification", Json{{"status", 200}, {"message", "done"}});
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("list"));
        const int loads = svc->requestCount("get_notification");
        QMetaObject::invokeMethod(screen.get(), "remove", Q_ARG(QVariant, QVariant(2)));
        QTRY_VERIFY(!Utility::instance()->openToasts().isEmpty());
        const QVariantMap toast = Utility::instance()->openToasts().constLast().toMap();
        QCOMPARE(toast.value("title").toString(), title);
        if (fails) {
            QTest::qWait(100);
            QCOMPARE(svc->requestCount("get_notification"), loads); // not reloaded
        } else {
            QTRY_COMPARE(svc->requestCount("get_notification"), loads + 1);
        }
        for (const QVariant &t : Utility::instance()->openToasts())
            Utility::instance()->closeToast(t.toMap().value("id").toInt());
    }
};

QUILLMERE_QML_TEST_MAIN(TstNotifications)
#include "tst_notifications.moc"
