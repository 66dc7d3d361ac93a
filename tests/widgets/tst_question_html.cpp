/*
 * Checks the question HTML rules through Qt's data-driven tests. The rules covered are:
 * resolveSource maps a picture source to a resource path, toRichText rewrites markup for the
 * rich-text engine, decodeEntities expands character references, and pictureSources lists the
 * accepted pictures. Each *_data slot fills a table, and QTest runs every row of it through the
 * slot of the same name, which fetches the columns and compares. fakeAssets is passed to every
 * rule as the check for which files exist. One test also lays out the output in a
 * RecordingDocument and inspects every resource the engine asked for.
 */
#include <QTest>

#include <QTextDocument>

#include "html/QuestionHtml.h"

// Records every resource the rich-text engine asks for.
class RecordingDocument : public QTextDocument
{
public:
    // Every URL handed to loadResource, in call order and with repeats, read by the test only
    // after layout.
    QList<QUrl> requested;
protected:
    // The name is recorded before the call to the base class, so a request is listed whatever the
    // base loading returns.
    QVariant loadResource(int type, const QUrl &name) override
    {
        requested << name;
        return QTextDocument::loadResource(type, name);
    }
};

// The rich text of questions, options and explanations, against hostile input.
class TestQuestionHtml : public QObject
{
    Q_OBJECT

