/*
 * Drives the notification QML screens against a local TestService started by ServiceFixture. Each
 * test sets the service's reply, delay or fault for get_notification or read_notification, opens
 * NotificationsScreen.qml through openScreen, and waits on the screen's contentState and rows
 * properties. init gives every test the same stored state: closed boxes, a fresh in-memory "score"
 * box with user_id 42, and reset settings. cleanup drops the engine. Items inside the screens are
 * found by objectName with findItem, and their shownText, lineCount, truncated and visibility are
 * read once layout has run, which is why many checks use the QTRY_ forms.
 */
#include <QTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include "QmlWarningGate.h"
#include "ServiceFixture.h"
#include "Startup.h"
#include "box/Box.h"
#include "model/Record.h"
#include "net/ApiService.h"
#include "net/ServiceConfig.h"
#include "state/GeneralSettings.h"
#include "util/Utility.h"

// The notification list against the local test service: loading, the list newest
// first, "Notification not found", and removal confirmed by its own reply.
class TstNotifications : public QObject
{
    Q_OBJECT
    using Json = TestService::Json;

    // Builds one notification row as the service sends it, with contents being the heading plus "
    // body"; note(1, "A") gives id 1, headings "A", contents "A body".
    static Json note(int id, const char *heading)
    {
        return Json{{"id", id}, {"headings", heading}, {"contents", std::string(heading) + " body"}};
    }

    // Kept for the whole test and reset in cleanup, so detail screens created later in a test from
    // engine.get() share the engine that made the list screen.
    std::unique_ptr<QQmlEngine> engine;

    // Replaces the engine on each call and prepares it before the component is created. On failure
    // it logs the component errors and returns null, which callers catch with QVERIFY(screen). The
    // caller owns the returned object.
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

