/*
 * Checks the practice question bank end to end: picking subjects for a class from the subject
 * list, reading a subject's questions for a class, a fast scanner that must agree with the full
 * JSON parse, rewriting question HTML so only bundled pictures show, and the subject grid model
 * that reads questions after a tap and opens the game screen. Data-driven cases supply expected
 * names through QFETCH. The grid tests share the Navigator and Platform singletons and an
 * in-memory "score" box, so each one sets the layout, registers any missing screens and closes
 * every box before opening its own.
 */
#include <QSignalSpy>
#include <QTest>

#include "Platform.h"
#include "PracticeBank.h"
#include "PracticeFakes.h"
#include "ScannerRows.h"
#include "PracticeLevelModel.h"
#include "box/Box.h"
#include "util/Navigator.h"

using namespace PracticeBank;

// The subject list, the question bank read and the subject grid that opens a game.
class TestPracticeBank : public QObject
{
    Q_OBJECT

    static QByteArray subjectsJson()
    {
        // Levels appear both as numbers and as text, and ids 1 and 12 sit at level 0, so the
        // filter must treat "1" and 1 alike; CHEMISTRY (id 12) is the subject the question cases
        // and the grid tests use.
        return R"({"categoryResult":[
            {"id":1,"name":"ALL","level":0},
            {"id":2,"name":"SENIOR","level":"1"},
            {"id":3,"name":"MATHEMATICS","level":2},
            {"id":4,"name":"CLASS16","level":3},
            {"id":5,"name":"JUNIOR16","level":"4"},
            {"id":6,"name":"OTHER","level":9},
            {"id":12,"name":"CHEMISTRY","level":0}]})";
    }
    static QByteArray questionsJson()
    {
        // For subject 12 at class 8 only q1 and q2 are usable: "short" has two answers, "bad" has
        // right_ans 0, "none" has no options, q3 is class 9 and q4 is subject 3; q1 is kept
        // despite its text id "a".
        return R"({"questionresult":[
            {"id":"a","category_id":"12","level_id":"8","question":"q1","options":["","1","2","3","4"],"right_ans":"2","note":"n"},
            {"id":2,"category_id":12,"level_id":8,"question":"q2","options":["","1","2","3","4"],"right_ans":"1"},
            {"id":3,"category_id":12,"level_id":"9","question":"q3","options":["","1","2","3","4"],"right_ans":"1"},
            {"id":4,"category_id":3,"level_id":"8","question":"q4","options":["","1","2","3","4"],"right_ans":"1"},
            {"id":5,"category_id":12,"level_id":"8","question":"short","options":["","1","2"],"right_ans":"1"},
            {"id":6,"category_id":12,"level_id":"8","question":"bad","options":["","1","2","3","4"],"right_ans":"0"},
            {"id":7,"category_id":12,"level_id":"8","question":"none"}]})";
    }

