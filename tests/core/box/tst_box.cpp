/*
 * Exercises the box, an encrypted key-value file that grows by one appended frame per write or
 * removal. The tests cover its byte format, crash recovery, compaction, locking, file modes and
 * the stored key. The anonymous helpers rebuild frames straight from OpenSSL and zlib: a length,
 * key bytes, an IV with AES-256-CBC ciphertext, and a CRC seeded from the key's SHA-256. That way
 * the tests check the format rather than the box code against itself. Each test runs in a fresh
 * temporary folder with a counting random source, so every written file is byte-for-byte
 * repeatable, and cleanup closes all boxes before that folder is deleted.
 */
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QLoggingCategory>
#include <QTest>

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

#include "SecureStorage.h"
#include "box/Box.h"
#include "box/BoxCrypto.h"
#include "box/BoxFile.h"
#include "box/BoxRecords.h"

namespace {
// Message texts the tests count with LogCapture. The first is expected once whenever opening has
// to cut the file back. The second appears when a leftover compaction file replaces a missing box.
// keyMessage is compared whole with the error from a stored key of the wrong length.
const QString recovering = QStringLiteral("Recovering corrupted box.");
const QString restoring = QStringLiteral("Restoring compacted file.");
const QString keyMessage = QStringLiteral("The encryption key has to be a 32 byte (256 bit) array.");

// Returns the 32 bytes first, first+1, ..., first+31. The default key is 0..31, and fixedKey(100)
// gives a different key for the wrong-key test. Every crafted frame is checked and encrypted under
// the default.
QByteArray fixedKey(char first = 0)
{
    QByteArray k(32, 0);
    for (int i = 0; i < 32; ++i)
        k[i] = char(first + i);
    return k;
}

// Every debug line while it lives, the box's own category turned on.
struct LogCapture
{
    // The message handler is a plain function pointer and cannot capture, so the list being filled
    // and the handler it replaced are kept in statics. lines is null outside a capture, so nothing
    // is appended to a list that no longer exists.
    static inline QStringList *lines = nullptr;
    static inline QtMessageHandler previous = nullptr;
    QStringList captured;
    LogCapture()
    {
        // Turns on the box's debug category so its recovery and skip messages reach the handler at
        // all.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.core.box.debug=true"));
        lines = &captured;
        previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
            if (lines)
                lines->append(m);
            // Forwards every message, so the test output still shows it.
            if (previous)
                previous(t, c, m);
        });
    }
    ~LogCapture()
    {
        // Puts back the handler and the default filter rules, so a LogCapture made inside a loop
        // leaves nothing behind for the next iteration.
        qInstallMessageHandler(previous);
        lines = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    // Counts lines equal to m as a whole, not lines that merely contain it.
    int count(const QString &m) const { return int(captured.count(m)); }
};

// A missing or unreadable file gives an empty array, which the golden tests catch with their
// isEmpty checks.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Creates the parent folders first, since truncatedAtEveryOffset writes each cut copy into a new
// folder. Returns false on a failed open or a short write.
bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Little-endian 32-bit encoding, e.g. u32(43) gives 2b 00 00 00.
QByteArray u32(quint32 v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

// Builds a frame the way the file format describes it, independently of the box code:
// any body, a correct length and a correct CRC under the key.
QByteArray craftFrame(const QByteArray &body, const QByteArray &key = fixedKey())
{
    // The CRC seed depends on the key: zlib's CRC-32 of the key's SHA-256. A file checked under
    // another key therefore fails at its first frame.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), digest);
    const uLong keyCrc = crc32(0, digest, SHA256_DIGEST_LENGTH);
    // The length field counts the whole frame, itself and the CRC included: a 35-byte body gives 4
    // + 35 + 4 = 43.
    QByteArray frame = u32(quint32(body.size() + 8)) + body;
    // The CRC runs over the length field and the body, continued from the key seed, and is
    // appended as the last four bytes.
    const uLong crc = crc32(keyCrc, reinterpret_cast<const Bytef *>(frame.constData()), uInt(frame.size()));
    return frame + u32(quint32(crc));
}

// Key bytes for a text key: a type byte 1, a one-byte length, then the UTF-8. So "bad" becomes 5
// bytes and a key can be at most 255 bytes long.
QByteArray textKeyBytes(const QByteArray &utf8)
{
    return QByteArray(1, 1) + QByteArray(1, char(utf8.size())) + utf8;
}

// IV + AES-256-CBC ciphertext; with pad false the plain text must be whole blocks.
QByteArray encrypted(const QByteArray &plain, bool pad = true, const QByteArray &key = fixedKey())
{
    // A fixed vector of 0x42 bytes, not the box's random source, so crafted frames need no counter
    // state. goodFrame shows the box decrypting with whatever vector leads the data.
    const QByteArray iv(16, char(0x42));
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    // With padding off, EVP_EncryptFinal_ex only succeeds on whole 16-byte blocks. The
    // bad-pad-block row uses this to make ciphertext without PKCS#7 padding.
    EVP_CIPHER_CTX_set_padding(ctx, pad ? 1 : 0);
    // Room for the plain text plus up to one padding block; the resize below cuts the slack.
    QByteArray out(plain.size() + 32, 0);
    int n1 = 0, n2 = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n1,
                      reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    // Keeps only the bytes EVP wrote: with padding, 9 plain bytes become 16, and 16 become 32.
    out.resize(n1 + n2);
    return iv + out;
}

// A value as crafted frames carry it: type byte 1 followed by the 8 bytes of the double. goodFrame
// shows the box reading it back equal to the number.
QByteArray plainInt(double v)
{
    QByteArray b(1, 1);
    b.append(reinterpret_cast<const char *>(&v), 8); // little-endian machine
    return b;
}

// A complete, valid frame storing value under key. It is placed around a bad frame to show that
// the neighbouring frames survive.
QByteArray goodFrame(const QByteArray &key, double value)
{
    return craftFrame(textKeyBytes(key) + encrypted(plainInt(value)));
}
} // namespace