    static bool fakeAssets(const QString &path)
    {
        // Only these two exact resource paths count as present, so a well-formed source such as
        // nope.png still resolves to an empty string.
        return path == QLatin1String(":/assets/images/q1.png")
            || path == QLatin1String(":/assets/images/sub dir/q 2.png");
    }

private slots:
    // Accepted forms are a path under assets/ or one under images/, which resolves as if under
    // assets/. Surrounding blanks are trimmed, and an entity reference is decoded before the
    // check. Every other row maps to an empty string.
    void resolve_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("path");
        const QString q1 = QStringLiteral(":/assets/images/q1.png");
        QTest::newRow("assets path") << "assets/images/q1.png" << q1;
        QTest::newRow("below assets") << "images/q1.png" << q1;
        QTest::newRow("blanks around") << "  assets/images/q1.png " << q1;
        QTest::newRow("entity-encoded") << "assets&#47;images/q1.png" << q1;
        QTest::newRow("blank in name") << "images/sub dir/q 2.png" << ":/assets/images/sub dir/q 2.png";
        QTest::newRow("missing asset") << "assets/images/nope.png" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        QTest::newRow("absolute assets") << "/assets/images/q1.png" << "";
        QTest::newRow("climbs") << "assets/../../etc/passwd" << "";
        // A dot segment is refused even when it would lead back inside the assets to a file that
        // exists.
        QTest::newRow("climbs back in") << "assets/images/../images/q1.png" << "";
        QTest::newRow("dot segment") << "assets/./images/q1.png" << "";
        QTest::newRow("double slash") << "assets//images/q1.png" << "";
        QTest::newRow("http") << "http://127.0.0.1/x.png" << "";
        QTest::newRow("protocol-relative") << "//example.invalid/x.png" << "";
        QTest::newRow("file url") << "file:///etc/passwd" << "";
        // Sources that already carry a resource form, qrc: or :/, are refused too, so only
        // relative names are ever resolved.
        QTest::newRow("qrc url") << "qrc:/assets/images/q1.png" << "";
        QTest::newRow("resource path") << ":/assets/images/q1.png" << "";
        QTest::newRow("data url") << "data:image/png;base64,AAAA" << "";
        QTest::newRow("drive") << "C:\\Windows\\x.png" << "";
        QTest::newRow("backslash climb") << "assets\\..\\x.png" << "";
        QTest::newRow("percent escape") << "assets/%2e%2e/x.png" << "";
        QTest::newRow("entity climb") << "assets/&#46;&#46;/x.png" << "";
        QTest::newRow("query") << "assets/images/q1.png?x=1" << "";
        QTest::newRow("control char") << QStringLiteral("assets/images/q1.png\n") + QChar(1) << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only assets/") << "assets/" << "";
    }
    void resolve()
    {
        QFETCH(QString, src);
        QFETCH(QString, path);
        // An empty expected path means the source was refused.
        QCOMPARE(QuestionHtmlRules::resolveSource(src, &fakeAssets), path);
    }

    // width is written on each kept picture. Any element with a src becomes an img with the
    // resolved qrc: URL and that width, and its other attributes, such as height, are dropped. A
    // closing tag such as </video> is left in place, and tag and attribute names come out in lower
    // case.
    void render_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("rich");
        QTest::newRow("plain text unchanged") << "What is 2 + 2?" << 90 << "What is 2 + 2?";
        QTest::newRow("markup kept") << "<b>x</b><sup>2</sup>" << 90 << "<b>x</b><sup>2</sup>";
        QTest::newRow("picture in a question") << "<img src=\"assets/images/q1.png\">" << 20
                                               << "<img src=\"qrc:/assets/images/q1.png\" width=\"20\">";
        QTest::newRow("picture in an option") << "A <IMG SRC='images/q1.png' height=500/> B" << 90
                                              << "A <img src=\"qrc:/assets/images/q1.png\" width=\"90\"> B";
        QTest::newRow("any element with src") << "<video src=\"assets/images/q1.png\"></video>" << 90
                                              << "<img src=\"qrc:/assets/images/q1.png\" width=\"90\"></video>";
        // A refused picture is removed with its whole tag, so the text on both sides joins up.
        QTest::newRow("remote picture dropped") << "x<img src=\"http://127.0.0.1/a.png\">y" << 90 << "xy";
        QTest::newRow("file picture dropped") << "<img src=\"file:///etc/passwd\">" << 90 << "";
        QTest::newRow("unquoted remote") << "<img src=http://127.0.0.1/a.png>" << 90 << "";
        // A background attribute is removed while the rest of the table is kept.
        QTest::newRow("background attribute") << "<table background=\"http://127.0.0.1/b.png\"><tr><td>1</td></tr></table>" << 90
                                              << "<table><tr><td>1</td></tr></table>";
        QTest::newRow("style url") << "<p style=\"background-image:url(http://127.0.0.1/b.png)\">t</p>" << 90 << "<p>t</p>";
        // A style without url() survives, so styles are filtered by their content and not all
        // removed.
        QTest::newRow("harmless style kept") << "<span style=\"color:red\">t</span>" << 90 << "<span style=\"color:red\">t</span>";
        QTest::newRow("stylesheet link") << "<link rel=\"stylesheet\" href=\"http://127.0.0.1/s.css\">t" << 90 << "t";
        QTest::newRow("style block") << "<style>p{background:url(http://127.0.0.1/x)}</style>t" << 90 << "t";
        QTest::newRow("script") << "<script>alert(1)</script>t" << 90 << "t";
        QTest::newRow("handler attribute") << "<b onclick=\"x()\">t</b>" << 90 << "<b>t</b>";
        // Kept attribute values are written back double-quoted, with > escaped.
        QTest::newRow("> inside a quoted value") << "<b title=\"a>b\">t</b>" << 90 << "<b title=\"a&gt;b\">t</b>";
        // Text with no closing > is not read as a tag: the rest is escaped as plain text, quotes
        // included.
        QTest::newRow("unterminated tag") << "2 <img src=\"http://127.0.0.1/x" << 90 << "2 &lt;img src=&quot;http://127.0.0.1/x";
        QTest::newRow("comment") << "a<!-- <img src=\"http://127.0.0.1/x\"> -->b" << 90 << "ab";
        QTest::newRow("less-than in text") << "x < y" << 90 << "x &lt; y";
    }
    void render()
    {
        QFETCH(QString, html);
        QFETCH(int, width);
        QFETCH(QString, rich);
        QCOMPARE(QuestionHtmlRules::toRichText(html, width, &fakeAssets), rich);
    }

    // Whatever comes in, the rich-text engine asks for no resource outside the assets.
    void nothingOutsideTheAssetsIsLoaded_data()
    {
        QTest::addColumn<QString>("html");
        // Each row checks only where the engine loads from, not the exact rich text. Rows cover
        // case changes, entities in schemes and in url(), a second src, srcset, stray quotes and
        // angle brackets, and every place the engine takes resources from.
        QTest::newRow("mixed case scheme") << "<IMG SrC=\"HtTp://127.0.0.1/x\">";
        QTest::newRow("entity scheme") << "<img src=\"http&#58;//127.0.0.1/x\">";
        QTest::newRow("two src") << "<img src=\"assets/images/q1.png\" src=\"http://127.0.0.1/x\">";
        QTest::newRow("srcset") << "<img srcset=\"http://127.0.0.1/x 2x\">";
        QTest::newRow("nested tags") << "<<img src=\"http://127.0.0.1/x\">>";
        QTest::newRow("quote breaks out") << "<img src=\"assets/images/q1.png\" \"><img src=\"http://127.0.0.1/x\">";
        QTest::newRow("body background") << "<body background='http://127.0.0.1/x'>t</body>";
        QTest::newRow("td background") << "<table><tr><td background=http://127.0.0.1/x>t</td></tr></table>";
        QTest::newRow("style url") << "<p style=\"background-image:url(http://127.0.0.1/x)\">t</p>";
        QTest::newRow("style entity url") << "<p style=\"background:u&#114;l(http://127.0.0.1/x)\">t</p>";
        QTest::newRow("style block") << "<style>p{background-image:url(http://127.0.0.1/x)}</style><p>t</p>";
        QTest::newRow("stylesheet") << "<link rel=stylesheet type=text/css href=http://127.0.0.1/x.css><p>t</p>";
        // x.png lies neither under assets/ nor under images/, so it resolves to nothing.
        QTest::newRow("relative name") << "<img src=\"x.png\">";
        QTest::newRow("file") << "<img src=\"file:///etc/hostname\">";
        QTest::newRow("climb") << "<img src=\"../../../etc/hostname\">";
        QTest::newRow("good and bad") << "<img src=\"assets/images/q1.png\"> <img src=\"/etc/hostname\">";
    }
    void nothingOutsideTheAssetsIsLoaded()
    {
        QFETCH(QString, html);
        // The sanitised output, not the input, is what the engine reads.
        const QString out = QuestionHtmlRules::toRichText(html, 90, &fakeAssets);
        RecordingDocument doc;
        doc.setHtml(out);
        doc.setTextWidth(300);
        doc.size();  // lays out, which loads the pictures
        // Only qrc:/assets/ URLs may appear, and an empty list also passes. The failure message
        // gives the URL and the rich text that produced it.
        for (const QUrl &u : doc.requested)
            QVERIFY2(u.toString().startsWith(QLatin1String("qrc:/assets/")), qPrintable(u.toString() + " from " + out));
    }

    // Named references are limited to lt, gt, quot, apos and amp, each needing its semicolon. A
    // numeric reference may omit it, so the trailing &#68 still gives D.
    void decodeEntities_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "no references" << "no references";
        QTest::newRow("named") << "&lt;b&gt; &quot;x&quot; &apos;y&apos; a&amp;b" << "<b> \"x\" 'y' a&b";
        QTest::newRow("numeric") << "&#65;&#x42;&#X43;&#68" << "ABCD";
        // 0x1F600 lies outside the 16-bit range, so the expected text is a surrogate pair built by
        // fromUcs4.
        QTest::newRow("astral") << "&#x1F600;" << QString::fromUcs4(U"\U0001F600");
        // Each reference is decoded once: what it gives is not read again.
        QTest::newRow("once") << "&amp;lt; &#38;amp; &#38;#65;" << "&lt; &amp; &#65;";
        // Zero, a lone surrogate and a number past the Unicode range each become a single U+FFFD.
        QTest::newRow("no character") << "&#0;&#xD800;&#99999999999;" << QString(3, QChar::ReplacementCharacter);
        QTest::newRow("left as written") << "& &# &#x; &nbsp; &lt &ampx" << "& &# &#x; &nbsp; &lt &ampx";
        QTest::newRow("ends in an ampersand") << "a&" << "a&";
    }
    void decodeEntities()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QuestionHtmlRules::decodeEntities(in), out);
    }

    // A long run of references in one attribute decodes in full, and the value is written back
    // double-quoted.
    void manyEntitiesInOneAttribute()
    {
        // 40,000 references in one attribute value: decoded whole, with nothing lost.
        const QString html = QStringLiteral("<p title=\"") + QStringLiteral("&#65;").repeated(40000)
            + QStringLiteral("\">t</p>");
        const QString out = QuestionHtmlRules::toRichText(html, 90, &fakeAssets);
        QCOMPARE(out, QStringLiteral("<p title=\"") + QString(40000, QLatin1Char('A')) + QStringLiteral("\">t</p>"));
    }

    // Pictures drawn beside or under the text: the text without them, and the
    // pictures in their order, only those among the assets.
    void picturesApart()
    {
        // With width -1, toRichText drops every picture, accepted or not, but keeps the text
        // between them. pictureSources returns only the accepted pictures as resource paths in
        // document order, so the remote one is absent from both.
        const QString html = QStringLiteral("<p>Side <b>?</b></p><img src=\"assets/images/q1.png\">"
                                            "<img src=\"http://127.0.0.1/x\"> and <img src=\"images/q1.png\">");
        QCOMPARE(QuestionHtmlRules::toRichText(html, -1, &fakeAssets), QString("<p>Side <b>?</b></p> and "));
        QCOMPARE(QuestionHtmlRules::pictureSources(html, &fakeAssets),
                 QStringList({":/assets/images/q1.png", ":/assets/images/q1.png"}));
        QVERIFY(QuestionHtmlRules::pictureSources(QStringLiteral("no picture"), &fakeAssets).isEmpty());
    }

    // Each of the 20,000 rows pairs bold text with a remote picture; every bold part must survive
    // and no remote address may remain.
    void lengthyInputIsLinear()
    {
        QString html;
        for (int i = 0; i < 20000; ++i)
            html += QStringLiteral("<b>x</b><img src=\"http://127.0.0.1/%1\">").arg(i);
        const QString out = QuestionHtmlRules::toRichText(html, 90, &fakeAssets);
        QCOMPARE(out.count(QLatin1String("<b>x</b>")), 20000);
        QVERIFY(!out.contains(QLatin1String("127.0.0.1")));
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestQuestionHtml)
#include "tst_question_html.moc"