private slots:
    // Boxes are process-wide, so closing them here keeps the in-memory "score" box from outliving
    // the run.
    void cleanupTestCase() { Box::closeAll(); }

    // Read across the rows, level-0 subjects show for every class, classes 7 to 9 add levels 2 and
    // 4, classes 10 and 12 add level 1, class 16 adds levels 3 and 4, and 13, 15 or no class at
    // all show every subject; a class given as text or as a number gives the same list.
    void subjectsForClass_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QStringList>("names");
        const QStringList junior{"ALL", "MATHEMATICS", "JUNIOR16", "CHEMISTRY"};
        const QStringList all{"ALL", "SENIOR", "MATHEMATICS", "CLASS16", "JUNIOR16", "OTHER", "CHEMISTRY"};
        QTest::newRow("text 8") << QVariant("8") << junior;
        QTest::newRow("int 8") << QVariant(8) << junior;
        QTest::newRow("int 7") << QVariant(7) << junior;
        QTest::newRow("int 9") << QVariant(9) << junior;
        QTest::newRow("senior 10") << QVariant("10") << QStringList{"ALL", "SENIOR", "CHEMISTRY"};
        QTest::newRow("senior 12") << QVariant(12) << QStringList{"ALL", "SENIOR", "CHEMISTRY"};
        QTest::newRow("class 16") << QVariant("16") << QStringList{"ALL", "CLASS16", "JUNIOR16", "CHEMISTRY"};
        QTest::newRow("13") << QVariant(13) << all;
        QTest::newRow("15") << QVariant("15") << all;
        QTest::newRow("none") << QVariant() << all;
    }
    void subjectsForClass()
    {
        QFETCH(QVariant, level);
        QFETCH(QStringList, names);
        // The result is an optional, and the QVERIFY stops the test before an empty one is
        // dereferenced.
        const auto subjects = readSubjects(subjectsJson());
        QVERIFY(subjects);
        QStringList got;
        // The JSON order is kept, so QCOMPARE on the name list checks order as well as membership.
        for (const QVariant &s : PracticeBank::subjectsForClass(*subjects, level))
            got << s.toMap().value("name").toString();
        QCOMPARE(got, names);
    }

    // An unparsable text, a categoryResult that is not an array, or an entry with a text id each
    // give an empty optional rather than a partial list; the last line shows the same entry passes
    // once its id is a number.
    void badSubjectListIsEmpty()
    {
        QVERIFY(!readSubjects("not json"));
        QVERIFY(!readSubjects(R"({"categoryResult":{}})"));
        QVERIFY(!readSubjects(R"({"categoryResult":[{"id":"3","name":"X"}]})"));
        QVERIFY(readSubjects(R"({"categoryResult":[{"id":3,"name":"X"}]})"));
    }

    void questionsBySubjectAndClass_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QStringList>("texts");
        // A question with level_id 8 (number) matches a stored 8, not a stored "8".
        QTest::newRow("stored text 8") << 12 << QVariant("8") << QStringList{"q1"};
        // A number 8 matches both the text and the number level_id, so q2 joins q1.
        QTest::newRow("stored int 8") << 12 << QVariant(8) << QStringList{"q1", "q2"};
        QTest::newRow("other class") << 12 << QVariant("9") << QStringList{"q3"};
        // Subject 3 at class 8 picks q4 alone.
        QTest::newRow("other subject") << 3 << QVariant(8) << QStringList{"q4"};
        // Subject 1 has no questions: the result is present but holds an empty list.
        QTest::newRow("none") << 1 << QVariant(8) << QStringList{};
    }
    void questionsBySubjectAndClass()
    {
        QFETCH(int, subject);
        QFETCH(QVariant, level);
        QFETCH(QStringList, texts);
        const auto qs = readQuestions(questionsJson(), subject, level);
        QVERIFY(qs);
        QStringList got;
        for (const QVariant &q : *qs)
            got << q.toMap().value("question").toString();
        QCOMPARE(got, texts); // short, bad and option-less questions are left out
        // A top-level array has no questionresult, so the read fails as a whole instead of
        // answering an empty list.
        QVERIFY(!readQuestions("[]", subject, level));
    }

    // The scanner must answer for the shipped bank (else every game pays for the whole
    // parse) and choose exactly what the whole parse chooses.
    void scannedBankEqualsFullParse()
    {
        // Runs on the real bundled assets rather than on the inline fixtures.
        const QByteArray bank = readAsset(QStringLiteral("question.json"));
        QVERIFY(!bank.isEmpty());
        const auto subjects = readSubjects(readAsset(QStringLiteral("subject.json")));
        QVERIFY(subjects && !subjects->isEmpty());
        qsizetype chosen = 0;
        for (const QVariant &s : *subjects) {
            const int subject = s.toMap().value("id").toInt();
            // Classes 7 to 16 for every subject, so every pairing a student can pick is checked.
            for (int c = 7; c <= 16; ++c) {
                // Class ids as stored, as text (numbers match the bank's text ids alike).
                const QVariant level(QString::number(c));
                const auto fast = scanQuestions(bank, subject, level);
                QVERIFY2(fast, qPrintable(QString("subject %1 class %2").arg(subject).arg(c)));
                // readAllQuestions is the whole parse; equal lists mean the scanner picks the same
                // questions in the same order.
                QCOMPARE(*fast, *readAllQuestions(bank, subject, level));
                chosen += fast->size();
            }
        }
        // The floor keeps the loop from passing while choosing nothing, for example if every
        // pairing scanned to an empty list.
        QVERIFY(chosen > 500);
    }

    // Odd and broken texts: where the scanner is not sure it must leave the answer to
    // the whole parse, and where it answers, the answer is the same.
    void scannerAgreesWithFullParse_data()
    {
        // Rows come from ScannerRows.h with the columns json, level and scanned; scanned says
        // whether the scanner is expected to answer at all.
        addScannerRows();
    }
    void scannerAgreesWithFullParse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, level);
        QFETCH(bool, scanned);
        // Subject 12 is fixed for every row; only the text and the class vary.
        const auto fast = scanQuestions(json, 12, level);
        QCOMPARE(bool(fast), scanned);
        const auto full = readAllQuestions(json, 12, level);
        // An answer from the scanner implies that the full parse also succeeds and agrees with it.
        if (fast) {
            QVERIFY(full);
            QCOMPARE(*fast, *full);
        }
        // readQuestions must match the full parse in both success and content, whether or not the
        // scanner answered.
        const auto read = readQuestions(json, 12, level);
        QCOMPARE(bool(read), bool(full));
        if (read)
            QCOMPARE(*read, *full);
    }

    // Pictures under assets/images, quoted either way, become double-quoted qrc:/assets/images
    // sources with the width given to assetHtml; remote, file and parent-folder sources lose the
    // whole tag but keep the text around it, and markup without pictures passes through unchanged.
    void assetPictures_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("rich");
        QTest::newRow("asset") << R"(<p>x<img src="assets/images/a.png">y</p>)"
                               << R"(<p>x<img src="qrc:/assets/images/a.png" width="20">y</p>)";
        QTest::newRow("bare name") << "<img src='images/b.png'/>" << R"(<img src="qrc:/assets/images/b.png" width="20">)";
        QTest::newRow("remote") << R"(<img src="http://example.com/a.png">z)" << "z";
        QTest::newRow("file") << R"(<img src="file:///etc/passwd">)" << "";
        QTest::newRow("parent") << R"(<img src="../../secret.png">)" << "";
        QTest::newRow("plain") << "<b>bold</b>" << "<b>bold</b>";
    }
    void assetPictures()
    {
        QFETCH(QString, html);
        QFETCH(QString, rich);
        QCOMPARE(assetHtml(html, 20), rich);
    }

    void htmlSubjects()
    {
        // Text and number ids count alike: 3, 25 and 18 are HTML subjects, while 4, 12 and a null
        // id are not.
        for (const QVariant &id : {QVariant("3"), QVariant(3), QVariant("25"), QVariant(18)})
            QVERIFY(isHtmlSubject(id));
        for (const QVariant &id : {QVariant("4"), QVariant(12), QVariant()})
            QVERIFY(!isHtmlSubject(id));
    }

    void gridOpensTheGame_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("replaces");
        // The phone layout replaces the whole screen stack with the game, while the Windows layout
        // pushes the game on top.
        QTest::newRow("phone millionaire") << false << 1 << "PratiseQuestions" << true;
        QTest::newRow("phone fame") << false << 2 << "FameScreen" << true;
        QTest::newRow("windows millionaire") << true << 1 << "WindowsPracticeQuiz" << false;
        QTest::newRow("windows fame") << true << 2 << "WindowsFameScreen" << false;
    }
    void gridOpensTheGame()
    {
        QFETCH(bool, windows);
        QFETCH(int, type);
        QFETCH(QString, screen);
        QFETCH(bool, replaces);
        // The layout flag lives on a singleton, so each row sets it before building the model.
        Platform::instance()->setWindowsLayout(windows);
        // Navigator is shared across rows; registering only when urlOf is empty avoids registering
        // the same screen twice.
        for (const char *n : {"PratiseQuestions", "FameScreen", "WindowsPracticeQuiz", "WindowsFameScreen"})
            if (Navigator::instance()->urlOf(n).isEmpty())
                Navigator::instance()->registerScreen(n, QUrl(QStringLiteral("qrc:/test/%1.qml").arg(n)));
        Box::closeAll();
        Box *box = Box::openInMemory("score");
        // A number 8, so CHEMISTRY gets both q1 and q2 and the class list is the four junior
        // subjects.
        box->put("level_id", 8);
        box->put("user_id", 42);
        MemoryStore store;
        // Seeded row for subject 12, owned by student 7 with score 3, to see what opening the game
        // does to it.
        store.scores[12] = {{"_id", 12}, {"subject", "CHEMISTRY"}, {"user_id", 7}, {"Millionairescore", 3}};
        PracticeLevelModel model;
        model.setSources(&store, box);
        model.setAssetTexts(subjectsJson(), questionsJson());
        model.setGameType(type);
        model.start();
        // start reads asynchronously. Four rows mean the class-8 filter ran (ALL, MATHEMATICS,
        // JUNIOR16, CHEMISTRY), so index 3 is CHEMISTRY.
        QTRY_COMPARE(model.subjects().size(), 4);
        QSignalSpy push(Navigator::instance(), &Navigator::pushRequested);
        QSignalSpy replace(Navigator::instance(), &Navigator::replaceAllRequested);
        QSignalSpy opened(&model, &PracticeLevelModel::gameOpened);
        model.tap(3); // CHEMISTRY
        // loadingIndex marks the tapped tile while its questions are read.
        QCOMPARE(model.loadingIndex(), 3);
        model.tap(3); // ignored while the questions are read
        // A tap on another tile during the read is dropped too, as the single gameOpened below
        // shows.
        model.tap(0);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(model.loadingIndex(), -1);
        // The extra wait lets any late work from the dropped taps run before the games are counted
        // again.
        QTest::qWait(20);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), screen);
        const QVariantMap props = opened.first().at(1).toMap();
        // The subject id is handed on as text, although the JSON id is a number.
        QCOMPARE(props.value("subjectId").toString(), QString("12"));
        QCOMPARE(props.value("questions").toList().size(), 2);
        if (type == 1) {
            QCOMPARE(props.value("subjectName").toString(), QString("CHEMISTRY"));
            // userId comes from the box's user_id (42), not from the score row's 7.
            QCOMPARE(props.value("userId").toInt(), 42);
        }
        // The Windows Fame screen names its subject too; the phone Fame screen has no
        // subject name and no user id.
        if (type == 2) {
            QCOMPARE(props.value("subjectName").toString(), windows ? QString("CHEMISTRY") : QString());
            QVERIFY(!props.contains("userId"));
        }
        // Exactly one navigation signal fires, and which one depends on the layout.
        QCOMPARE(replace.size(), replaces ? 1 : 0);
        QCOMPARE(push.size(), replaces ? 0 : 1);
        // The played subject keeps its row and scores; the row now belongs to this student.
        QCOMPARE(store.scores.size(), 1);
        QCOMPARE(store.scores[12].value("Millionairescore").toInt(), 3);
        QCOMPARE(store.scores[12].value("user_id").toInt(), 42);
    }

    void subjectWithoutQuestions_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::newRow("phone") << false;
        QTest::newRow("windows") << true;
    }
    void subjectWithoutQuestions()
    {
        QFETCH(bool, windows);
        Platform::instance()->setWindowsLayout(windows);
        Box::closeAll();
        Box *box = Box::openInMemory("score");
        // A text "8" this time, and the class filter still yields the four junior subjects.
        box->put("level_id", "8");
        MemoryStore store;
        PracticeLevelModel model;
        model.setSources(&store, box);
        model.setAssetTexts(subjectsJson(), questionsJson());
        model.start();
        QTRY_COMPARE(model.subjects().size(), 4);
        QSignalSpy none(&model, &PracticeLevelModel::noQuestions);
        QSignalSpy opened(&model, &PracticeLevelModel::gameOpened);
        // ALL is id 1, which has no questions in the fixture.
        model.tap(0); // ALL: no questions
        QCOMPARE(model.loadingIndex(), 0);
        model.tap(3); // CHEMISTRY: ignored while the first subject is read
        QTRY_COMPARE(model.loadingIndex(), -1);
        QTest::qWait(20);
        // Only the Windows layout reports an empty subject through noQuestions; the phone layout
        // stays silent.
        QCOMPARE(none.size(), windows ? 1 : 0);
        QCOMPARE(opened.size(), 0);
        // No score row is made while no game opens.
        QCOMPARE(store.scores.size(), 0);
        // The grid still reacts after the empty read: hovering moves the highlight.
        model.hover(2);
        QCOMPARE(model.highlightedIndex(), 2);
    }
};

// With no GUI, the QTRY macros and qWait still spin the event loop while they wait.
QTEST_GUILESS_MAIN(TestPracticeBank)
#include "tst_practicebank.moc"
