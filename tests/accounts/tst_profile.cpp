// QCOMPARE of two JSON values weighs every qCompare overload, qfloat16's among them:
// the JSON conversion checks need qfloat16 complete.
#include <QFloat16>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "PicturePicker.h"
#include "Platform.h"
#include "QmlWarningGate.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "net/ApiService.h"
#include "net/ServiceConfig.h"
#include "password/ChangePasswordState.h"
#include "profile/ProfileRules.h"
#include "profile/ProfileState.h"
#include "profile/ProfileUpdateState.h"
#include "state/GeneralSettings.h"
#include "state/GetQuestionProvider.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"
#include "util/Utility.h"

using Fault = TestService::Fault;
using Json = nlohmann::ordered_json;

namespace {
// A picker that answers what the test says, when the test says.
class FakePicturePicker : public PicturePicker
{
public:
    // hasCamera() returns this flag as it stands; no test here sets it, so the fake reports no
    // camera.
    bool camera = false;
    // Counts every pick() call, so a test can tell how many times the form opened the picker.
    int asked = 0;
    PicturePicker::Source lastSource = Gallery;
    // Holds the form's callback from pick() until the test calls answer(); a later pick()
    // overwrites it, so only the latest request can be answered.
    Done pending;

    bool hasCamera() const override { return camera; }
    // Never calls back by itself: the form stays waiting until answer() runs, which lets a test
    // pick first and destroy the form before the answer.
    void pick(Source source, QQmlEngine *, QWindow *, Done done) override
    {
        ++asked;
        lastSource = source;
        pending = std::move(done);
    }
    void answer(const QString &path)
    {
        // The callback is moved out and pending is then reset explicitly, because a moved-from
        // std::function is only valid, not certainly empty; a second answer() therefore does
        // nothing. If done() calls pick() again, its fresh callback is not wiped.
        Done done = std::move(pending);
        pending = {};
        // An answer with nothing pending, for example a repeated answer(), is ignored rather than
        // calling an empty function.
        if (done)
            done(path);
    }
};

// Wraps one record in the shape of an accepted profile reply: status 200 and a one-element
// "result" list, the element ProfileRules is expected to read.
QVariantMap profileWith(const QVariantMap &record)
{
    return {{"status", 200}, {"message", "Profile"}, {"result", QVariantList{record}}};
}
} // namespace

// The profile view's values, the profile update against the test service, and the
// local service's profile pictures.
class TstProfile : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    // The database lives in this temporary directory, so each test function starts from empty
    // tables and leaves no files behind.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DatabaseHelper> db;
    std::unique_ptr<GeneralSettings> settings;
    std::unique_ptr<Utility> utility;
    std::unique_ptr<FakePicturePicker> picker;

    // The store opened by name in init(); it holds the signed-in student's values that the forms
    // and rules fall back to.
    Box *box() { return Box::score(); }

    // Runs an asynchronous database call and blocks in the event loop until its callback fires,
    // for at most five seconds, then returns the captured result.
    DbResult waitDb(const std::function<void(DatabaseHelper::Callback)> &start)
    {
        DbResult out;
        bool done = false;
        start([&](const DbResult &r) {
            out = r;
            done = true;
        });
        // QVERIFY returns from the enclosing function on failure, which cannot compile in a
        // function returning DbResult, so it sits in a void lambda. On a timeout the failure is
        // recorded and the default-constructed result is returned.
        [&] { QVERIFY(QTest::qWaitFor([&] { return done; }, 5000)); }();
        return out;
    }

    QStringList storedEntries(const QVariant &userId)
    {
        // Reads only this user's rows and turns them back into "id: NAME" entries, so the other
        // student's rows never appear here.
        const DbResult r = waitDb([&](auto cb) { db->querySubjectBtUser("subjectsTable", userId, cb); });
        return SubjectCatalogue::rowsToEntries(r.rows);
    }

    void storeSubjects(const QVariant &userId, const QStringList &entries)
    {
        const DbResult r = waitDb([&](auto cb) {
            // Replaces the user's rows with the given entries, each converted to a row carrying
            // that user id.
            db->replaceSubjects(userId, SubjectCatalogue::entriesToRows(entries, userId), cb);
        });
        QVERIFY(r.ok());
    }

    // A started form whose stored rows have arrived.
    std::unique_ptr<ProfileUpdateState> startedForm()
    {
        // Navigation is switched off so a finished update reports its target screen through a
        // signal instead of changing screens.
        auto form = std::make_unique<ProfileUpdateState>();
        form->setNavigate(false);
        // The spy is connected before start() so that an emission during the wait inside
        // storedEntries() below is still counted.
        QSignalSpy chosen(form.get(), &ProfileUpdateState::chosenChanged);
        form->start();
        // A form is awaited only when the current user has stored rows; with none, no
        // chosenChanged is waited for and the form is returned at once.
        if (!storedEntries(box()->get("user_id")).isEmpty())
            [&] { QVERIFY(QTest::qWaitFor([&] { return chosen.size() > 0; }, 5000)); }();
        return form;
    }

    QList<RecordedRequest::Part> lastUpdateParts()
    {
        const auto requests = svc->get()->requests("update_profile");
        // The newest update request's multipart parts, or an empty list when the service has seen
        // no update.
        return requests.isEmpty() ? QList<RecordedRequest::Part>() : requests.constLast().multipart();
    }

    // Five entries in the "id: NAME" form, the number a choice holds in full; several tests store
    // these and expect them back unchanged.
    const QStringList five = {"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY",
                              "25: BIOLOGY"};

