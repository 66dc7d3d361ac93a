#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "SecureStorage.h"

class TestSecureStorage : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const auto folderRights = QFile::permissions(storage.folder());
        QVERIFY(!(folderRights & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        // A second store of the same folder (the next run) finds it.
        FileSecureStorage again(storage.folder());
        QCOMPARE(again.read("score"), std::optional<QString>("secret"));
    }
};

QTEST_GUILESS_MAIN(TestSecureStorage)
#include "tst_securestorage.moc"