    // Reads the headings of the screen's rows in their current order; a row without headings gives
    // an empty string.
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
        // Closing all boxes first drops anything an earlier test stored before the fresh box is
        // given its user_id.
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 42);
        GeneralSettings::instance()->reset();
    }
    // The screen created in a test is destroyed at the end of that test, before this reset of its
    // engine.
    void cleanup() { engine.reset(); }

    void listNewestFirst()
    {
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification",
                      Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, "A"), note(2, "B"), note(3, "C")})}});
        // The 150 ms delay keeps the reply from arriving before the first check, so contentState
        // can still be seen as loading right after creation.
        svc->setDelay("get_notification", 150);
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        QCOMPARE(screen->property("contentState").toString(), QStringLiteral("loading"));
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("list"));
        // The service sends ids 1, 2, 3 in that order, and the rows come out reversed.
        QCOMPARE(headings(screen.get()), (QStringList{"C", "B", "A"}));
    }

    // Depth-first search over visual children that checks the item itself before its children and
    // returns the first objectName match. It returns null for a null start or when nothing
    // matches. Only childItems are walked, so objects that are not QQuickItems are never found.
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
        // A fixed 412 by 892 size gives the heading a bounded line width to elide against.
        page->setSize(QSizeF(412, 892));
        QTRY_COMPARE(screen->property("contentState").toString(), QStringLiteral("list"));
        QQuickItem *heading = nullptr;
        // The assignment inside QTRY_VERIFY is retried until the heading delegate exists, since
        // delegates appear only after the rows arrive.
        QTRY_VERIFY((heading = findItem(page, QStringLiteral("heading"))));
        QTRY_VERIFY(heading->property("truncated").toBool());
        QCOMPARE(heading->property("elide").toInt(), int(Qt::ElideRight));
        QCOMPARE(heading->property("lineCount").toInt(), 1);
        // a notification without heading or contents shows empty lines, not "undefined"
        svc->setReply("get_notification", Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({Json{{"id", 2}}})}});
        // load and remove are called by name through the meta-object, so they must stay invokable
        // on the QML side.
        QMetaObject::invokeMethod(screen.get(), "load");
        QTRY_COMPARE(screen->property("rows").toList().size(), 1);
        // The row has only an id, so both the re-created heading and the contents must show empty
        // text.
        QTRY_VERIFY((heading = findItem(page, QStringLiteral("heading")))
                    && heading->property("shownText").toString().isEmpty());
        QCOMPARE(findItem(page, QStringLiteral("contents"))->property("shownText").toString(), QString());

        // The detail screen is created directly with the long heading as its title, so its
        // wrapping is checked on its own.
        QQmlComponent c(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Shell/NotificationDetailsScreen.qml")));
        std::unique_ptr<QObject> detail(c.createWithInitialProperties(
            {{"title", QString::fromLatin1(longHeading)}, {"message", "body"}}));
        QVERIFY2(detail, qPrintable(c.errorString()));
        auto *detailPage = qobject_cast<QQuickItem *>(detail.get());
        detailPage->setSize(QSizeF(412, 892));
        QQuickItem *title = findItem(detailPage, QStringLiteral("appbarTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString::fromLatin1(longHeading));
        // lineCount is retried because it settles only after the title is laid out at the page's
        // width.
        QTRY_VERIFY(title->property("lineCount").toInt() > 1);
        QVERIFY(!title->property("truncated").toBool());
        // the bar grows with its title: the title stays inside it
        QVERIFY(title->parentItem()->height() >= title->height());
    }

    // The detail's text lies on a white area as wide as the screen and at least as
    // tall, its top corners rounded by 40, the text 20 from its edges; a text longer
    // than the screen makes the area taller, never cut.
    void detailAreaFillsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("phone, short") << QSize(412, 892) << 1;
        QTest::newRow("windows, short") << QSize(1280, 800) << 1;
        QTest::newRow("phone, longer than the screen") << QSize(412, 892) << 40;
    }
    void detailAreaFillsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, paragraphs);
        // Builds its own engine instead of calling openScreen, because no list and no service take
        // part.
        engine = std::make_unique<QQmlEngine>();
        Startup::prepareEngine(*engine);
        QQmlComponent c(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Shell/NotificationDetailsScreen.qml")));
        // repeated(paragraphs) gives that many newline-ended lines; one line fits easily, and 40
        // are meant to outgrow 892.
        const QString message = QStringLiteral("Your results for the second term are ready to view.\n").repeated(paragraphs);
        std::unique_ptr<QObject> detail(c.createWithInitialProperties({{"title", "Results"}, {"message", message}}));
        QVERIFY2(detail, qPrintable(c.errorString()));
        // A real window is shown so the page is laid out at the given size; qWaitForWindowExposed
        // waits until it is on screen.
        QQuickWindow window;
        window.resize(size);
        auto *page = qobject_cast<QQuickItem *>(detail.get());
        page->setParentItem(window.contentItem());
        page->setSize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *area = findItem(page, QStringLiteral("messageArea"));
        QQuickItem *text = findItem(page, QStringLiteral("message"));
        QVERIFY(area && text);
        QTRY_COMPARE(area->width(), qreal(size.width()));
        QVERIFY2(area->height() >= size.height(), qPrintable(QString::number(area->height())));
        QCOMPARE(area->property("radius").toReal(), 40.0);
        QCOMPARE(area->property("color").value<QColor>(), QColor(Qt::white));
        // its bottom corners square: a white band across its bottom, as high as the radius
        bool squared = false;
        // Looks among the area's direct children for a white rectangle flush with its bottom, as
        // wide as the area and at least 40 high. The |= keeps the result true once any child
        // matches.
        for (QQuickItem *child : area->childItems())
            squared |= child->inherits("QQuickRectangle") && child->width() == area->width()
                       && child->y() + child->height() == area->height() && child->height() >= 40
                       && child->property("color").value<QColor>() == QColor(Qt::white);
        QVERIFY(squared);
        QCOMPARE(text->y(), 20.0);
        QVERIFY(text->x() >= 20);
        // Below a width of 900 the text sits exactly 20 from the left; wider sizes need only at
        // least 20.
        if (size.width() < 900)
            QCOMPARE(text->x(), 20.0);
        // The text's bottom plus the 20 margin must stay inside the area, so a long message grows
        // the area instead of being cut.
        QVERIFY(text->y() + text->property("implicitHeight").toReal() + 20 <= area->height());
        if (paragraphs > 1)
            QVERIFY(area->height() > size.height());
    }

    // A heading of the service far longer than a title (1,024 characters of words, or
    // 1 MB of short lines) is cut in the detail screen's title bar to what a title
    // holds, so that the text shows on the first screen below it; the heading as the
    // list holds it is still on the page, under the text.
    void detailHeadingIsBounded_data()
    {
        // "Results " is 8 characters, so 128 repeats make 1,024. "Line\n" is 5 bytes, so 1024 *
        // 1024 / 5 = 209,715 repeats make 1,048,575 bytes.
        QTest::addColumn<QByteArray>("heading");
        QTest::newRow("1,024 characters") << QByteArray("Results ").repeated(128);
        QTest::newRow("1 MB of lines") << QByteArray("Line\n").repeated(1024 * 1024 / 5);
    }
    void detailHeadingIsBounded()
    {
        QFETCH(QByteArray, heading);
        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply("get_notification",
                      Json{{"status", 200}, {"message", "ok"},
                           {"result", Json::array({Json{{"id", 1}, {"headings", heading.toStdString()},
                                                        {"contents", "The body of the notification"}}})}});
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        // answerWaitMs gives the wait, since a reply of about 1 MB may take longer to arrive and
        // parse than the default.
        QTRY_COMPARE_WITH_TIMEOUT(screen->property("contentState").toString(), QStringLiteral("list"), answerWaitMs());
        // What a tap on the card hands to the detail screen.
        const QString listed = screen->property("rows").toList().first().toMap().value("headings").toString();

        QQuickWindow window;
        window.resize(412, 892);
        QQmlComponent c(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Shell/NotificationDetailsScreen.qml")));
        std::unique_ptr<QObject> detail(c.createWithInitialProperties(
            {{"title", listed}, {"message", "The body of the notification"}}));
        QVERIFY2(detail, qPrintable(c.errorString()));
        auto *page = qobject_cast<QQuickItem *>(detail.get());
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(412, 892));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQuickItem *title = findItem(page, QStringLiteral("appbarTitle"));
        QVERIFY(title);
        const QString shown = title->property("text").toString();
        // The title must be at most rec::kMessageChars characters and end in U+2026, the
        // one-character ellipsis, which shows it was cut.
        QVERIFY2(shown.size() <= rec::kMessageChars, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QTRY_VERIFY(title->property("lineCount").toInt() > 1);
        QVERIFY2(title->property("lineCount").toInt() <= rec::kMessageLines,
                 qPrintable(QString::number(title->property("lineCount").toInt())));
        QQuickItem *message = findItem(page, QStringLiteral("message"));
        QVERIFY(message);
        // The message's bottom, mapped to scene coordinates, must lie above the page's bottom, so
        // the text shows without scrolling; on failure the message's top is printed.
        QTRY_VERIFY2(message->mapToScene(QPointF(0, message->height())).y() < page->height(),
                     qPrintable(QString::number(message->mapToScene(QPointF(0, 0)).y())));
        QQuickItem *whole = findItem(page, QStringLiteral("wholeHeading"));
        QVERIFY(whole);
        QVERIFY(whole->isVisible());
        QCOMPARE(whole->property("text").toString(), listed);
        // Prints the sizes to the test log; it checks nothing.
        qInfo("heading of %lld bytes: listed %lld characters; title %lld characters on %d lines; "
              "the text ends %.0f px down a %.0f px page",
              qint64(heading.size()), qint64(listed.size()), qint64(shown.size()),
              title->property("lineCount").toInt(), message->mapToScene(QPointF(0, message->height())).y(),
              page->height());
    }

    // What the student reads in place of the list: "Notification not found" only when
    // the service says it has none (an empty list, a "status" other than 200); a reply
    // that came but could not be used, or none, is told as such.
    void emptyOrFailedSaysWhatHappened_data()
    {
        // A positive fault is set on the endpoint, -1 points the API at a closed port, and
        // otherwise only the reply is served. reply is JSON text served as the whole body when not
        // empty.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        const QString none = QStringLiteral("Notification not found");
        const int replied = int(TestService::Fault::None);
        QTest::newRow("empty list") << int(TestService::Fault::EmptyList) << "" << "empty" << none;
        QTest::newRow("status not 200") << int(TestService::Fault::StatusNotOk) << "" << "empty" << none;
        // A refusal without any list, or a list left out: nothing to show, not garbage.
        QTest::newRow("status 404, no list") << replied << R"({"status":404})" << "empty" << none;
        QTest::newRow("status 200, list null") << replied << R"({"status":200,"result":null})" << "empty" << none;
        // A result that is present but not a list is unreadable even with status 404, unlike the
        // 404 row that has no result.
        QTest::newRow("list not a list") << replied << R"({"status":404,"result":"none"})" << "failed"
                                         << ApiService::unreadableMessage();
        QTest::newRow("no status, no list") << replied << R"({"message":"x"})" << "empty" << none;
        // A status that is not a number is unreadable, while a reply with neither status nor list
        // reads as empty.
        QTest::newRow("status not a number") << replied << R"({"status":"x"})" << "failed"
                                             << ApiService::unreadableMessage();
        QTest::newRow("garbage") << int(TestService::Fault::NotJson) << "" << "failed" << ApiService::unreadableMessage();
        QTest::newRow("wrong types") << int(TestService::Fault::WrongKind) << "" << "failed" << ApiService::unreadableMessage();
        QTest::newRow("HTTP 500") << int(TestService::Fault::HttpStatus) << "" << "failed" << ApiService::statusMessage();
        QTest::newRow("no service") << -1 << "" << "failed" << ApiService::unreachableMessage();
    }
    void emptyOrFailedSaysWhatHappened()
    {
        QFETCH(int, fault);
        QFETCH(QString, reply);
        QFETCH(QString, state);
        QFETCH(QString, shown);
        ServiceFixture svc;
        QVERIFY(svc.started());
        // An empty reply string selects a normal one-item list; otherwise the row's text, parsed,
        // is the whole reply.
        svc->setReply("get_notification", reply.isEmpty()
                          ? Json{{"status", 200}, {"message", "ok"}, {"result", Json::array({note(1, "A")})}}
                          : Json::parse(reply.toStdString()));
        if (fault > 0) {
            svc->setFault("get_notification", TestService::Fault(fault));
        } else if (fault < 0) {
            // A port of our own, closed again.
            quint16 port;
            {
                // This service is started only to get a port and is destroyed at the end of the
                // block, so nothing listens there when the screen loads.
                TestService closed;
                QVERIFY(closed.start());
                port = closed.port();
            }
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
        }
        std::unique_ptr<QObject> screen(openScreen());
        QVERIFY(screen);
        auto *page = qobject_cast<QQuickItem *>(screen.get());
        QTRY_COMPARE_WITH_TIMEOUT(screen->property("contentState").toString(), state, answerWaitMs());
        QStringList visible;
        // The QCOMPARE against a one-item list fails if both texts or neither are visible;
        // otherwise the visible one's shownText must match.
        for (const char *name : {"notificationsEmpty", "notificationsFailed"}) {
            QQuickItem *text = findItem(page, QString::fromLatin1(name));
            QVERIFY(text);
            if (text->isVisible())
                visible << text->property("shownText").toString();
        }
        QCOMPARE(visible, QStringList{shown});
    }

    void removalFollowsItsReply_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("title");
        // The toast's title reports the read_notification reply: Success when it is confirmed,
        // Error when its status is not 200.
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
        // Counts the list loads so far, so a reload after the removal can be told apart from the
        // first load.
        const int loads = svc->requestCount("get_notification");
        // Removes notification id 2 through the screen's remove function.
        QMetaObject::invokeMethod(screen.get(), "remove", Q_ARG(QVariant, QVariant(2)));
        QTRY_VERIFY(!Utility::instance()->openToasts().isEmpty());
        const QVariantMap toast = Utility::instance()->openToasts().constLast().toMap();
        QCOMPARE(toast.value("title").toString(), title);
        // After a failed removal the test waits 100 ms and expects no new list request; after a
        // confirmed one, exactly one more load.
        if (fails) {
            QTest::qWait(100);
            QCOMPARE(svc->requestCount("get_notification"), loads); // not reloaded
        } else {
            QTRY_COMPARE(svc->requestCount("get_notification"), loads + 1);
        }
        // Closes every toast still open so the next test starts with none.
        for (const QVariant &t : Utility::instance()->openToasts())
            Utility::instance()->closeToast(t.toMap().value("id").toInt());
    }
};

QUILLMERE_QML_TEST_MAIN(TstNotifications)
#include "tst_notifications.moc"
