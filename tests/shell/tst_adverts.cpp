/*
 * Tests the desktop home page's advert carousel and its cache. CarouselSource::decide picks
 * built-in, cached-file, network or download pages from connectivity, cached files and the advert
 * list. AdvertCache checks names and URLs, makes the cache folder, writes and cleans files, and
 * reads the server reply. DesktopHomeState serves the cached pages and maps home tiles to screens;
 * it reads connectivity from the ConnectivityProvider instance, so its test installs one first and
 * removes it afterwards.
 */
#include <QSignalSpy>
#include <QTest>
#include <QFile>

#include "desktop/AdvertCache.h"
#include "desktop/DesktopHomeState.h"
#include "model/ListBounds.h"
#include "state/ConnectivityProvider.h"

using CarouselSource::decide;

// Reduces a decision to its page kinds in order, so rows compare only which source each page uses.
static QStringList kinds(const CarouselSource::Decision &d)
{
    QStringList out;
    for (const QVariant &p : d.pages)
        out << p.toMap().value("kind").toString();
    return out;
}

class TstAdverts : public QObject
{
    Q_OBJECT
private slots:
    void carouselSource_data()
    {
        QTest::addColumn<int>("online"); // -1 unknown, 0 offline, 1 online
        QTest::addColumn<QStringList>("cached");
        QTest::addColumn<QStringList>("adverts");
        QTest::addColumn<QStringList>("pageKinds");
        QTest::addColumn<QString>("caption");
        const QStringList none;
        const QStringList files{"/c/sliders/a.jpg", "/c/sliders/b.jpg"};
        const QStringList ads{"a.jpg", "b.jpg", "c.jpg"};
        const QStringList eight(8, QStringLiteral("builtin"));
        // With connectivity unknown, decide ignores the cache and the adverts and shows the eight
        // built-in pages with no caption.
        QTest::newRow("unknown, nothing") << -1 << none << none << eight << "";
        QTest::newRow("unknown, cache and adverts") << -1 << files << ads << eight << "";
        // Online with an advert list gives one page per advert: network pages when the cache holds
        // files, download pages when it is empty.
        QTest::newRow("online, cache, adverts") << 1 << files << ads << QStringList(3, "network") << "No.";
        QTest::newRow("online, no cache, adverts") << 1 << none << ads << QStringList(3, "download") << "No.";
        // When the list fails online, the cached files are used, or the built-in pages with
        // caption "No." when there are none.
        QTest::newRow("online, failed list, cache") << 1 << files << none << QStringList(2, "file") << "";
        QTest::newRow("online, failed list, no cache") << 1 << none << none << eight << "No.";
        // Offline, the advert list is ignored: cached files if any, otherwise the built-ins.
        QTest::newRow("offline, cache") << 0 << files << ads << QStringList(2, "file") << "";
        QTest::newRow("offline, no cache") << 0 << none << ads << eight << "No.";
        // Names that fail safeFileName are dropped, so only ok.png gets a page.
        QTest::newRow("online, hostile names skipped") << 1 << none << QStringList{"../x", "ok.png", "a/b"}
                                                       << QStringList{"download"} << "No.";
    }
    void carouselSource()
    {
        QFETCH(int, online);
        QFETCH(QStringList, cached);
        QFETCH(QStringList, adverts);
        QFETCH(QStringList, pageKinds);
        QFETCH(QString, caption);
        std::optional<bool> o;
        // -1 leaves the optional empty, which stands for unknown.
        if (online >= 0)
            o = online == 1;
        const auto d = decide(o, cached, adverts, "http://127.0.0.1:1/images/Advert/", "/c/sliders");
        QCOMPARE(kinds(d), pageKinds);
        QCOMPARE(d.caption, caption);
    }

    void pageSources()
    {
        // A network or download page carries its remote source (base plus name) and the local file
        // it would be saved to.
        const auto online = decide(true, {}, {"a_1.jpg"}, "http://127.0.0.1:1/images/Advert/", "/c/sliders");
        const QVariantMap p = online.pages.first().toMap();
        QCOMPARE(p.value("source").toString(), QStringLiteral("http://127.0.0.1:1/images/Advert/a_1.jpg"));
        QCOMPARE(p.value("file").toString(), QStringLiteral("/c/sliders/a_1.jpg"));
        // Cached Windows paths come back with forward slashes.
        const auto offline = decide(false, {"C:\\tmp\\sliders\\a.jpg"}, {}, "", "");
        QCOMPARE(offline.pages.first().toMap().value("file").toString(), QStringLiteral("C:/tmp/sliders/a.jpg"));
        const auto builtin = decide(std::nullopt, {}, {}, "", "");
        // The first built-in page is a bundled qrc picture.
        QCOMPARE(builtin.pages.first().toMap().value("source").toString(),
                 QStringLiteral("qrc:/assets/advert/1678653028.jpg"));
    }