// Every slot starts from init's new temporary folder and counting random source. Boxes opened here
// are all closed by cleanup, so a failing slot does not leave a box locked for the next one.
class TestBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Counts random-source calls since init. The count is reset there so the first frame of every
    // test gets the same vector, which the byte-exact golden comparison needs.
    int m_ivCount = 0;

    // Box files live in a subfolder the box creates itself; filesAreOwnerOnly checks that folder's
    // mode.
    QString folder() const { return m_dir->path() + QStringLiteral("/quillmeredb"); }
    // Paths come from BoxFile, so the tests follow its naming instead of repeating it.
    QString boxFile() const { return BoxFile::boxPath(folder(), QStringLiteral("score")); }
    QString compactionFile() const { return BoxFile::compactionPath(folder(), QStringLiteral("score")); }
    // Prints the open error and returns null on failure, so the caller's QVERIFY(box) comes with
    // the reason.
    Box *openBox(const QByteArray &key = fixedKey())
    {
        QString error;
        Box *box = Box::open(QStringLiteral("score"), folder(), key, &error);
        if (!box)
            qWarning().noquote() << error;
        return box;
    }
    // closeAll invalidates every Box pointer, so callers assign the returned one back to box
    // before using it again.
    Box *reopen()
    {
        Box::closeAll();
        return openBox();
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    // Registers the record adapters once for the run. goldenWrite, goldenRead and recordDefaults
    // write or read SubjectModel and ScoreModel values through them.
    void initTestCase() { Box::registerScoreAdapters(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Vector k holds the bytes 16k .. 16k + 15.
        m_ivCount = 0;
        // The lambda continues the count across calls and always reports success, so the box never
        // sees a failing random source here.
        BoxCrypto::setRandomSource([this](unsigned char *data, int size) {
            for (int i = 0; i < size; ++i)
                data[i] = (unsigned char)((16 * m_ivCount + i) % 256);
            ++m_ivCount;
            return true;
        });
    }

    // Closes the boxes before the folder is removed, since an open box holds its files and lock.
    // Putting back the default random source leaves no later code on the counter.
    void cleanup()
    {
        Box::closeAll();
        BoxCrypto::setRandomSource({});
        m_dir.reset();
    }

    // Sizes are 4 length + key bytes + 16 vector + ciphertext + 4 CRC. Key "4": 4 + 3 + 16 + 16 +
    // 4 = 43. Per the row names, 15 plain bytes plus one PKCS#7 byte fill one block, while 16
    // plain bytes need a second: 4 + 3 + 16 + 32 + 4 = 59. Key "none" has 6 key bytes, giving 46.
    void frameSizes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("size");
        QTest::newRow("text key 4 holding 0") << "4" << QVariant(0) << 43;
        QTest::newRow("15 plain bytes fill one block") << "t" << QVariant(QStringLiteral("abcdefghij")) << 43;
        QTest::newRow("16 plain bytes get a whole pad block") << "t" << QVariant(QStringLiteral("abcdefghijk")) << 59;
        QTest::newRow("null value") << "none" << QVariant() << 46;
    }

    void frameSizes()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, size);
        Box *box = openBox();
        QVERIFY(box);
        QVERIFY(box->put(key, value));
        QCOMPARE(QFileInfo(boxFile()).size(), qint64(size));
    }

    void deletionFrames()
    {
        Box *box = openBox();
        QVERIFY(box->put(QStringLiteral("user_id"), 12));
        const qint64 before = QFileInfo(boxFile()).size();
        QSignalSpy changed(box, &Box::changed);
        QVERIFY(box->remove(QStringLiteral("user_id")));
        // A removal frame carries no vector or ciphertext: 4 length + 9 key bytes for "user_id" +
        // 4 CRC = 17.
        QCOMPARE(QFileInfo(boxFile()).size(), before + 17);
        // Removing a key that is already gone writes no frame and, per the spy, emits no second
        // changed signal.
        QVERIFY(box->remove(QStringLiteral("user_id")));
        QCOMPARE(QFileInfo(boxFile()).size(), before + 17);
        QCOMPARE(changed.count(), 1);
        // After a reopen the key stays gone, so the removal frame is read back as a deletion and
        // not skipped.
        box = reopen();
        QVERIFY(!box->contains(QStringLiteral("user_id")));
        QCOMPARE(box->get(QStringLiteral("user_id")), QVariant());
    }

    // The same steps as tests/core/box/make_golden.py, which wrote the file on its own.
    void goldenWrite()
    {
        Box *box = openBox();
        QVERIFY(box);
        QVERIFY(box->put("4", 0));
        QVERIFY(box->put("5", 3));
        QVERIFY(box->put("user_id", 1234));
        QVERIFY(box->put("level_id", QStringLiteral("9")));
        QVERIFY(box->put("fullname", QString::fromUtf8("Adaeze Okafor-\xc3\x91")));
        QVERIFY(box->put("flag", true));
        QVERIFY(box->put("ratio", 0.5));
        QVERIFY(box->put("none", QVariant()));
        QVERIFY(box->put("ints", QVariantList{1, 2, 3}));
        QVERIFY(box->put("mixed", QVariantList{1, QStringLiteral("a"), QVariant()}));
        QVERIFY(box->put("map", QVariantMap{{"a", 1}, {"b", QStringLiteral("x")}}));
        QVERIFY(box->put("bytes", QByteArray("\x01\x02", 2)));
        QVERIFY(box->put("words", QStringList{"x", "yy"}));
        SubjectModel subject;
        subject.id = 3;
        subject.subject = QStringLiteral("MATHEMATICS");
        subject.score = QStringLiteral("10");
        QVERIFY(box->put("subject", QVariant::fromValue(subject)));
        ScoreModel score;
        score.value = 5;
        score.lists[0] = QVariantList{1, 2};
        QVERIFY(box->put("score", QVariant::fromValue(score)));
        // The removal sits between puts, so the golden file also pins the deletion frame's bytes
        // and its effect on the keys goldenRead finds.
        QVERIFY(box->remove("user_id"));
        QVERIFY(box->put("reals", QVariantList{1.5, 2.5}));
        QVERIFY(box->put("bools", QVariantList{true, false}));
        QVERIFY(box->put("eleven", QStringLiteral("abcdefghijk")));

        const QByteArray golden = readAll(QStringLiteral(BOX_TEST_DATA "/golden.box"));
        QVERIFY(!golden.isEmpty());
        // Comparing hex strings makes a mismatch readable in the failure output. Any change to the
        // encoding, the vector sequence or the order of the puts above breaks this equality.
        QCOMPARE(readAll(boxFile()).toHex(), golden.toHex());
    }

    void goldenRead()
    {
        const QByteArray golden = readAll(QStringLiteral(BOX_TEST_DATA "/golden.box"));
        QVERIFY(writeAll(boxFile(), golden));
        LogCapture log;
        Box *box = openBox();
        QVERIFY(box);
        QCOMPARE(log.count(recovering), 0);
        // An unchanged size confirms that opening cut nothing off the golden file.
        QCOMPARE(QFileInfo(boxFile()).size(), qint64(golden.size()));

        // goldenWrite put 18 distinct keys and removed user_id, leaving 17.
        QCOMPARE(box->keys().size(), 17);
        QCOMPARE(box->get("4"), QVariant(0));
        // The type is checked as well as the value, since QVariant equality alone would also
        // accept a double 0.
        QCOMPARE(box->get("4").typeId(), int(QMetaType::Int));
        QCOMPARE(box->get("5"), QVariant(3));
        QVERIFY(!box->contains("user_id"));
        QCOMPARE(box->get("level_id"), QVariant(QStringLiteral("9")));
        QCOMPARE(box->get("fullname").toString(), QString::fromUtf8("Adaeze Okafor-\xc3\x91"));
        QCOMPARE(box->get("flag"), QVariant(true));
        QCOMPARE(box->get("ratio"), QVariant(0.5));
        QVERIFY(box->contains("none"));
        QVERIFY(!box->get("none").isValid());
        QCOMPARE(box->get("ints"), QVariant(QVariantList{1, 2, 3}));
        QCOMPARE(box->get("mixed"), QVariant(QVariantList{1, QStringLiteral("a"), QVariant()}));
        QCOMPARE(box->get("map"), QVariant(QVariantMap{{"a", 1}, {"b", QStringLiteral("x")}}));
        QCOMPARE(box->get("bytes"), QVariant(QByteArray("\x01\x02", 2)));
        QCOMPARE(box->get("words").toStringList(), QStringList({"x", "yy"}));
        QCOMPARE(box->get("reals"), QVariant(QVariantList{1.5, 2.5}));
        QCOMPARE(box->get("bools"), QVariant(QVariantList{true, false}));
        QCOMPARE(box->get("eleven"), QVariant(QStringLiteral("abcdefghijk")));

        const auto subject = box->get("subject").value<SubjectModel>();
        QCOMPARE(subject.id, std::optional<qint64>(3));
        QCOMPARE(subject.subject, std::optional<QString>(QStringLiteral("MATHEMATICS")));
        // goldenWrite set neither boxName nor boxKey. Reading fills them with the box's name and
        // the key the record came from.
        QCOMPARE(subject.boxName, QStringLiteral("score"));
        QCOMPARE(subject.boxKey, QStringLiteral("subject"));
        QCOMPARE(subject.toJson().value("score"), QVariant(QStringLiteral("10")));
        const auto score = box->get("score").value<ScoreModel>();
        QCOMPARE(score.value, QVariant(5));
        QCOMPARE(score.lists[0], std::optional<QVariantList>(QVariantList{1, 2}));
        // lists[1] was never set and reads back empty.
        QVERIFY(!score.lists[1]);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("negative integer") << QVariant(-5) << QVariant(-5);
        QTest::newRow("large integer") << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40);
        QTest::newRow("real with no fraction stays real") << QVariant(5.0) << QVariant(5.0);
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString());
        QTest::newRow("empty list") << QVariant(QVariantList()) << QVariant(QVariantList());
        QTest::newRow("ints and reals mixed") << QVariant(QVariantList{1, 1.5}) << QVariant(QVariantList{1, 1.5});
        QTest::newRow("nested map")
            << QVariant(QVariantMap{{"k", QVariantList{true, QVariantMap{{"x", QVariant()}}}}})
            << QVariant(QVariantMap{{"k", QVariantList{true, QVariantMap{{"x", QVariant()}}}}});
        // A null pointer value, as script code passes it, reads back as an invalid QVariant.
        QTest::newRow("script null") << QVariant::fromValue(nullptr) << QVariant();
    }

    void roundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        Box *box = openBox();
        QVERIFY(box->put("v", value));
        box = reopen();
        QVERIFY(box);
        QCOMPARE(box->get("v"), expected);
        // Checking typeId keeps 5.0 from coming back as the integer 5, and 2^40 from coming back
        // as another integer type.
        QCOMPARE(box->get("v").typeId(), expected.typeId());
    }

    // A value of any length comes back whole after a restart, and so does the frame
    // written after it (a length field off by one would shift every later frame).
    void longValuesSurviveReopening_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("text");
        // 127/128 and 255/256 sit on either side of one-byte limits, and 16384 is far beyond them.
        // Each size runs once as text and once as a byte array.
        for (int n : {127, 128, 255, 256, 16384}) {
            QTest::addRow("text of %d bytes", n) << n << true;
            QTest::addRow("byte list of %d bytes", n) << n << false;
        }
    }
    void longValuesSurviveReopening()
    {
        QFETCH(int, bytes);
        QFETCH(bool, text);
        QByteArray raw(bytes, 0);
        for (int i = 0; i < bytes; ++i)
            raw[i] = char('a' + i % 26);
        const QVariant value = text ? QVariant(QString::fromLatin1(raw)) : QVariant(raw);
        Box *box = openBox();
        QVERIFY(box->put("long", value));
        QVERIFY(box->put("after", 7));
        // Capture starts after the writes, so only the messages from reopening are counted.
        LogCapture log;
        box = reopen();
        QVERIFY(box);
        QCOMPARE(log.count(recovering), 0);
        QCOMPARE(box->get("long"), value);
        QCOMPARE(box->get("after"), QVariant(7));
    }

    void refusedWrites()
    {
        Box *box = openBox();
        QVERIFY(box->put("a", 1));
        const qint64 size = QFileInfo(boxFile()).size();
        QString error;
        // QPoint has no adapter; the error names the type and suggests registering one.
        QVERIFY(!box->put("a", QPoint(1, 2), &error));
        QCOMPARE(error, QStringLiteral("Cannot write, unknown type: QPoint. Did you forget to register an adapter?"));
        // One unwritable element refuses the whole list.
        QVERIFY(!box->put("list", QVariantList{1, QPoint(1, 2)}, &error));
        // A 256-character key is refused, as textKeyBytes shows the key length is stored in one
        // byte.
        QVERIFY(!box->put(QString(256, QLatin1Char('k')), 1, &error));
        // The unchanged size shows that refused puts write no partial frame and leave the old
        // value.
        QCOMPARE(QFileInfo(boxFile()).size(), size);
        QCOMPARE(box->get("a"), QVariant(1));
        QVERIFY(!box->contains("list"));

        // An in-memory box refuses the same.
        Box *memory = Box::openInMemory("memory");
        // The in-memory box runs the same type check, although it writes no file.
        QVERIFY(!memory->put("p", QPoint(1, 2), &error));
        QVERIFY(!memory->contains("p"));
    }

    // The frame checksum is zlib's CRC-32 continued from a seed, at every length and
    // alignment (the file format depends on it).
    void crcMatchesZlib()
    {
        // A linear congruential generator fills the buffer with repeatable pseudo-random bytes.
        QByteArray data(300, Qt::Uninitialized);
        quint32 x = 12345;
        for (char &c : data) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        // Seeds 0, all ones and an arbitrary value cover both a fresh CRC and one continued from a
        // seed, as craftFrame continues from the key seed.
        for (quint32 seed : {0u, 0xFFFFFFFFu, 0x1234ABCDu}) {
            // Offsets 0..7 start the data at every alignment of an 8-byte word, and lengths run
            // from 0 to 200 - offset.
            for (int offset = 0; offset < 8; ++offset) {
                for (int n = 0; n + offset <= 200; ++n) {
                    const auto *p = reinterpret_cast<const Bytef *>(data.constData() + offset);
                    const quint32 expected = quint32(crc32(seed, p, uInt(n)));
                    if (BoxCrypto::crc32(seed, data.constData() + offset, n) != expected)
                        QFAIL(qPrintable(QStringLiteral("seed %1, offset %2, length %3").arg(seed).arg(offset).arg(n)));
                }
            }
        }
    }

    void truncatedAtEveryOffset()
    {
        Box *box = openBox();
        QList<qint64> ends;
        // ends holds the file size after each of the four writes, which is the end offset of each
        // frame.
        const auto mark = [&] { ends.append(QFileInfo(boxFile()).size()); };
        QVERIFY(box->put("user_id", 7));
        mark();
        QVERIFY(box->put("fullname", QStringLiteral("Ngozi")));
        mark();
        QVERIFY(box->remove("user_id"));
        mark();
        QVERIFY(box->put("4", 0));
        mark();
        Box::closeAll();
        const QByteArray full = readAll(boxFile());
        // keysAfter[c] is the key list expected once the first c frames are kept.
        const QList<QStringList> keysAfter = {{}, {"user_id"}, {"fullname", "user_id"}, {"fullname"}, {"4", "fullname"}};

        // Every prefix length, from the empty file to the full one, is opened in its own folder.
        for (qint64 n = 0; n <= full.size(); ++n) {
            const QString dir = m_dir->path() + QStringLiteral("/cut%1").arg(n);
            QVERIFY(writeAll(BoxFile::boxPath(dir, "score"), full.left(n)));
            int complete = 0;
            // complete counts the frames lying wholly inside the first n bytes, and kept is where
            // the last of them ends. E.g. with n one byte short of ends[1], complete is 1 and the
            // file is cut back to ends[0].
            while (complete < ends.size() && ends[complete] <= n)
                ++complete;
            const qint64 kept = complete ? ends[complete - 1] : 0;

            LogCapture log;
            QString error;
            Box *cut = Box::open("score", dir, fixedKey(), &error);
            QVERIFY2(cut, qPrintable(error));
            QCOMPARE(cut->keys(), keysAfter[complete]);
            QCOMPARE(QFileInfo(BoxFile::boxPath(dir, "score")).size(), kept);
            // A cut inside a frame is reported once; a cut exactly at a frame end needs no
            // recovery.
            QCOMPARE(log.count(recovering), n == kept ? 0 : 1);
            // The box goes on appending after the kept frames.
            QVERIFY(cut->put("after", n));
            Box::closeAll();
            // Reading "after" back after a reopen shows the new frame was appended right after the
            // kept ones.
            Box *again = Box::open("score", dir, fixedKey(), &error);
            QVERIFY(again);
            QCOMPARE(again->get("after"), QVariant(int(n)));
            Box::closeAll();
        }
    }

    // Each row names a frame and a byte inside it. flippedByte flips that byte's lowest bit, so
    // the frame's CRC no longer matches whichever field is hit.
    void flippedByte_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("offsetInFrame");
        QTest::newRow("first frame, length") << 0 << 0;
        QTest::newRow("second frame, length high byte") << 1 << 3;
        QTest::newRow("second frame, key type") << 1 << 4;
        QTest::newRow("second frame, key byte") << 1 << 7;
        QTest::newRow("second frame, vector") << 1 << 20;
        QTest::newRow("second frame, ciphertext") << 1 << 40;
        QTest::newRow("last frame, CRC") << 2 << 41;
    }

    void flippedByte()
    {
        QFETCH(int, frame);
        QFETCH(int, offsetInFrame);
        Box *box = openBox();
        // starts holds each frame's start offset: 0, then the file size after each put.
        QList<qint64> starts{0};
        QVERIFY(box->put("a", 1));
        starts.append(QFileInfo(boxFile()).size());
        QVERIFY(box->put("b", QStringLiteral("two")));
        starts.append(QFileInfo(boxFile()).size());
        QVERIFY(box->put("c", 3));
        Box::closeAll();
        QByteArray data = readAll(boxFile());
        data[starts[frame] + offsetInFrame] = char(data[starts[frame] + offsetInFrame] ^ 0x01);
        QVERIFY(writeAll(boxFile(), data));

        LogCapture log;
        box = openBox();
        QVERIFY(box);
        QCOMPARE(log.count(recovering), 1);
        // Only the frames before the damaged one survive, e.g. frame 1 keeps just "a".
        QCOMPARE(box->keys(), QStringList({"a", "b", "c"}).mid(0, frame));
        // Opening cuts the file back to the start of the damaged frame.
        QCOMPARE(QFileInfo(boxFile()).size(), starts[frame]);
    }

    void wrongKeyOpensEmpty()
    {
        Box *box = openBox();
        QVERIFY(box->put("user_id", 9));
        Box::closeAll();
        LogCapture log;
        // Under key bytes 100..131 the CRC seed differs, so the first frame already fails its
        // check and the whole file is cut to zero bytes.
        box = openBox(fixedKey(100));
        QVERIFY(box);
        QCOMPARE(log.count(recovering), 1);
        QVERIFY(box->keys().isEmpty());
        QCOMPARE(QFileInfo(boxFile()).size(), qint64(0));
    }

    // Frames whose CRC is right but whose content cannot be decoded: skipped with a
    // warning, the frames before and after them kept, the file untouched until the next
    // compaction drops them.
    void undecodableFrameIsSkipped_data()
    {
        // Each body later gets a correct length and CRC from craftFrame, so only decoding can
        // reject it.
        QTest::addColumn<QByteArray>("body");
        const QByteArray key = textKeyBytes("bad");
        QTest::newRow("unknown record type id") << key + encrypted(QByteArray("\x52\x00", 2));
        QTest::newRow("reserved type byte") << key + encrypted(QByteArray("\x0c", 1));
        QTest::newRow("bad pad block") << key + encrypted(QByteArray(16, 0), false);
        QTest::newRow("ciphertext not whole blocks") << key + encrypted(plainInt(1)).left(30);
        QTest::newRow("key runs past the frame") << QByteArray("\x01\x09" "ab", 4);
        QTest::newRow("no key at all") << QByteArray();
        QTest::newRow("unsupported key type") << QByteArray("\x02\x01" "a", 3) + encrypted(plainInt(1));
        QTest::newRow("value runs past its plain text") << key + encrypted(QByteArray("\x04\x09\x00\x00\x00" "ab", 7));
        QTest::newRow("invalid UTF-8 text") << key + encrypted(QByteArray("\x04\x02\x00\x00\x00\xc3\x28", 7));
        QTest::newRow("record field of the wrong kind")
            << key + encrypted(QByteArray("\x26\x01\x00\x04\x01\x00\x00\x00" "x", 9));
        // Over a key read before it: the value before it stays.
        QTest::newRow("replacing a value")
            << textKeyBytes("first") + encrypted(QByteArray("\x04\x02\x00\x00\x00\xc3\x28", 7));
    }

    void undecodableFrameIsSkipped()
    {
        QFETCH(QByteArray, body);
        // The bad frame sits between two good frames at offset first.size(), the offset the skip
        // warning must name.
        const QByteArray bad = craftFrame(body);
        const QByteArray first = goodFrame("first", 1);
        const QByteArray file = first + bad + goodFrame("later", 2);
        QVERIFY(writeAll(boxFile(), file));
        LogCapture log;
        Box *box = openBox();
        QVERIFY(box);
        // A matching CRC means no recovery, so the file is not cut.
        QCOMPARE(log.count(recovering), 0);
        const QString skipped = QStringLiteral("Skipping an undecodable frame at offset %1 of box \"score\": ")
                                    .arg(first.size());
        QCOMPARE(int(std::count_if(log.captured.cbegin(), log.captured.cend(),
                                   [&](const QString &l) { return l.startsWith(skipped); })),
                 1);
        QStringList keys = box->keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"first", "later"}));
        QCOMPARE(box->get("first"), QVariant(1));
        QCOMPARE(box->get("later"), QVariant(2));
        // Skipping leaves the file byte-identical after opening.
        QCOMPARE(readAll(boxFile()), file);

        // New frames go after the last good one; the skipped frame stays until the next
        // compaction (here: 61 overwrites of one key) drops it.
        box = reopen();
        QCOMPARE(box->get("later"), QVariant(2));
        for (int i = 0; i < 61; ++i)
            QVERIFY(box->put("n", i));
        const QByteArray compacted = readAll(boxFile());
        // The compacted file must not contain the bad frame's bytes anywhere.
        QVERIFY(!compacted.contains(bad));
        box = reopen();
        keys = box->keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"first", "later", "n"}));
        // n ends at 60, the value of the last of the 61 puts.
        QCOMPARE(box->get("n"), QVariant(60));
    }

    void recordDefaults()
    {
        // Fields that do not occur: SubjectModel.id and ScoreModel.value read as 0.
        QVERIFY(writeAll(boxFile(), craftFrame(textKeyBytes("s") + encrypted(QByteArray("\x26\x00", 2)))
                                        + craftFrame(textKeyBytes("m") + encrypted(QByteArray("\x27\x01\x00\x00", 4)))));
        Box *box = openBox();
        const auto s = box->get("s").value<SubjectModel>();
        QCOMPARE(s.id, std::optional<qint64>(0));
        // A missing text field stays unset and shows as an invalid value in toJson, unlike id,
        // which reads as 0.
        QVERIFY(!s.subject);
        QCOMPARE(s.toJson().value("subject"), QVariant());
        const auto m = box->get("m").value<ScoreModel>();
        QCOMPARE(m.value, QVariant(0));
        QVERIFY(!m.lists[7]);
    }

    // Frames replaced before the box was last opened count towards compaction as
    // much as those replaced since.
    void compaction_data()
    {
        // beforeReopen overwrites happen before the box is closed and reopened, the rest after.
        // The rows show that the count of replaced frames is rebuilt while opening.
        QTest::addColumn<int>("beforeReopen");
        QTest::addColumn<int>("overwrites");
        QTest::addColumn<bool>("compacted");
        QTest::newRow("60 overwrites keep the file") << 0 << 60 << false;
        QTest::newRow("the 61st overwrite compacts") << 0 << 61 << true;
        QTest::newRow("30 read while opening, 30 more keep the file") << 30 << 60 << false;
        QTest::newRow("30 read while opening, the 31st more compacts") << 30 << 61 << true;
    }

    void compaction()
    {
        QFETCH(int, beforeReopen);
        QFETCH(int, overwrites);
        QFETCH(bool, compacted);
        // Key "kN" has 4 key bytes: 4 length + 4 + 16 vector + 16 ciphertext + 4 CRC = 44.
        const int frameSize = 44; // key "kN", an integer value
        Box *box = openBox();
        QHash<QString, QByteArray> lastFrame;
        QStringList order; // keys by the offset of their live frame
        qint64 size = 0;
        // Wraps put. When the file grew, the new tail is that key's live frame and the key moves
        // to the end of order. A put that does not grow the file records nothing.
        const auto put = [&](const QString &key, int value) {
            QVERIFY(box->put(key, value));
            const QByteArray data = readAll(boxFile());
            if (data.size() > size) {
                lastFrame[key] = data.mid(size);
                order.removeAll(key);
                order.append(key);
            }
            size = data.size();
        };
        // Ten keys, one frame each, before any overwrite.
        for (int i = 0; i < 10; ++i)
            put(QStringLiteral("k%1").arg(i), i);
        for (int i = 0; i < beforeReopen; ++i)
            put(QStringLiteral("k%1").arg(i % 10), 100 + i);
        box = reopen();
        // Stops one short, so the last overwrite, the one expected to compact, bypasses put and
        // lastFrame keeps the frames of the old file.
        for (int i = beforeReopen; i < overwrites - 1; ++i)
            put(QStringLiteral("k%1").arg(i % 10), 100 + i);
        QVERIFY(box->put(QStringLiteral("k%1").arg((overwrites - 1) % 10), 100 + overwrites - 1));
        const QByteArray after = readAll(boxFile());

        if (compacted) {
            // The live frames of the old file, unchanged, in the order of their offsets;
            // the frame of the last overwrite comes last.
            const QString lastKey = QStringLiteral("k%1").arg((overwrites - 1) % 10);
            order.removeAll(lastKey);
            QByteArray expected;
            for (const QString &k : order)
                expected += lastFrame[k];
            // Ten live frames remain, the nine copied ones and the last overwrite: 10 x 44 = 440
            // bytes.
            QCOMPARE(qsizetype(after.size()), qsizetype(10 * frameSize));
            // Only the nine copied frames are compared byte for byte; the last frame was written
            // afresh after them.
            QCOMPARE(after.left(expected.size()).toHex(), expected.toHex());
            QVERIFY(!QFileInfo::exists(compactionFile()));
        } else {
            // No compaction: 10 first writes + 60 overwrites = 70 frames, 3080 bytes.
            QCOMPARE(qsizetype(after.size()), qsizetype(70 * frameSize));
        }
        // Either way the box goes on working with its new offsets.
        QVERIFY(box->put("k0", -1));
        box = reopen();
        QCOMPARE(box->keys().size(), 10);
        QCOMPARE(box->get("k0"), QVariant(-1));
        for (int i = 1; i < 10; ++i) {
            // Overwrite j wrote 100 + j to key j % 10, with j running 0..overwrites-1, and last is
            // the largest such j for key i. E.g. with 61 overwrites and i = 1: (59 / 10) * 10 + 1
            // = 51, value 151.
            const int last = ((overwrites - 1 - i) / 10) * 10 + i;
            QCOMPARE(box->get(QStringLiteral("k%1").arg(i)), QVariant(i < overwrites ? 100 + last : i));
        }
    }

    void leftoverCompactionFile_data()
    {
        QTest::addColumn<bool>("boxFileToo");
        QTest::newRow("crash before the rename: old box kept") << true;
        QTest::newRow("crash after the old box went: compacted file restored") << false;
    }

    void leftoverCompactionFile()
    {
        QFETCH(bool, boxFileToo);
        Box *box = openBox();
        QVERIFY(box->put("user_id", 5));
        const qint64 firstFrame = QFileInfo(boxFile()).size();
        QVERIFY(box->put("fullname", QStringLiteral("Ada")));
        Box::closeAll();
        const QByteArray old = readAll(boxFile());
        // The first frame alone is a well-formed compaction result holding only user_id.
        const QByteArray compacted = old.left(firstFrame); // the first frame alone
        QVERIFY(writeAll(compactionFile(), compacted));
        // Removing the box file leaves only the compaction file, the state the second row
        // describes.
        if (!boxFileToo)
            QVERIFY(QFile::remove(boxFile()));

        LogCapture log;
        box = openBox();
        QVERIFY(box);
        QVERIFY(!QFileInfo::exists(compactionFile()));
        // Either way the leftover is gone after opening. Only the missing-box case restores it,
        // and neither case counts as corruption.
        QCOMPARE(log.count(restoring), boxFileToo ? 0 : 1);
        QCOMPARE(log.count(recovering), 0);
        // With the box file present, the old file is kept in full and the compaction file is
        // dropped.
        QCOMPARE(readAll(boxFile()), boxFileToo ? old : compacted);
        QCOMPARE(box->get("user_id"), QVariant(5));
        QCOMPARE(box->contains("fullname"), boxFileToo);
    }

    void secondOpenerWhileLocked()
    {
        Box *box = openBox();
        QVERIFY(box->put("user_id", 5));
        QString error;
        // A second open of the same name in this process is refused by Box itself.
        QVERIFY(!Box::open("score", folder(), fixedKey(), &error));
        QCOMPARE(error, QStringLiteral("The box \"score\" is already open."));

        // Another opener of the same files (as another process would be) is refused and
        // leaves them alone, a compaction file in progress included.
        QVERIFY(writeAll(compactionFile(), "in progress"));
        const QByteArray before = readAll(boxFile());
        // BoxFile::open goes straight to the files and their lock, as a separate process would.
        auto second = BoxFile::open(folder(), "score", fixedKey(), &error);
        QVERIFY(!second);
        QCOMPARE(error, QStringLiteral("The box \"score\" is already open in another process."));
        // The refusal comes before anything is touched: the box file and the in-progress
        // compaction file stay as they were.
        QCOMPARE(readAll(boxFile()), before);
        QVERIFY(QFileInfo::exists(compactionFile()));
        // The first box keeps writing normally after the refused opener.
        QVERIFY(box->put("still", true));

        Box::closeAll();
        second = BoxFile::open(folder(), "score", fixedKey(), &error);
        QVERIFY2(second, qPrintable(error));
        // user_id and still: two entries once the lock is free.
        QCOMPARE(second->entries().size(), 2);
    }

