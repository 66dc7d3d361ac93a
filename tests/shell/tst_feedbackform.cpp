/*
 * Tests FeedbackForm's list of types, its busy flag, the snack bar text it leaves with Utility,
 * and what it passes to the sender. init installs a sender that records each type and comment in
 * sent and holds the completion callback in pending instead of answering. A test therefore ends a
 * send itself by calling pending(ok), and cleanup removes that sender again.
 */
#include <QSignalSpy>
#include <QTest>

#include "feedback/FeedbackForm.h"
#include "util/Utility.h"

// The feedback form: type names, the busy flag, the snack bars, and what is sent.
class TstFeedbackForm : public QObject
{
    Q_OBJECT
    QList<QPair<QString, QString>> sent;
    // Completion callback of the last send; calling it with true or false ends that send. It is
    // reset in init so nothing from an earlier test carries over.
    std::function<void(bool)> pending;

private slots:
    void init()
    {
        sent.clear();
        pending = nullptr;
        FeedbackForm::setSender([this](const QString &type, const QString &comment, QObject *,
                                       std::function<void(bool)> done) {
            sent.append({type, comment});
            pending = done;
        });
    }
    // Unsets the sender so no later code calls this test's lambda, which captures this.
    void cleanup() { FeedbackForm::setSender(nullptr); }

    void types()
    {
        FeedbackForm f;
        QStringList names;
        for (const QVariant &t : f.types())
            names << t.toMap().value("name").toString();
        QCOMPARE(names, (QStringList{"Commedation", "Business", "Error Report", "Pricing", "Others"}));
    }

    void sendOutcome_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("snack");
        QTest::newRow("success") << true << "Message sent";
        QTest::newRow("failure") << false << "Error sending message";
    }
    void sendOutcome()
    {
        QFETCH(bool, ok);
        QFETCH(QString, snack);
        FeedbackForm f;
        QSignalSpy finished(&f, &FeedbackForm::finished);
        f.setTypeIndex(4); // "Others"
        f.setComment(QString());
        QVERIFY(f.send());
        QVERIFY(f.busy());
        QVERIFY(!f.send()); // no second send while the first runs
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().first, QStringLiteral("Others"));
        QCOMPARE(sent.first().second, QString()); // an empty comment is sent as empty text
        // Finishing the send through the held callback clears busy, emits finished once with ok,
        // and sets the snack bar text checked below.
        pending(ok);
        QVERIFY(!f.busy());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), ok);
        QCOMPARE(Utility::instance()->lastSnackBar(), snack);
        // The form keeps what was typed.
        QCOMPARE(f.typeIndex(), 4);
    }

    void noTypeSendsNothing()
    {
        FeedbackForm f;
        f.setComment(QStringLiteral("hello"));
        f.setTypeIndex(4);
        f.setTypeIndex(5); // past the last type: none chosen
        QCOMPARE(f.typeIndex(), -1);
        QVERIFY(!f.send());
        QVERIFY(sent.isEmpty());
        QVERIFY(!f.busy());
        QCOMPARE(Utility::instance()->lastSnackBar(), QStringLiteral("Choose a feedback type"));
    }
};

QTEST_GUILESS_MAIN(TstFeedbackForm)
#include "tst_feedbackform.moc"