private slots:
    // Closes the stores opened by the last init().
    void cleanupTestCase() { Box::closeAll(); }

    void initTestCase()
    {
        // Called once before any test, ahead of any view being created.
        QmlWarningGate::gateQtTest();
        // The two screen names a finished update can lead to are registered with test QML files,
        // so the names carried by the updated signal resolve.
        for (const char *name : {"Home", "DesktopDasboardApp"})
            Navigator::instance()->registerScreen(QString::fromLatin1(name),
                                                  QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
    }

    void init()
    {
        // Every store is closed before the in-memory one is reopened, so no value written by an
        // earlier test survives.
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        // Seeds the signed-in student: user 101 at level 10, which the class tests below expect to
        // read as SSS 1.
        box()->put("user_id", 101);
        box()->put("level_id", 10);
        box()->put("fullname", "Ada Walker");
        box()->put("email", "demo@quillmere.test");
        box()->put("mobile_number", "08000000001");
        box()->put("username", "DEMO");
        // A fresh test service per test, so faults, delays and canned replies set by one test are
        // gone in the next.
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        dir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<DatabaseHelper>(dir->path());
        // Each helper is installed as the process-wide instance right after it is built; the
        // states under test reach them only through these instances.
        DatabaseHelper::setInstance(db.get());
        settings = std::make_unique<GeneralSettings>(nullptr);
        GeneralSettings::setInstance(settings.get());
        utility = std::make_unique<Utility>(nullptr);
        Utility::setInstance(utility.get());
        picker = std::make_unique<FakePicturePicker>();
        PicturePicker::setInstance(picker.get());
        // Defaults to the Windows layout; the update test switches it per row, and the screen
        // named after an update depends on it.
        Platform::instance()->setWindowsLayout(true);
    }

    void cleanup()
    {
        // Each global instance is cleared before its object is destroyed, so no global pointer
        // refers to a freed object. The database goes before its directory, and the service goes
        // last.
        PicturePicker::setInstance(nullptr);
        picker.reset();
        Utility::setInstance(nullptr);
        utility.reset();
        GeneralSettings::setInstance(nullptr);
        settings.reset();
        DatabaseHelper::setInstance(nullptr);
        db.reset();
        dir.reset();
        svc.reset();
    }

    // ---- the profile view's values -------------------------------------------------

    void profileValues_data()
    {
        QTest::addColumn<QVariantMap>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("picture");
        // "SERVICE/" stands for the test service's address (known once it runs).
        const QString service = QStringLiteral("SERVICE/images/profile/a.png");
        // With no model loaded, name, e-mail and mobile come from the box and the picture is
        // empty.
        QTest::newRow("nothing loaded: the box") << QVariantMap() << "Ada Walker" << "demo@quillmere.test"
                                                 << "08000000001" << "";
        QTest::newRow("empty result: the box") << QVariantMap{{"status", 200}, {"result", QVariantList()}}
                                               << "Ada Walker" << "demo@quillmere.test" << "08000000001" << "";
        // A loaded record's values take precedence over the box's.
        QTest::newRow("record wins") << profileWith({{"fullname", "Ada N. Walker"}, {"email", "a@x.test"},
                                                      {"mobile_number", "0809"}, {"profile_img", service}})
                                     << "Ada N. Walker" << "a@x.test" << "0809" << service;
        // An empty full name makes the name line fall back to the record's e-mail.
        QTest::newRow("empty name: the e-mail") << profileWith({{"fullname", ""}, {"email", "a@x.test"}})
                                                << "a@x.test" << "a@x.test" << "" << "";
        QTest::newRow("absent values are empty, never null")
            << profileWith({{"fullname", QVariant()}, {"email", QVariant()}, {"mobile_number", QVariant()}})
            << "" << "" << "" << "";
        // An https picture on another host is accepted, while plain http off the service host, a
        // file address, https with user information and the service host on another port all give
        // the empty default.
        QTest::newRow("https picture") << profileWith({{"fullname", "A"}, {"profile_img", "https://cdn.test/p.jpg"}})
                                       << "A" << "" << "" << "https://cdn.test/p.jpg";
        QTest::newRow("plain http elsewhere: default")
            << profileWith({{"fullname", "A"}, {"profile_img", "http://elsewhere.test/p.png"}}) << "A" << "" << ""
            << "";
        QTest::newRow("file address: default") << profileWith({{"fullname", "A"}, {"profile_img", "file:///etc/passwd"}})
                                               << "A" << "" << "" << "";
        // Numbers are expected as written, with no exponent: 12.5 gives "12.5" and 8012345678.0
        // gives "8012345678".
        QTest::newRow("numbers as written") << profileWith({{"fullname", "A"}, {"email", 12.5}, {"mobile_number", 8012345678.0}})
                                            << "A" << "12.5" << "8012345678" << "";
        QTest::newRow("https picture with a user: default")
            << profileWith({{"fullname", "A"}, {"profile_img", "https://me:pw@cdn.test/p.jpg"}}) << "A" << "" << "" << "";
        QTest::newRow("service host, other port: default")
            << profileWith({{"fullname", "A"}, {"profile_img", "http://127.0.0.1:1/images/profile/a.png"}})
            << "A" << "" << "" << "";
    }
    void profileValues()
    {
        QFETCH(QVariantMap, model);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, mobile);
        QFETCH(QString, picture);
        // The test service's port is known only once it runs, so "SERVICE" in the expected picture
        // and in the record is replaced with this base at run time.
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(svc->get()->port());
        picture.replace("SERVICE", base);
        if (!model.value("result").toList().isEmpty()) {
            QVariantMap record = model.value("result").toList().first().toMap();
            // Writing through value() creates a "profile_img" key even when the record had none:
            // an absent key yields an invalid QVariant, whose text is "".
            record["profile_img"] = record.value("profile_img").toString().replace("SERVICE", base);
            // For records that had no picture key, such as the empty-name row, the empty key
            // created above is removed again, so those rows still test an absent key rather than
            // an empty one.
            if (record["profile_img"].toString().isEmpty() && !model.value("result").toList().first().toMap().contains("profile_img"))
                record.remove("profile_img");
            model["result"] = QVariantList{record};
        }
        // Each rule is given the same model and box; only the picture rule ignores the box.
        QCOMPARE(ProfileRules::nameLine(model, box()), name);
        QCOMPARE(ProfileRules::profileValue(model, box(), "email"), email);
        QCOMPARE(ProfileRules::profileValue(model, box(), "mobile_number"), mobile);
        QCOMPARE(ProfileRules::pictureUrl(model), picture);
    }

    void classLabelFollowsTheBox_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QString>("label");
        // The label follows the box's level id: 7 gives JSS 1 and 12 gives SSS 3. Text "13" is
        // read like the number 13.
        QTest::newRow("7") << QVariant(7) << "JSS 1";
        QTest::newRow("12") << QVariant(12) << "SSS 3";
        QTest::newRow("13 as text") << QVariant("13") << "NECO";
        QTest::newRow("15") << QVariant(15) << "WAEC";
        QTest::newRow("16") << QVariant(16) << "BECD";
        // An absent id and non-numeric text give the same label as 16.
        QTest::newRow("absent") << QVariant() << "BECD";
        QTest::newRow("other text") << QVariant("SSS") << "BECD";
    }
    void classLabelFollowsTheBox()
    {
        QFETCH(QVariant, level);
        QFETCH(QString, label);
        // An invalid row value means the level is removed from the box, testing the absent case
        // rather than storing a null.
        if (level.isValid())
            box()->put("level_id", level);
        else
            box()->remove("level_id");
        ProfileState state;
        // The label is compared right after start(), before any reply, so it comes from the box
        // alone.
        state.start();
        QCOMPARE(state.classLabel(), label);
        // The loaded profile (level 10 on the service) does not change it.
        QSignalSpy changed(&state, &ProfileState::profileChanged);
        // Waits for the service's profile to arrive; the label must be the same afterwards, even
        // though that profile carries level 10.
        QVERIFY(changed.wait(5000));
        QCOMPARE(state.nameLine(), QStringLiteral("Ada Walker"));
        QCOMPARE(state.classLabel(), label);
    }

    void profileViewLoadsPictureAndSubjects()
    {
        storeSubjects(101, five);
        // A second student's rows are stored so the view can be shown to read only user 101's
        // rows.
        storeSubjects(102, {"3: MATHEMATICS"});
        ProfileState state;
        QSignalSpy subjects(&state, &ProfileState::subjectsChanged);
        QSignalSpy changed(&state, &ProfileState::profileChanged);
        state.start();
        // Rows arrive asynchronously, so right after start() none are loaded.
        QVERIFY(!state.subjectsLoaded());
        QVERIFY(subjects.wait(5000));
        QCOMPARE(SubjectCatalogue::rowsToEntries(state.subjects()), five);
        // The picture URL is filled from the profile reply, which can arrive after the rows, hence
        // the retrying compare.
        QTRY_COMPARE_WITH_TIMEOUT(state.pictureUrl().isEmpty(), false, 5000);
        QCOMPARE(state.pictureUrl(),
                 QStringLiteral("http://127.0.0.1:%1/images/profile/demo_101.png").arg(svc->get()->port()));
        // The profile model kept in settings must not carry a "password" key in its record.
        QVERIFY(!settings->profileModel().value("result").toList().first().toMap().contains("password"));
    }

    // ---- the profile update ----------------------------------------------------------

    void storedRowsFillTheChoice()
    {
        storeSubjects(101, five);
        auto form = startedForm();
        QCOMPARE(form->chosenSubjects(), five);
        QCOMPARE(form->name(), QStringLiteral("Ada Walker"));
        QCOMPARE(form->contact(), QStringLiteral("08000000001"));
        // Nine class levels are offered, and none is picked yet, which is what -1 means.
        QCOMPARE(form->classLevels().size(), 9);
        QCOMPARE(form->selectedClassIndex(), -1);
        // The chips follow the box's class (SSS 1) until a class is picked.
        QStringList chipIds;
        for (const QVariant &c : form->chips())
            chipIds << c.toMap().value("id").toString();
        // With the box at level 10 the chips include id 10 but not 18; the class-pick test below
        // shows the reverse for JSS 1.
        QVERIFY(chipIds.contains("10"));
        QVERIFY(!chipIds.contains("18"));
        // Tapping an unchosen entry while five are chosen leaves the choice as it was.
        form->tapChip("17: FURTHER MATHEMATICS"); // a sixth does not fit
        QCOMPARE(form->chosenSubjects(), five);
        // Tapping a chosen entry removes it, so five become four.
        form->tapChip("10: PHYSICS");
        QCOMPARE(form->chosenSubjects().size(), 4);
        QVERIFY(!form->isChosen("10: PHYSICS"));
    }

    // More stored rows than a choice holds: the first five.
    void storedRowsPastFiveAreLeftOut()
    {
        // Six rows are stored; the form takes them in stored order and keeps the first five.
        storeSubjects(101, five + QStringList{"17: FURTHER MATHEMATICS"});
        auto form = startedForm();
        QCOMPARE(form->chosenSubjects(), five);
    }

    // The class picker shows the stored class until another is picked.
    void pickerShowsTheStoredClass_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10") << QVariant(10) << "SSS 1";
        QTest::newRow("13 as text") << QVariant("13") << "NECO";
        QTest::newRow("absent") << QVariant() << "";
        // A level id that maps to no class, like an absent one, gives index -1, which is compared
        // as an empty name.
        QTest::newRow("unknown id") << QVariant(99) << "";
        QTest::newRow("other text") << QVariant("SSS") << "";
    }
    void pickerShowsTheStoredClass()
    {
        QFETCH(QVariant, level);
        QFETCH(QString, shown);
        if (level.isValid())
            box()->put("level_id", level);
        else
            box()->remove("level_id");
        auto form = startedForm();
        const int index = form->shownClassIndex();
        QCOMPARE(index < 0 ? QString() : form->classLevels().at(index).toMap().value("name").toString(), shown);
        // Showing the stored class does not count as picking one.
        QCOMPARE(form->selectedClassIndex(), -1);
        // After an explicit pick, the shown index follows the pick, not the box.
        form->pickClass(0);
        QCOMPARE(form->shownClassIndex(), 0);
    }

    void classPickBeforeTheRowsKeepsOnlyTheTwo()
    {
        storeSubjects(101, five);
        auto form = std::make_unique<ProfileUpdateState>();
        form->setNavigate(false);
        // start() is called without startedForm(), so the stored rows have not arrived yet when
        // the class is picked.
        form->start();
        form->pickClass(0); // JSS 1, before the rows have come
        // Picking a class replaces the choice with the preselected entries alone.
        QCOMPARE(form->chosenSubjects(), SubjectCatalogue::preselectedEntries());
        // Let the stored rows arrive: they do not come back.
        waitDb([&](auto cb) { db->queryAll("subjectsTable", cb); });
        QCoreApplication::processEvents();
        QCOMPARE(form->chosenSubjects(), SubjectCatalogue::preselectedEntries());
        QStringList chipIds;
        for (const QVariant &c : form->chips())
            chipIds << c.toMap().value("id").toString();
        // Chips now follow the picked class (JSS 1): id 18 is offered and 10 is not.
        QVERIFY(chipIds.contains("18"));
        QVERIFY(!chipIds.contains("10"));
    }

    void checksStopAtTheFirstFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<int>("subjects");
        QTest::addColumn<QString>("message");
        // The rows are in check order. With both name and contact empty, only the name message
        // appears, so checking stops at the first failure.
        QTest::newRow("empty name first") << "" << "" << 4 << "Please enter your name";
        // A name of spaces counts as empty.
        QTest::newRow("a name of blanks") << "   " << "0801" << 5 << "Please enter your name";
        QTest::newRow("empty contact") << "Ada" << "" << 5 << "Please enter your contact number";
        QTest::newRow("four subjects") << "Ada" << "0801" << 4 << "Subjects must be five";
    }
    void checksStopAtTheFirstFailure()
    {
        QFETCH(QString, name);
        QFETCH(QString, contact);
        QFETCH(int, subjects);
        QFETCH(QString, message);
        // Stores the first N of the five entries, so a count of four fails the subject check.
        storeSubjects(101, five.mid(0, subjects));
        // The box's e-mail is removed to show that a missing e-mail is not among the checks.
        box()->remove("email"); // the hidden e-mail blocks nothing
        settings->getProfile(101, GeneralSettings::Done());
        auto form = startedForm();
        form->setName(name);
        form->setContact(contact);
        // A failed check returns false, never enters the loading state, raises exactly one error
        // toast and sends no request.
        QVERIFY(!form->submit());
        QVERIFY(!form->isLoading());
        QCOMPARE(utility->openToasts().size(), 1);
        QCOMPARE(utility->openToasts().first().toMap().value("title").toString(), QStringLiteral("Error"));
        QCOMPARE(utility->openToasts().first().toMap().value("message").toString(), message);
        QCOMPARE(svc->get()->requestCount("update_profile"), 0);
    }

    void updateSendsTheFormAndReplacesTheSubjects_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<bool>("pickClass");
        QTest::addColumn<bool>("windows");
        QTest::newRow("stored class, no picture, windows") << false << false << true;
        QTest::newRow("picked class and picture, phone") << true << true << false;
    }
    void updateSendsTheFormAndReplacesTheSubjects()
    {
        QFETCH(bool, withPicture);
        QFETCH(bool, pickClass);
        QFETCH(bool, windows);
        Platform::instance()->setWindowsLayout(windows);
        // User 101 starts with three subjects, and user 102's rows must survive the update
        // untouched.
        storeSubjects(101, {"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "5: CIVIC EDUCATION"});
        storeSubjects(102, {"3: MATHEMATICS", "9: GOVERNMENT"});
        auto form = startedForm();
        QCOMPARE(form->chosenSubjects().size(), 3);
        QStringList expected;
        QString levelSent = "10";
        if (pickClass) {
            // Index 5 is expected to be SSS 3, sent as level 12. The pick resets the choice to the
            // preselected entries, the first two expected entries, so tapping the last three makes
            // five.
            form->pickClass(5); // SSS 3
            levelSent = "12";
            expected = {"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY", "25: BIOLOGY"};
            for (const QString &e : expected.mid(2))
                form->tapChip(e);
        } else {
            // Without a class pick the three stored entries stay, and two taps make five.
            form->tapChip("8: ECONOMICS");
            form->tapChip("9: GOVERNMENT");
            expected = {"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "5: CIVIC EDUCATION", "8: ECONOMICS",
                        "9: GOVERNMENT"};
        }
        QCOMPARE(form->chosenSubjects(), expected);
        QTemporaryDir pictures;
        const QString file = pictures.filePath("me.png");
        // Fixed bytes are written as the picked file so the upload and the later download can be
        // compared byte for byte.
        const QByteArray bytes = ServiceData::makePng(32, 32, 7);
        if (withPicture) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            form->pickPicture(PicturePicker::Gallery);
            // The fake delivers the path; the form keeps it as a file URL.
            picker->answer(file);
            QCOMPARE(form->pickedImage(), QUrl::fromLocalFile(file).toString());
        }
        form->setName("Ada N. Walker");
        form->setContact("0809");
        QSignalSpy updated(form.get(), &ProfileUpdateState::updated);
        // submit() returns true and enters loading.
        QVERIFY(form->submit());
        QVERIFY(form->isLoading());
        // While loading, a second submit() returns false and sends nothing; the request count of
        // one below confirms it.
        QVERIFY(!form->submit()); // a second press does nothing
        // Edits while the request runs are ignored; the sent name stays.
        form->setName("changed while it runs");
        QCOMPARE(form->name(), QStringLiteral("Ada N. Walker"));
        QVERIFY(updated.wait(5000));
        // The updated signal names the next screen: the dashboard on the Windows layout, Home
        // otherwise.
        QCOMPARE(updated.first().first().toString(), windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home"));
        QCOMPARE(svc->get()->requestCount("update_profile"), 1);

        const auto parts = lastUpdateParts();
        QStringList names;
        for (const auto &p : parts)
            names << QString::fromLatin1(p.name);
        // The multipart fields must come in this order, with the picture part last even when no
        // picture was picked.
        QCOMPARE(names, QStringList({"user_id", "fullname", "mobile_number", "level_id", "profile_img"}));
        QCOMPARE(parts[0].data, QByteArray("101"));
        QCOMPARE(parts[1].data, QByteArray("Ada N. Walker"));
        QCOMPARE(parts[2].data, QByteArray("0809"));
        QCOMPARE(parts[3].data, levelSent.toUtf8());
        QCOMPARE(parts[4].isFile, withPicture);
        // Without a picture the last part is a plain, empty field, not a file.
        QCOMPARE(parts[4].data, withPicture ? bytes : QByteArray());
        if (withPicture)
            QCOMPARE(parts[4].fileName, QByteArray("me.png"));

        // Exactly the chosen entries, the old rows gone; another student's rows stay.
        QCOMPARE(storedEntries(101), expected);
        const DbResult mine = waitDb([&](auto cb) { db->querySubjectBtUser("subjectsTable", 101, cb); });
        // A stored row keeps only the text after the colon, leading space included: "3:
        // MATHEMATICS" is stored as " MATHEMATICS".
        QCOMPARE(mine.rows.first().toMap().value("subject").toString(), QStringLiteral(" MATHEMATICS"));
        QCOMPARE(storedEntries(102), QStringList({"3: MATHEMATICS", "9: GOVERNMENT"}));
        // The box takes the level that was sent, 10 when the class was not changed and 12 after
        // SSS 3.
        QCOMPARE(box()->get("level_id").toLongLong(), levelSent.toLongLong());
        QCOMPARE(box()->get("fullname").toString(), QStringLiteral("Ada N. Walker"));
        QCOMPARE(utility->openToasts().size(), 1);
        // The success toast has an empty title, unlike the "Error" title of a failed check.
        QCOMPARE(utility->openToasts().first().toMap().value("title").toString(), QString());
        QCOMPARE(utility->openToasts().first().toMap().value("message").toString(),
                 QStringLiteral("Profile updated successfully"));

        if (withPicture) {
            // The next profile read shows the new picture, served with the uploaded bytes.
            QSignalSpy changed(settings.get(), &GeneralSettings::changed);
            settings->getProfile(101, GeneralSettings::Done());
            QVERIFY(changed.wait(5000));
            const QString url = ProfileRules::pictureUrl(settings->profileModel());
            // The uploaded picture is expected under a name starting "profile_101_", unlike the
            // seeded "demo_101.png".
            QVERIFY2(url.contains("/images/profile/profile_101_"), qPrintable(url));
            QNetworkAccessManager nam;
            QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(url)));
            QSignalSpy finished(reply, &QNetworkReply::finished);
            QVERIFY(finished.wait(5000));
            // The served picture must be the uploaded bytes, with an image/png content type.
            QCOMPARE(reply->readAll(), bytes);
            QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
            // The reply is owned by this test and freed through the event loop.
            reply->deleteLater();
        }
    }

    void cancelledPickKeepsThePicture()
    {
        storeSubjects(101, five);
        auto form = startedForm();
        QTemporaryDir pictures;
        const QString file = pictures.filePath("first.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ServiceData::makePng(8, 8, 1));
        f.close();
        form->pickPicture(PicturePicker::Gallery);
        picker->answer(file);
        form->pickPicture(PicturePicker::Gallery);
        // An empty path is a cancelled pick and leaves the earlier picture in place.
        picker->answer(QString()); // cancelled
        QCOMPARE(form->pickedImage(), QUrl::fromLocalFile(file).toString());
        form->pickPicture(PicturePicker::Gallery);
        // A path to a file that does not exist is not taken either.
        picker->answer(pictures.filePath("missing.png")); // not a file: not taken
        QCOMPARE(form->pickedImage(), QUrl::fromLocalFile(file).toString());
        // A pick that answers after the page has gone changes nothing (and does not crash).
        form->pickPicture(PicturePicker::Gallery);
        form.reset();
        picker->answer(file);
    }

    // The student is told what happened: the service's refusal in its words, a reply
    // that came but could not be used (or named another student) as such, and only no
    // reply as a matter of the connection.
    void refusedOrFailedUpdateKeepsTheForm_data()
    {
        QTest::addColumn<int>("fault");
        // An empty record means no canned reply; the value "closed" instead points the service
        // address at a closed port.
        QTest::addColumn<QByteArray>("record"); // the record of an accepted reply, as JSON
        QTest::addColumn<QString>("message");
        // A refusal shows the service's own message, an HTTP error or unreadable reply shows
        // ApiService's fixed messages, and only the unreachable port shows the form's
        // request-failed message.
        QTest::newRow("status not 200") << int(Fault::StatusNotOk) << QByteArray() << "Request refused";
        QTest::newRow("http 500") << int(Fault::HttpStatus) << QByteArray() << ApiService::statusMessage();
        QTest::newRow("not json") << int(Fault::NotJson) << QByteArray() << ApiService::unreadableMessage();
        // An accepted reply whose record belongs to user 102 is treated as unreadable.
        QTest::newRow("another student's record")
            << int(Fault::None) << QByteArray(R"({"user_id":102,"username":"BOLA","fullname":"Bola Ade"})")
            << ApiService::unreadableMessage();
        QTest::newRow("no reply") << int(Fault::None) << QByteArray("closed") << ProfileUpdateState::requestFailedMessage();
    }
    void refusedOrFailedUpdateKeepsTheForm()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, record);
        QFETCH(QString, message);
        storeSubjects(101, five);
        svc->get()->setFault("update_profile", Fault(fault));
        // Only a real JSON record becomes a canned reply, and the "closed" sentinel is never
        // parsed.
        if (!record.isEmpty() && record != "closed")
            svc->get()->setReply("update_profile", Json{{"status", 200}, {"message", "Profile updated successfully"},
                                                        {"result", Json::array({Json::parse(record.toStdString())})}});
        // The page's profile request is still out when the update has failed: the page's
        // busy sign follows its own request, not the flag that every request shares.
        svc->get()->setDelay("profile", 60000);
        auto form = startedForm();
        if (record == "closed") {
            // A port of our own, closed again.
            quint16 port;
            {
                // The service is started only to get a free port and is destroyed at the end of
                // this block, so connections to that port should fail.
                TestService gone;
                QVERIFY(gone.start());
                port = gone.port();
            }
            // The API base now points at that port, so the update gets no reply at all.
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
        }
        QSignalSpy failed(form.get(), &ProfileUpdateState::failed);
        QVERIFY(form->submit());
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().first().toString(), message);
        // After any failure the box keeps its name and username, the form leaves loading, the
        // choice and stored rows are unchanged, and the failure message is shown in exactly one
        // toast.
        QCOMPARE(box()->get("fullname").toString(), QStringLiteral("Ada Walker"));
        QCOMPARE(box()->get("username").toString(), QStringLiteral("DEMO"));
        QVERIFY(!form->isLoading());
        QVERIFY(settings->loading());
        QCOMPARE(form->chosenSubjects(), five);
        QCOMPARE(utility->openToasts().size(), 1);
        QCOMPARE(utility->openToasts().first().toMap().value("message").toString(), message);
        QCOMPARE(storedEntries(101), five);
    }

    void successIsThisCallsOwnReply()
    {
        // Another request writes the shared successModel with a refusal meanwhile.
        storeSubjects(101, five);
        // The update reply is delayed, so the contest request's refusal is written while the
        // update is still pending.
        svc->get()->setDelay("update_profile", 150);
        svc->get()->setFault("joinContest", Fault::StatusNotOk);
        auto form = startedForm();
        QSignalSpy updated(form.get(), &ProfileUpdateState::updated);
        QVERIFY(form->submit());
        bool joined = false;
        // This request is sent after submit(), and its refusal lands before the update's reply.
        settings->getjoinContest(1, 101, 10, [&](bool, const QVariant &) { joined = true; });
        // The update still succeeds, judged on its own reply and not on the value the refused
        // request left behind.
        QVERIFY(updated.wait(5000));
        QVERIFY(joined);
        QCOMPARE(storedEntries(101), five);
    }

    void replyWithoutRecordStillStoresTheClassSent()
    {
        storeSubjects(101, five);
        // An accepted reply with no result list at all.
        svc->get()->setReply("update_profile", Json{{"status", 200}, {"message", "Saved"}});
        auto form = startedForm();
        // Index 8 is expected to be WAEC. With the two preselected entries, these three taps make
        // five; the box must then hold the level sent, 15, although the reply named none.
        form->pickClass(8); // WAEC
        for (const QString &e : {"5: CIVIC EDUCATION", "10: PHYSICS", "13: CHEMISTRY"})
            form->tapChip(e);
        QSignalSpy updated(form.get(), &ProfileUpdateState::updated);
        QVERIFY(form->submit());
        QVERIFY(updated.wait(5000));
        QCOMPARE(box()->get("level_id").toLongLong(), 15);
    }

    // Stored SSS 1 with sciences; JSS 1 and junior subjects picked, "Update Record", then
    // Back before the answer: an accepted update still writes the class and the rows and
    // says so, and the profile view below reads them again; a refused one says so and
    // writes nothing. Neither changes the route.
    void updateLeftWithBackFinishesAfterTheReply_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void updateLeftWithBackFinishesAfterTheReply()
    {
        QFETCH(bool, accepted);
        storeSubjects(101, five);
        if (!accepted)
            svc->get()->setFault("update_profile", Fault::StatusNotOk);
        ProfileState view;
        QSignalSpy viewRows(&view, &ProfileState::subjectsChanged);
        // The view is started and its rows loaded before the form exists; it must re-read them
        // after an accepted update.
        view.start();
        QVERIFY(viewRows.wait(5000));
        auto form = startedForm();
        form->pickClass(0); // JSS 1
        // Builds a five-entry junior choice: the preselected entries, then chip entries in offered
        // order, skipping duplicates.
        QStringList junior = SubjectCatalogue::preselectedEntries();
        for (const QVariant &chip : form->chips()) {
            const QString entry = chip.toMap().value("entry").toString();
            if (junior.size() < 5 && !junior.contains(entry))
                junior << entry;
        }
        // The first two are already chosen after the class pick, so only the rest are tapped.
        for (const QString &entry : junior.mid(2))
            form->tapChip(entry);
        QCOMPARE(form->chosenSubjects(), junior);
        // Records any navigation, which must not happen once the page is gone.
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(form->submit());
        // Destroying the form with the request in flight stands for leaving the page with Back.
        form.reset(); // Back: the page goes before the answer can come

        // The toast still appears after the form is gone: success or the refusal message, with an
        // empty title in both cases.
        QTRY_COMPARE_WITH_TIMEOUT(utility->openToasts().size(), 1, 5000);
        const QVariantMap toast = utility->openToasts().first().toMap();
        QCOMPARE(toast.value("title").toString(), QString());
        QCOMPARE(toast.value("message").toString(),
                 accepted ? QStringLiteral("Profile updated successfully") : QStringLiteral("Request refused"));
        QCOMPARE(storedEntries(101), accepted ? junior : five);
        // An accepted update stores JSS 1 as level 7, and a refused one leaves the seeded 10.
        QCOMPARE(box()->get("level_id").toLongLong(), accepted ? 7 : 10);
        QVERIFY(nav.isEmpty());
        if (accepted)
            QTRY_COMPARE_WITH_TIMEOUT(SubjectCatalogue::rowsToEntries(view.subjects()), junior, 5000);
        else
            QCOMPARE(SubjectCatalogue::rowsToEntries(view.subjects()), five);
    }

    // The reply's record may carry the id as a number, as text, or not at all: the box
    // keeps a usable integer id, the rows stay under it, and a password change sends it.
    void updateReplyIdsKeepAUsableSession_data()
    {
        QTest::addColumn<QByteArray>("record"); // the reply's record, as JSON
        // In every row the session id must stay the integer 101, including for text "101", a null,
        // no id, and text that is not a plain integer.
        QTest::newRow("integer id") << QByteArray(R"({"id":101,"fullname":"Ada Walker","level_id":10})");
        QTest::newRow("text id") << QByteArray(R"({"id":"101","fullname":"Ada Walker","level_id":10})");
        QTest::newRow("no id") << QByteArray(R"({"fullname":"Ada Walker","level_id":10})");
        QTest::newRow("null id") << QByteArray(R"({"id":null,"fullname":"Ada Walker","level_id":10})");
        QTest::newRow("unusable text id") << QByteArray(R"({"id":"1e2","fullname":"Ada Walker","level_id":10})");
    }
    void updateReplyIdsKeepAUsableSession()
    {
        QFETCH(QByteArray, record);
        storeSubjects(101, five);
        svc->get()->setReply("update_profile", Json{{"status", 200}, {"message", "Profile updated successfully"},
                                                    {"result", Json::array({Json::parse(record.toStdString())})}});
        auto form = startedForm();
        QSignalSpy updated(form.get(), &ProfileUpdateState::updated);
        QVERIFY(form->submit());
        QVERIFY(updated.wait(5000));
        const QVariant id = box()->get("user_id");
        // The id must stay an integer type in the box, not text, which later requests would then
        // send as a string.
        QVERIFY2(id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int, id.typeName());
        QCOMPARE(id.toLongLong(), 101);
        // The stored rows are still found under the id that the box now holds.
        QCOMPARE(storedEntries(id), five);

        // A provider instance is installed only while the password change runs.
        GetQuestionProvider provider(nullptr);
        GetQuestionProvider::setInstance(&provider);
        ChangePasswordState change;
        QSignalSpy changed(&change, &ChangePasswordState::changed);
        QVERIFY(change.change("newpass1", "newpass1"));
        const bool ok = changed.wait(5000);
        // The instance is cleared before the QVERIFY, so a failure that returns early cannot leave
        // the global pointing at this local.
        GetQuestionProvider::setInstance(nullptr);
        QVERIFY(ok);
        // The password change must send user_id as the JSON number 101.
        QCOMPARE(svc->get()->requests("password_change").constLast().json().value("user_id", Json()), Json(101));
    }

    void noClassAnywhereIsRefused()
    {
        // With no level in the box and no class picked, no class is known at all.
        box()->remove("level_id");
        storeSubjects(101, five);
        auto form = startedForm();
        // submit() refuses with the class-missing message and sends no update.
        QVERIFY(!form->submit());
        QCOMPARE(utility->openToasts().first().toMap().value("message").toString(),
                 ProfileUpdateState::classMissingMessage());
        QCOMPARE(svc->get()->requestCount("update_profile"), 0);
    }
};

QUILLMERE_QML_TEST_MAIN(TstProfile)
#include "tst_profile.moc"