#ifdef Q_OS_LINUX
    void failedAppendChangesNothing()
    {
        Box *box = openBox();
        QVERIFY(box->put("user_id", 5));
        const qint64 size = QFileInfo(boxFile()).size();
        // Let the file grow by 10 bytes at most: the next frame is cut short.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // The soft file-size limit allows only 10 more bytes, and SIGXFSZ is ignored above. The
        // oversized write therefore fails with an error instead of ending the process.
        small.rlim_cur = rlim_t(size + 10);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool written = box->put("user_id", 6, &error);
        // The limit is restored before any check, so a failing QVERIFY cannot leave it in place
        // for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(box->get("user_id"), QVariant(5));
        // The failed put leaves neither a partial frame on disk nor the new value in memory.
        QCOMPARE(QFileInfo(boxFile()).size(), size);
        // The next put appends at the restored end and survives a reopen.
        QVERIFY(box->put("user_id", 7));
        box = reopen();
        QCOMPARE(box->get("user_id"), QVariant(7));
    }
#endif

#ifdef Q_OS_UNIX
    // The key names are in the clear: the folder, the box, its lock and a compacted box
    // are the owner's alone, whatever the umask, and files an earlier version left open
    // to others are closed to them on the next open.
    void filesAreOwnerOnly()
    {
        // Umask 022 would let group and others read new files, so setting it shows the box sets
        // its own modes. qScopeGuard restores the umask on every exit, including a failed check.
        const mode_t oldMask = ::umask(022);
        const auto restore = qScopeGuard([oldMask] { ::umask(oldMask); });
        const auto mode = [](const QString &path) { return QFileInfo(path).permissions(); };
        // On Unix QFileInfo reports the User flags for the current user, who owns these files, so
        // they match the Owner flags.
        const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        const QFile::Permissions dir = file | QFile::ExeOwner | QFile::ExeUser;
        const QString lock = BoxFile::lockPath(folder(), "score");

        Box *box = openBox();
        QVERIFY(box && box->put("user_id", 1));
        QCOMPARE(mode(folder()), dir);
        QCOMPARE(mode(boxFile()), file);
        QCOMPARE(mode(lock), file);
        // 80 puts to one key go past the threshold the compaction test pins, so a compacted file
        // ends up in the box file's place.
        for (int i = 0; i < 80; ++i) // compacts, and the compacted file takes the box's place
            QVERIFY(box->put("user_id", i));
        QCOMPARE(mode(boxFile()), file);

        Box::closeAll();
        const QFile::Permissions open = file | QFile::ReadGroup | QFile::ReadOther;
        // Both files are loosened by hand; the next open must narrow them again.
        QVERIFY(QFile::setPermissions(boxFile(), open));
        QVERIFY(QFile::setPermissions(lock, open));
        box = openBox();
        QVERIFY(box);
        // 79, the last of the 80 puts, survives compaction and reopening.
        QCOMPARE(box->get("user_id"), QVariant(79));
        QCOMPARE(mode(boxFile()), file);
        QCOMPARE(mode(lock), file);
    }