    // Letters, digits, dash, underscore and dot pass. Names that are empty, start with a dot, or
    // hold a separator, query, fragment or space are refused, as are names past 128 characters;
    // exactly 128 is allowed.
    void fileNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "1678653028.jpg" << true;
        QTest::newRow("dash underscore") << "my_ad-2.png" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("hidden") << ".bashrc" << false;
        QTest::newRow("backslash") << "x\\y" << false;
        QTest::newRow("query") << "a.jpg?x=1" << false;
        QTest::newRow("fragment") << "a.jpg#top" << false;
        QTest::newRow("space") << "a b.jpg" << false;
        QTest::newRow("too long") << QString(129, 'a') << false;
        QTest::newRow("longest") << QString(128, 'a') << true;
    }
    void fileNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        // safeFileName answers an empty string on refusal, so non-empty stands for accepted.
        QCOMPARE(!AdvertCache::safeFileName(name).isEmpty(), ok);
    }

    void pictureUrlIsOneSegment()
    {
        // A trailing slash on the base is not doubled.
        QCOMPARE(AdvertCache::pictureUrl("http://127.0.0.1:1/images/Advert/", "a.jpg").toString(),
                 QStringLiteral("http://127.0.0.1:1/images/Advert/a.jpg"));
        // The base lacks its trailing slash, and the name's ?, # and / are percent-encoded into
        // one path segment, so the URL gets no query, no fragment and no parent step.
        const QUrl u = AdvertCache::pictureUrl("http://127.0.0.1:1/images/Advert", "x?y#z/..");
        QCOMPARE(u.path(QUrl::FullyEncoded), QStringLiteral("/images/Advert/x%3Fy%23z%2F.."));
        QVERIFY(!u.hasQuery());
        QVERIFY(!u.hasFragment());
    }

    void cleanUpKeepsLinksAndCurrentPictures()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QVERIFY(dir.isValid() && outside.isValid());
        auto write = [](const QString &path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        write(dir.filePath("keep.jpg"));
        write(dir.filePath("stale.jpg"));
        write(outside.filePath("victim.jpg"));
        // A link inside the cache that points outside it, and a subfolder, show which entries
        // cleanup may delete.
        QVERIFY(QFile::link(outside.filePath("victim.jpg"), dir.filePath("link.jpg")));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        write(dir.filePath("sub/inner.jpg"));

        // No advert list (a failed or empty request): nothing is deleted.
        QCOMPARE(AdvertCache::cleanUp(dir.path(), {}), 1);
        QVERIFY(QFile::exists(dir.filePath("stale.jpg")));

        // Only names on the list survive; the "../victim.jpg" entry deletes nothing outside the
        // folder, and the subfolder is not entered.
        QCOMPARE(AdvertCache::cleanUp(dir.path(), {"keep.jpg", "../victim.jpg"}), 1);
        QVERIFY(QFile::exists(dir.filePath("keep.jpg")));
        QVERIFY(!QFile::exists(dir.filePath("stale.jpg")));
        QVERIFY(QFileInfo(dir.filePath("link.jpg")).isSymLink()); // the link stays
        QVERIFY(QFile::exists(outside.filePath("victim.jpg")));    // and so does its target
        QVERIFY(QFile::exists(dir.filePath("sub/inner.jpg")));
        // A missing folder ends quietly.
        QCOMPARE(AdvertCache::cleanUp(dir.filePath("nope"), {"a.jpg"}), 1);

        // Listing skips the link and the folder.
        const QStringList listed = AdvertCache::listFiles(dir.path());
        // Absolute paths of regular files only.
        QCOMPARE(listed, QStringList{QDir(dir.path()).absoluteFilePath("keep.jpg")});
    }

    void storeWritesWholeFiles()
    {
        QTemporaryDir dir;
        // store reports success and writes the bytes whole.
        QVERIFY(AdvertCache::store(dir.path(), "a.jpg", "picture"));
        QFile f(dir.filePath("a.jpg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("picture"));
        // A refused name writes nothing, so the folder still holds only a.jpg.
        QVERIFY(!AdvertCache::store(dir.path(), "../a.jpg", "x"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.jpg"});
        QTemporaryDir outside;
        // A dangling link to a file outside the folder: store refuses it, and the target is never
        // created.
        QVERIFY(QFile::link(outside.filePath("t.jpg"), dir.filePath("l.jpg")));
        QVERIFY(!AdvertCache::store(dir.path(), "l.jpg", "x"));
        QVERIFY(!QFile::exists(outside.filePath("t.jpg")));
    }

    void ensureFolderIsPrivate()
    {
        QTemporaryDir dir;
        const QString f = AdvertCache::ensureFolder(dir.filePath("a/sliders"));
        QVERIFY(!f.isEmpty());
        // The folder is made with its missing parents, and it carries no group-read, other-read or
        // other-write bits.
        QCOMPARE(QFile::permissions(f) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void advertReply()
    {
        bool ok = false;
        // Image names are taken in list order, and ok reports whether the reply had the expected
        // shape.
        const QVariantMap good{{"status", 200},
                               {"advertResult", QVariantList{QVariantMap{{"id", 1}, {"images", "a.jpg"}},
                                                            QVariantMap{{"id", 2}, {"images", "b.jpg"}}}}};
        QCOMPARE(AdvertCache::advertImages(good, &ok), (QStringList{"a.jpg", "b.jpg"}));
        QVERIFY(ok);
        // A reply that is not a map sets ok to false.
        AdvertCache::advertImages(QVariant(false), &ok);
        QVERIFY(!ok);
        // An id given as text also fails the shape check.
        const QVariantMap textId{{"advertResult", QVariantList{QVariantMap{{"id", "3"}, {"images", "a.jpg"}}}}};
        AdvertCache::advertImages(textId, &ok);
        QVERIFY(!ok);
        // A list past the bound is cut to it, not refused.
        QVariantList many;
        // kMaxAdverts + 1 entries, one past the bound.
        for (int i = 0; i <= int(rec::kMaxAdverts); ++i)
            many << QVariantMap{{"id", i}, {"images", QStringLiteral("%1.jpg").arg(i)}};
        QCOMPARE(AdvertCache::advertImages(QVariantMap{{"advertResult", many}}, &ok).size(), rec::kMaxAdverts);
        QVERIFY(ok);
    }

    // The carousel of cached pictures: fewer pages than the one on display start it
    // again at the first, and only a page still to download is written to the cache.
    void cachedPages()
    {
        // Connectivity stubs that never answer, so only serviceAnswered below decides the state.
        struct Unanswered : ConnectivitySource
        {
            void currentKind(std::function<void(ConnectionKind, QString)>) override {}
        } source;
        struct Unasked : Reachability
        {
            void probe(std::function<void(ProbeResult)>) override {}
            void check(std::function<void(bool)>) override {}
        } probe;
        ConnectivityProvider provider(&source, &probe);
        ConnectivityProvider::setInstance(&provider);
        provider.serviceAnswered(); // online, with no advert list
        QTemporaryDir dir;
        for (const char *n : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(AdvertCache::store(dir.path(), QString::fromLatin1(n), "x"));
        {
            // Scoped so that the state is destroyed before the provider instance is cleared.
            DesktopHomeState state;
            state.setCacheFolder(dir.path());
            // Three cached files give three file pages; the pages are wrapped in a Decision with
            // no caption so kinds can be reused.
            QCOMPARE(kinds({state.pages(), {}}), QStringList(3, "file"));
            QSignalSpy kept(&state, &DesktopHomeState::kept);
            // Page 0 is already a cached file, so keep writes nothing and emits no kept.
            state.keep(0, "y");
            QCOMPARE(kept.size(), 0);
            state.setCurrentPage(2);
            QVERIFY(QFile::remove(dir.filePath("c.jpg")));
            // With c.jpg gone only two pages remain, fewer than the one on display (index 2), so
            // the current page goes back to 0.
            state.refreshFiles();
            QCOMPARE(state.pages().size(), 2);
            QCOMPARE(state.currentPage(), 0);
        }
        ConnectivityProvider::setInstance(nullptr);
    }

    // The four tiles of the desktop home page, in their order, and what each opens; a
    // click while no tile is highlighted (-1) opens nothing.
    void tileTargets_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("screen");
        QTest::newRow("Play Game") << 0 << "CategoryScreen";
        QTest::newRow("Compete") << 1 << "Contest";
        QTest::newRow("Spelling Bee") << 2 << "SpelllingHomeScreen";
        QTest::newRow("Analysis") << 3 << "PracticeLeaderboard";
        QTest::newRow("none highlighted") << -1 << "";
        QTest::newRow("past the last tile") << 4 << "";
    }
    void tileTargets()
    {
        QFETCH(int, tile);
        QFETCH(QString, screen);
        // Indices outside 0 to 3 map to an empty screen name.
        QCOMPARE(DesktopHomeState::targetOf(tile), screen);
    }
};

// Runs with no GUI: the signal spies and the file system need no window.
QTEST_GUILESS_MAIN(TstAdverts)
#include "tst_adverts.moc"
