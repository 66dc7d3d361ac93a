/*
 * Drives the local service over HTTP and checks what its ServiceStore keeps on disk. Requests go
 * through one QNetworkAccessManager: wait turns a finished reply into an Answer, post sends a JSON
 * body, and rename sends a multipart form with a picture. Each test runs a service on a temporary
 * folder, either in-process through ServiceFixture or as a child process found by startProcess,
 * writes through the API, then opens the same folder again and reads the writes back. The sql
 * helper edits the store file directly with SQLite, bypassing ServiceStore, to plant damage the
 * service must survive.
 */
#include <QSignalSpy>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "PasswordHash.h"
#include "ServiceFixture.h"
#include "ServiceStore.h"

using Json = nlohmann::ordered_json;

// The local service's store: what it learns outlives a restart and a kill, and a file
// it cannot read is kept aside for a new store, never lost or fatal.
class TestServiceStore : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_nam;

    // The outcome of one request: the HTTP status (0 when the reply carries none), the raw bytes,
    // and those bytes parsed as JSON.
    struct Answer
    {
        int status = 0;
        // Parsed with exceptions off, so bytes that are not JSON, such as a served picture, leave
        // a discarded value instead of throwing.
        Json body;
        QByteArray bytes;
    };
    Answer wait(QNetworkReply *reply)
    {
        // The spy exists before the isFinished check, so a finish that lands between the check and
        // the wait is still seen; after 30 s the reply is read as it stands.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(30000);
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.bytes = reply->readAll();
        a.body = Json::parse(a.bytes.toStdString(), nullptr, false);
        // The Answer holds copies of everything it needs, so the reply can be deleted once control
        // returns to the event loop.
        reply->deleteLater();
        return a;
    }
    Answer post(const QUrl &api, const QString &op, const Json &body)
    {
        // The operation name is appended as text, so api must end in a slash, as the address from
        // startProcess does.
        QNetworkRequest request(QUrl(api.toString() + op));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return wait(m_nam.post(request, QByteArray::fromStdString(body.dump())));
    }
    Answer rename(const QUrl &api, qint64 id, const QByteArray &name, const QByteArray &picture)
    {
        // Made on the heap and parented to the reply below, so the form lives as long as the
        // upload and is deleted along with the reply by wait.
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        const auto field = [form](const QByteArray &key, const QByteArray &value) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + key + "\"");
            part.setBody(value);
            form->append(part);
        };
        // The mobile number sent here is the one the restart test later expects in the profile.
        field("user_id", QByteArray::number(id));
        field("fullname", name);
        field("mobile_number", "08099999999");
        field("level_id", "11");
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"profile_img\"; filename=\"me.png\"");
        file.setBody(picture);
        form->append(file);
        QNetworkReply *reply = m_nam.post(QNetworkRequest(QUrl(api.toString() + "update_profile")), form);
        // The upload reads from the form until the reply finishes, which is why the form cannot be
        // a local.
        form->setParent(reply);
        return wait(reply);
    }
    static Json registration(const std::string &username, const std::string &password)
    {
        // The username also builds the email and the full name, so each username gives a distinct
        // student.
        return Json{{"email", username + "@school.test"}, {"password", password}, {"fullname", "Ngozi " + username},
                    {"username", username},           {"mobile_number", "08031234567"},
                    {"schoolState", "Lagos"},         {"schoolLGA", "Surulere"},
                    {"schoolName", "Surulere High School"}, {"level_id", "10"}};
    }
    static Json report(qint64 user, qint64 contest)
    {
        // The correct_answers value is what the leaderboard later reports as the student's score.
        return Json{{"contest_id", contest},        {"user_id", std::to_string(user)}, {"questions_attended", "20"},
                    {"total_questions", "25"},      {"correct_answers", "17"},          {"question_json", "[]"},
                    {"analysis_json", "[]"},        {"time", 240}};
    }
    // The demo data with the store of `folder`.
    static ServiceData opened(const QString &folder, QString *message)
    {
        // The store is opened against the demo data; what the tests later read back from the
        // returned data, such as contestJoined, comes through this call, and message stays empty
        // on a clean open.
        ServiceData data = ServiceData::demo();
        data.store = ServiceStore::open(folder, data, message);
        return data;
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file gives empty bytes, so a -wal file that does not exist adds
        // nothing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool sql(const QString &path, const char *statements)
    {
        // sqlite3_close is called even when the open failed, since SQLite may hand back a handle
        // on failure and closing a null handle is a no-op.
        sqlite3 *db = nullptr;
        const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
            && sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

    // The local service as `make run` starts it, on a free port, with its data in
    // `folder`: the address it listens on, once it says so.
    QUrl startProcess(QProcess &process, const QString &folder, QByteArray *log)
    {
        // The service announces its address on stderr, which is gathered into log as it arrives.
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // The process is the context object, so the connection ends when the process is destroyed.
        connect(&process, &QProcess::readyReadStandardError, &process,
                [&process, log] { *log += process.readAllStandardError(); });
        // Port 0 lets the system choose a free port, which the service then reports.
        process.start(QStringLiteral(QUILLMERE_LOCALSERVICE), {"--data", folder, "--port", "0"});
        const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+/)"));
        QRegularExpressionMatch match;
        const bool up = QTest::qWaitFor(
            [&] {
                // The whole log is matched again each time, so a line split across two reads still
                // matches once it is complete.
                match = listening.match(QString::fromUtf8(*log));
                return match.hasMatch() || process.state() == QProcess::NotRunning;
            },
            60000);
        // An empty QUrl is invalid; callers check isValid and print the log.
        if (!up || !match.hasMatch())
            return {};
        return QUrl(match.captured(1) + QStringLiteral("api/"));
    }

private slots:
    // A service stopped and started on the same data folder knows the student who
    // registered, what they did and what they changed.
    void aRestartForgetsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray picture = ServiceData::makePng(24, 24, 5);
        qint64 id = 0;
        {
            QString message;
            ServiceFixture svc(opened(dir.path(), &message));
            QVERIFY2(message.isEmpty(), qPrintable(message));
            const QUrl api = svc->apiBaseUrl();
            const Answer reg = post(api, "registration", registration("NGOZI", "first-pass1"));
            QCOMPARE(reg.body.value("status", 0), 200);
            id = reg.body["userResult"][0].value("id", qint64(0));
            // The first registered student takes the id just above the highest demo id.
            QCOMPARE(id, ServiceData::highestDemoId + 1);
            QCOMPARE(post(api, "joinContest", {{"contest_id", 12}, {"user_id", id}, {"coin", 0}}).body.value("status", 0), 200);
            QCOMPARE(post(api, "update_contest_question_report", report(id, 12)).body.value("status", 0), 200);
            QCOMPARE(post(api, "updateDeviceToken", {{"user_id", id}, {"device_token", "token-7"}}).body.value("status", 0), 200);
            QCOMPARE(post(api, "read_notification", {{"user_id", id}, {"notification_id", 7001}}).body.value("status", 0), 200);
            QCOMPARE(post(api, "contact", {{"user_id", id}, {"type", "Business"}, {"comment", "More physics"}}).body.value("status", 0), 200);
            QCOMPARE(post(api, "password_change", {{"user_id", id}, {"password", "second-pass2"}}).body.value("status", 0), 200);
            QCOMPARE(rename(api, id, "Ngozi Eze", picture).body.value("status", 0), 200);
        }
        QString message;
        ServiceFixture svc(opened(dir.path(), &message));
        QVERIFY2(message.isEmpty(), qPrintable(message));
        const QUrl api = svc->apiBaseUrl();
        // The old password failing proves the change was stored, not only the registration.
        QCOMPARE(post(api, "login", {{"username", "NGOZI"}, {"password", "first-pass1"}}).body.value("status", 0), 401);
        const Answer login = post(api, "login", {{"username", "NGOZI"}, {"password", "second-pass2"}, {"type", 1}});
        QCOMPARE(login.body.value("status", 0), 200);
        QCOMPARE(login.body["loginResult"][0].value("id", qint64(0)), id);
        QCOMPARE(login.body["loginResult"][0].value("fullname", ""), std::string("Ngozi Eze"));
        // Played: the live contest (dated from this start) shows it, and the board has the line.
        const Answer live = post(api, "getContest", {{"list_type", "live"}, {"user_id", std::to_string(id)}});
        // Exactly one live contest, contest 12, bought by joinContest and played by the report.
        QCOMPARE(live.body["result"].size(), size_t(1));
        QCOMPARE(live.body["result"][0].value("id", 0), 12);
        QCOMPARE(live.body["result"][0].value("is_buy", 0), 1);
        QCOMPARE(live.body["result"][0].value("is_played", 0), 1);
        // user_id goes as a string above and as a number here; both forms are asked.
        for (const char *list : {"upcoming", "ended"})
            QVERIFY(!post(api, "getContest", {{"list_type", list}, {"user_id", id}}).body["result"].empty());
        const Answer board = post(api, "getContestLeaderBoard", {{"user_id", id}, {"contest_id", 12}});
        QCOMPARE(board.body["user"].size(), size_t(1));
        QCOMPARE(board.body["user"][0].value("schoolName", ""), std::string("Surulere High School"));
        QCOMPARE(board.body["user"][0].value("score", ""), std::string("17"));
        QCOMPARE(post(api, "get_contest_question_report", {{"userId", id}, {"contestId", 12}}).body["results"].size(), size_t(1));
        const Answer notes = post(api, "get_notification", {{"user_id", id}});
        // The notification marked read, 7001, is no longer listed, leaving two.
        QCOMPARE(notes.body["result"].size(), size_t(2));
        for (const Json &n : notes.body["result"])
            QVERIFY(n.value("id", 0) != 7001);
        const Answer profile = post(api, "profile", {{"user_id", id}});
        QCOMPARE(profile.body["result"][0].value("device_token", ""), std::string("token-7"));
        QCOMPARE(profile.body["result"][0].value("mobile_number", ""), std::string("08099999999"));
        // profile_img holds an address the service itself serves; its bytes must equal the
        // uploaded picture.
        const Answer served = wait(m_nam.get(QNetworkRequest(QUrl(QString::fromStdString(profile.body["result"][0].value("profile_img", ""))))));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.bytes, picture);
        QCOMPARE(svc->data().feedback.size(), size_t(1));
        QCOMPARE(svc->data().feedback[0].comment, std::string("More physics"));
        // The next student gets the next id.
        QCOMPARE(post(api, "registration", registration("EMEKA", "pw-emeka1")).body["userResult"][0].value("id", qint64(0)), id + 1);
        // No password is in the file as it was sent.
        svc->data().store.reset();
        // SQLite in WAL mode can hold recent writes in the -wal file, so both files are searched.
        const QByteArray stored = fileBytes(dir.filePath(ServiceStore::kFileName))
            + fileBytes(dir.filePath(QString::fromLatin1(ServiceStore::kFileName) + "-wal"));
        // The username is found in plain, showing the search reads the right bytes, so a missing
        // password means it was not stored as sent.
        QVERIFY(stored.contains("NGOZI"));
        for (const char *password : {"first-pass1", "second-pass2", "pw-emeka1", "demo1234", "bola1234"})
            QVERIFY2(!stored.contains(password), password);
    }

    // A store file that the service cannot read is moved aside, kept whole, and a new
    // store with the demo data takes its place; the reason is told.
    void anUnreadableStoreIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // a part of the message
        QTest::newRow("not SQLite") << "garbage" << "not a database";
        // An empty reason is contained in every message, so only the common phrases are checked
        // for a torn file.
        QTest::newRow("torn in half") << "torn" << "";
        QTest::newRow("another program's") << "foreign" << "not a store of this service";
        QTest::newRow("another version") << "version" << "another version";
        QTest::newRow("a row that is no record") << "row" << "students";
    }
    void anUnreadableStoreIsKeptAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(ServiceStore::kFileName);
        if (kind == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, '\x5a'));
        } else if (kind == "foreign") {
            // A valid SQLite file whose tables are not this service's.
            QVERIFY(sql(path, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x');"));
        } else {
            // The other kinds start from a real store made by one open, released at the end of the
            // scope before the file is changed.
            QString message;
            {
                ServiceData data = opened(dir.path(), &message);
                QVERIFY(data.store);
            }
            if (kind == "version")
                QVERIFY(sql(path, "PRAGMA user_version=99"));
            if (kind == "row")
                QVERIFY(sql(path, "UPDATE students SET record = 'not a record' WHERE id = 102"));
            if (kind == "torn") {
                QByteArray bytes = fileBytes(path);
                // At least four 4096-byte pages, so cutting in half leaves a header but drops real
                // content.
                QVERIFY(bytes.size() >= 4 * 4096);
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(bytes.left(bytes.size() / 2));
            }
        }
        // Kept to prove the set-aside copy is the unchanged original.
        const QByteArray before = fileBytes(path);
        QString message;
        ServiceData data = opened(dir.path(), &message);
        QVERIFY(data.store);
        QVERIFY2(message.contains("cannot be read") && message.contains(reason) && message.contains("kept as"),
                 qPrintable(message));
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("service.db.unreadable-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // The kept file must equal the original byte for byte.
        QCOMPARE(fileBytes(dir.filePath(kept[0])), before);
        QVERIFY(message.contains(kept[0]));
        // The new store has the demo data and keeps what comes.
        QVERIFY(data.findById(ServiceData::demoUserId));
        QVERIFY(passwordhash::matches(data.findByUsername(ServiceData::demoUsername)->passwordHash, ServiceData::demoPassword));
        // A write to the new store; the reopen below must find it.
        QVERIFY(data.store->putJoin(11, "101"));
        data.store.reset();
        QString again;
        ServiceData reopened = opened(dir.path(), &again);
        // Reopening without a message shows the replacement store is itself readable.
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QVERIFY(reopened.contestJoined[11].count("101"));
    }

    // An empty file is a new store; a folder that cannot hold one is told, not fatal.
    void emptyAndImpossibleFolders()
    {
        QTemporaryDir dir;
        // Opening for writing creates a zero-byte file, which must count as a new store with no
        // message and no copy set aside.
        QFile(dir.filePath(ServiceStore::kFileName)).open(QIODevice::WriteOnly);
        QString message;
        ServiceData data = opened(dir.path(), &message);
        QVERIFY(data.store);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*unreadable*")}).size(), 0);

        // A plain file named a-file makes a-file/data impossible as a folder, since its parent is
        // not a directory.
        QFile blocker(dir.filePath("a-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ServiceData none = opened(dir.filePath("a-file/data"), &message);
        // No store is opened, yet the call returns normally with the reason in message.
        QVERIFY(!none.store);
        QVERIFY2(message.contains("cannot make the data folder"), qPrintable(message));
    }

    // The service killed while it writes: every write it answered is there when it
    // starts again, and the store opens as its own.
    void aKillLosesNothingAnswered()
    {
        QTemporaryDir dir;
        QByteArray log;
        QProcess service;
        // A separate process, so the kill below ends it without any chance to shut down the store.
        const QUrl api = startProcess(service, dir.path(), &log);
        QVERIFY2(api.isValid(), log.constData());
        QStringList answered;
        // Only these answered registrations and joins must survive; each join answered 200 before
        // the next write.
        for (int i = 0; i < 12; ++i) {
            const std::string name = "KILL" + std::to_string(i);
            const Answer a = post(api, "registration", registration(name, "pw-" + name));
            QCOMPARE(a.body.value("status", 0), 200);
            answered << QString::fromStdString(name);
            QCOMPARE(post(api, "joinContest", {{"contest_id", 12}, {"user_id", a.body["userResult"][0]["id"]}}).body.value("status", 0), 200);
        }
        // One more write on its way, and the kill.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(api.port()));
        QVERIFY(socket.waitForConnected(10000));
        const QByteArray body = QByteArray::fromStdString(registration("KILLLAST", "pw-last").dump());
        socket.write("POST /api/registration HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QVERIFY(socket.waitForBytesWritten(10000));
        service.kill();
        QVERIFY(service.waitForFinished(30000));
        // CrashExit confirms the process was killed rather than exiting by itself.
        QCOMPARE(service.exitStatus(), QProcess::CrashExit);

        QByteArray again;
        QProcess restarted;
        const QUrl api2 = startProcess(restarted, dir.path(), &again);
        QVERIFY2(api2.isValid(), again.constData());
        // The store written by the killed process must open as its own, with no file set aside.
        QVERIFY2(!again.contains("cannot be read"), again.constData());
        for (const QString &name : answered) {
            const Answer login = post(api2, "login", {{"username", name.toStdString()}, {"password", "pw-" + name.toStdString()}});
            QVERIFY2(login.body.value("status", 0) == 200, qPrintable(name));
            const Answer live = post(api2, "getContest", {{"list_type", "live"}, {"user_id", login.body["loginResult"][0]["id"]}});
            // is_buy of 1 shows each join outlived the kill, not only the registration.
            QCOMPARE(live.body["result"][0].value("is_buy", 0), 1);
        }
        // An orderly stop, unlike the kill above.
        restarted.terminate();
        QVERIFY(restarted.waitForFinished(30000));
    }
};

// No GUI is needed; a core application's event loop is enough for the network calls and QProcess.
QTEST_GUILESS_MAIN(TestServiceStore)
#include "tst_servicestore.moc"