#endif

    void keyIsMadeOnceAndReused()
    {
        InMemorySecureStorage storage;
        QString error;
        QVERIFY2(Box::openScoreBox(storage, m_dir->path(), &error), qPrintable(error));
        QVERIFY(storage.entries.contains("score"));
        const QString stored = storage.entries.value("score");
        // 32 key bytes in base64url take 44 characters: 32 = 10 x 3 + 2, so 10 full groups plus
        // one padded group of 4, ending in one '='.
        QCOMPARE(stored.size(), 44);
        QVERIFY(stored.endsWith(QLatin1Char('=')));
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
        QVERIFY(Box::score());
        QCOMPARE(Box::score()->path(), boxFile());
        QVERIFY(Box::score()->put("user_id", 11));

        Box::closeAll();
        // A trailing slash on the folder still reaches the same box, and the stored key is read
        // rather than made again.
        QVERIFY2(Box::openScoreBox(storage, m_dir->path() + "/", &error), qPrintable(error));
        QCOMPARE(storage.entries.value("score"), stored);
        QCOMPARE(Box::score()->get("user_id"), QVariant(11));
    }

    void refusedKeys_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // b64(n) encodes n 'k' bytes, giving keys that are valid base64url but of the wrong
        // length.
        const auto b64 = [](int n) { return QString::fromLatin1(QByteArray(n, 'k').toBase64(QByteArray::Base64UrlEncoding)); };
        QTest::newRow("16 bytes") << b64(16) << keyMessage;
        QTest::newRow("31 bytes") << b64(31) << keyMessage;
        QTest::newRow("33 bytes") << b64(33) << keyMessage;
        QTest::newRow("not base64url") << QStringLiteral("***") << QStringLiteral("The stored box key is not base64url text.");
    }

    void refusedKeys()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        InMemorySecureStorage storage;
        storage.entries.insert("score", stored);
        QString error;
        QVERIFY(!Box::openScoreBox(storage, m_dir->path(), &error));
        QCOMPARE(error, message);
        QVERIFY(!Box::score());
        // A refused key creates no box file and leaves the stored entry as it was.
        QVERIFY(!QFileInfo::exists(boxFile()));
        QCOMPARE(storage.entries.value("score"), stored);
    }
};

QTEST_GUILESS_MAIN(TestBox)
#include "tst_box.moc"
