/*
 * Checks the secret stores behind the score box: an in-memory store and a file store must write,
 * read and replace values alike, and the file store must keep its files and folder owner-only.
 * SystemSecureStorage is then run over a scripted credential service, where it must open the box
 * with the key it already has or refuse, and never make a new key over an existing one.
 * FakeCredentialService answers from a FakeCredentialState the test keeps, so the test can set the
 * service's reach and count its writes after the storage owns the service. Box state is global, so
 * these tests close every box before and after use.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "SecureStorage.h"
#include "box/Box.h"
#include "box/BoxFile.h"

namespace {
// A credential service whose answers the test scripts. Shared state lets the test look
// at it after the storage took ownership.
struct FakeCredentialState
{
    // Any reach other than Answered makes read and write fail with an error, and lastReach reports
    // this value as it stands.
    CredentialReach reach = CredentialReach::Answered;
    QHash<QString, QString> entries;
    // Counts only accepted writes, so a write refused while the service is silent leaves it
    // unchanged.
    int writes = 0;
};

class FakeCredentialService : public CredentialService
{
public:
    explicit FakeCredentialService(FakeCredentialState *state) : m_state(state) {}
    // Goes through read, so a silent service answers false and sets the error, just as for a key
    // that is missing.
    bool contains(const QString &key, QString *error) override { return read(key, error).has_value(); }
    std::optional<QString> read(const QString &key, QString *error) override
    {
        if (m_state->reach != CredentialReach::Answered) {
            if (error)
                *error = QStringLiteral("no answer");
            return std::nullopt;
        }
        auto it = m_state->entries.constFind(key);
        // A missing key is not an error: the answer is nullopt and any error text is left as it
        // was.
        return it == m_state->entries.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    bool write(const QString &key, const QString &value, QString *error) override
    {
        if (m_state->reach != CredentialReach::Answered) {
            if (error)
                *error = QStringLiteral("no answer");
            return false;
        }
        ++m_state->writes;
        m_state->entries.insert(key, value);
        return true;
    }
    CredentialReach lastReach() const override { return m_state->reach; }

private:
    // Not owned, so the state must outlive the service; each test declares the state before the
    // storage that takes the service.
    FakeCredentialState *m_state;
};

// Two fixed, distinct keys, so every run writes the same values.
const QString aKey = QString::fromLatin1(QByteArray(32, 'k').toBase64(QByteArray::Base64UrlEncoding));
const QString otherKey = QString::fromLatin1(QByteArray(32, 'o').toBase64(QByteArray::Base64UrlEncoding));
} // namespace

class TestSecureStorage : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void storesReadsAndReplaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("in memory") << "memory";
        QTest::newRow("key file") << "file";
    }

    void storesReadsAndReplaces()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        std::unique_ptr<SecureStorage> storage;
        if (kind == "memory")
            storage = std::make_unique<InMemorySecureStorage>();
        else
            storage = std::make_unique<FileSecureStorage>(dir.path() + "/secure");

        QString error;
        QVERIFY(!storage->contains("score", &error));
        QVERIFY(!storage->read("score", &error));
        // Reading or checking a key that was never written gives no answer and no error.
        QVERIFY(error.isEmpty());
        QVERIFY(storage->write("score", "first", &error));
        QVERIFY(storage->contains("score"));
        QCOMPARE(storage->read("score"), std::optional<QString>("first"));
        QVERIFY(storage->write("score", "second"));
        QCOMPARE(storage->read("score"), std::optional<QString>("second"));
        QVERIFY(!storage->contains("other"));
    }

    void keyFileIsOwnerOnly()
    {
        QTemporaryDir dir;
        FileSecureStorage storage(dir.path() + "/config/secure");
        QVERIFY(storage.write("score", "secret"));
        const QString path = storage.pathFor("score");
        QVERIFY(QFileInfo::exists(path));
        // The user bits follow the process's own account and are masked out; what remains must be
        // exactly owner read and write, with no execute bit and nothing for group or others.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const auto folderRights = QFile::permissions(storage.folder());
        // Group and others may neither list nor change the folder.
        QVERIFY(!(folderRights & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        // A second store of the same folder (the next run) finds it.
        FileSecureStorage again(storage.folder());
        QCOMPARE(again.read("score"), std::optional<QString>("secret"));
    }

    // The box key across the states of the credential service. The box already holds a
    // signed-in student, written with the key in `keyIn` ("service", "file" or "").
    void boxKeyNeverReplacedByMistake_data()
    {
        QTest::addColumn<int>("reach");
        QTest::addColumn<QString>("keyIn");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("keptStudent");
        const int answered = int(CredentialReach::Answered), absent = int(CredentialReach::Absent),
                  noAnswer = int(CredentialReach::NoAnswer);
        QTest::newRow("service answers with the key") << answered << "service" << true << true;
        QTest::newRow("service answers, no key yet") << answered << "" << true << false;
        QTest::newRow("service answers, key only in the file") << answered << "file" << true << true;
        QTest::newRow("no service, key in the file") << absent << "file" << true << true;
        QTest::newRow("no service, no key yet") << absent << "" << true << false;
        QTest::newRow("service silent, key in the service") << noAnswer << "service" << false << false;
        QTest::newRow("service silent, key in the file") << noAnswer << "file" << true << true;
        QTest::newRow("service silent, no key anywhere") << noAnswer << "" << false << false;
    }

    void boxKeyNeverReplacedByMistake()
    {
        QFETCH(int, reach);
        QFETCH(QString, keyIn);
        QFETCH(bool, opens);
        QFETCH(bool, keptStudent);
        QTemporaryDir dir;
        const QString docs = dir.path() + "/docs";
        const QString secure = dir.path() + "/secure";
        Box::closeAll();

        FakeCredentialState state;
        // Uses the same folder the system store is given below, so a key written here is the
        // system store's file fallback.
        FileSecureStorage file(secure);
        if (keyIn == "service")
            state.entries.insert("score", aKey);
        else if (keyIn == "file")
            QVERIFY(file.write("score", aKey));
        // With no key anywhere, no earlier box exists and the open must start an empty box.
        if (!keyIn.isEmpty()) {
            // The box of an earlier run, written with the existing key.
            InMemorySecureStorage earlier;
            earlier.entries.insert("score", aKey);
            QVERIFY(Box::openScoreBox(earlier, docs));
            QVERIFY(Box::score()->put("user_id", 101));
            Box::closeAll();
        }
        // The size is taken before reopening, so a refused open can be shown to leave the old box
        // file unchanged.
        const QString boxPath = BoxFile::boxPath(docs + "/quillmeredb", "score");
        const qint64 boxSize = QFileInfo(boxPath).size();

        state.reach = CredentialReach(reach);
        SystemSecureStorage storage(std::make_unique<FakeCredentialService>(&state), secure);
        QString error;
        QCOMPARE(Box::openScoreBox(storage, docs, &error), opens);
        if (!opens) {
            QVERIFY(error.contains(SystemSecureStorage::noAnswerMessage()));
            QVERIFY(!Box::score());
            QCOMPARE(QFileInfo(boxPath).size(), boxSize); // the old box is untouched
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(Box::score()->get("user_id"), keptStudent ? QVariant(101) : QVariant());
        }
        // A new key goes to the service when it answers, to the file when there is none,
        // and nowhere while the service is silent.
        const bool newKey = opens && keyIn.isEmpty();
        // For example, "service answers, no key yet" opens with an empty keyIn, so newKey is true
        // and the service gets exactly 1 write; "no service, no key yet" writes 0 times to the
        // service and puts the new key in the file instead.
        QCOMPARE(state.writes, newKey && reach == int(CredentialReach::Answered) ? 1 : 0);
        QCOMPARE(file.contains("score"), keyIn == "file" || (newKey && reach == int(CredentialReach::Absent)));
        // A key found in the file stays there unchanged; it is not replaced by a new one.
        if (keyIn == "file")
            QCOMPARE(file.read("score"), std::optional<QString>(aKey));
        Box::closeAll();
    }

    void silentServiceRefusesWrites()
    {
        QTemporaryDir dir;
        FakeCredentialState state;
        state.reach = CredentialReach::NoAnswer;
        SystemSecureStorage storage(std::make_unique<FakeCredentialService>(&state), dir.path());
        QString error;
        QVERIFY(!storage.write("score", otherKey, &error));
        QCOMPARE(error, SystemSecureStorage::noAnswerMessage());
        // A write the silent service refuses must not fall back to the key file in the same
        // folder.
        QVERIFY(!FileSecureStorage(dir.path()).contains("score"));
    }
};

QTEST_GUILESS_MAIN(TestSecureStorage)
#include "tst_securestorage.moc"
