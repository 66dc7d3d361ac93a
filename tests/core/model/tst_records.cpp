// QCOMPARE of two JSON values weighs every qCompare overload, qfloat16's among them:
// the JSON conversion checks need qfloat16 complete.
#include <QFloat16>
#include <QLoggingCategory>
#include <QTest>

#include "model/Records.h"

#include <functional>
#include <map>

namespace {

// Decodes `text` with the named record and answers its toJson text ("" when toJson
// fails), or nullopt when decoding fails.
using Codec = std::function<std::optional<QByteArray>(const QByteArray &, QString *)>;

// Builds a Codec for record type T; T must offer a static fromJsonText(text, error) whose result
// converts to bool and dereferences to a record with toJsonText().
template<class T>
Codec codec()
{
    // The lambda captures nothing, so every Codec in the table is stateless and each call decodes
    // afresh.
    return [](const QByteArray &text, QString *error) -> std::optional<QByteArray> {
        auto r = T::fromJsonText(text, error);
        if (!r)
            return std::nullopt;
        // The text from toJsonText is wrapped in the optional, so a decoded record always yields a
        // value here, even an empty one.
        return r->toJsonText();
    };
}

// Maps the names used in decode_data's record column to their codecs; lookup is by exact QString,
// so a row's name must match a key here character for character, namespace prefix included.
const std::map<QString, Codec> &codecs()
{
    // A function-local static is built once, on first use, and shared by every decode row after
    // that.
    static const std::map<QString, Codec> m = {
        {"SuccessModel", codec<SuccessModel>()},
        {"ContentModel", codec<ContentModel>()},
        {"contentmodel::Result", codec<contentmodel::Result>()},
        {"ContestQuestionModel", codec<ContestQuestionModel>()},
        {"ContestSavedReport", codec<ContestSavedReport>()},
        {"contestSavedReport::Results", codec<contestSavedReport::Results>()},
        {"ContestLeaderModel", codec<ContestLeaderModel>()},
        {"WinnerModel", codec<WinnerModel>()},
        {"NotificationModel", codec<NotificationModel>()},
        {"ProfileModel", codec<ProfileModel>()},
        {"SchoolState", codec<SchoolState>()},
        {"SchoolLgaModel", codec<SchoolLgaModel>()},
        {"SchoolCentreModel", codec<SchoolCentreModel>()},
        {"AdvertResult", codec<AdvertResult>()},
        {"questionModel::Questionresult", codec<questionModel::Questionresult>()},
        {"CategoryResult", codec<CategoryResult>()},
        {"levelmodel::Result", codec<levelmodel::Result>()},
    };
    return m;
}

// Builds an object whose "status" holds depth nested empty lists, e.g. deep(2) gives
// {"status":[[]]}, 2·depth+11 bytes in all, so nesting can be tested without a large payload.
QByteArray deep(int depth)
{
    return "{\"status\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

} // namespace

// Qt Test runs each private slot as a test function; a slot named X_data supplies the rows that X
// reads through QFETCH.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // record, input text, whether it decodes, and the expected toJson text ("-" to skip).
    void decode_data()
    {
        // Column names and types here must match the QFETCH calls in decode exactly, or the fetch
        // fails at run time.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QByteArray>("written");

        // int and text kinds; missing keys read as null; unknown keys ignored; key order.
        QTest::newRow("success int status") << "SuccessModel" << QByteArray(R"({"status":200,"message":"Joined"})") << true
                                            << QByteArray(R"({"status":200,"message":"Joined"})");
        // The status kind is integer only: the text "200" is refused even though it reads as a
        // number.
        QTest::newRow("success text status") << "SuccessModel" << QByteArray(R"({"status":"200","message":"x"})") << false << QByteArray("-");
        // 200.0 has an integral value but is a real, and is refused like any other non-integer
        // kind.
        QTest::newRow("success real status") << "SuccessModel" << QByteArray(R"({"status":200.0})") << false << QByteArray("-");
        QTest::newRow("success bool status") << "SuccessModel" << QByteArray(R"({"status":true})") << false << QByteArray("-");
        // message must be text; a number there fails the whole record.
        QTest::newRow("success number message") << "SuccessModel" << QByteArray(R"({"status":1,"message":5})") << false << QByteArray("-");
        // Missing keys decode as null and are written back as explicit nulls, in the record's own
        // key order.
        QTest::newRow("success empty object") << "SuccessModel" << QByteArray("{}") << true
                                              << QByteArray(R"({"status":null,"message":null})");
        // Input order is not kept: the output always follows status then message, and the unknown
        // "extra" key is dropped, not copied.
        QTest::newRow("success order and unknown keys") << "SuccessModel"
                                                        << QByteArray(R"({"message":"m","extra":[1],"status":-3})") << true
                                                        << QByteArray(R"({"status":-3,"message":"m"})");
        // This is the largest unsigned 64-bit value; it does not fit a signed 64-bit integer, and
        // the row expects it to be refused.
        QTest::newRow("success int beyond 64 bits") << "SuccessModel" << QByteArray(R"({"status":18446744073709551615})") << false << QByteArray("-");
        // A top-level list is refused; every record expects an object.
        QTest::newRow("not an object") << "SuccessModel" << QByteArray("[]") << false << QByteArray("-");
        // Truncated JSON fails at the parse, before any field is looked at.
        QTest::newRow("not json") << "SuccessModel" << QByteArray("{\"status\":") << false << QByteArray("-");
        // The lone 0xff byte is never valid UTF-8, so the text is refused even though the JSON
        // shape is fine.
        QTest::newRow("invalid utf8") << "SuccessModel" << QByteArray("{\"message\":\"\xff\"}") << false << QByteArray("-");
        // 5000 levels of nesting must be refused, while 100 levels on the next row must still
        // decode.
        QTest::newRow("nested too deeply") << "ContentModel" << deep(5000) << false << QByteArray("-");
        QTest::newRow("nesting within limit") << "WinnerModel" << deep(100) << true << QByteArray("-");

        // any kind is kept as received; required list.
        QTest::newRow("content any status kept") << "ContentModel"
                                                 << QByteArray(R"({"status":{"a":[1,2.5,"x",null]},"message":null,"result":[]})") << true
                                                 << QByteArray(R"({"status":{"a":[1,2.5,"x",null]},"message":null,"result":[]})");
        // result is required for ContentModel: leaving it out refuses the reply.
        QTest::newRow("content without result") << "ContentModel" << QByteArray(R"({"status":200,"message":"ok"})") << false << QByteArray("-");
        // A null result is treated as missing, not as an empty list.
        QTest::newRow("content null result") << "ContentModel" << QByteArray(R"({"status":200,"result":null})") << false << QByteArray("-");
        QTest::newRow("content result not list") << "ContentModel" << QByteArray(R"({"result":{}})") << false << QByteArray("-");
        // Each row of result must be an object; a number there fails the reply.
        QTest::newRow("content row not object") << "ContentModel" << QByteArray(R"({"result":[1]})") << false << QByteArray("-");
        // Rows are checked one by one: the first row is fine, but the second's numeric name fails
        // the reply as a whole.
        QTest::newRow("content row wrong kind") << "ContentModel" << QByteArray(R"({"result":[{"id":1},{"name":7}]})") << false << QByteArray("-");
        // The row's fields accept any kind, so the text id "12" and numeric level_id 7 come back
        // unchanged, and every absent field is written as null.
        QTest::newRow("contest row any fields") << "contentmodel::Result"
                                                << QByteArray(R"({"is_played":false,"id":"12","name":"Quiz","level_id":7})") << true
                                                << QByteArray(R"({"id":"12","name":"Quiz","start_date":null,"end_date":null,"type":null,"level_id":7,"image":null,"price":null,"no_of_user":null,"no_of_user_prize":null,"no_of_rank":null,"total_prize":null,"prize_json":null,"status":null,"created_at":null,"updated_at":null,"is_buy":null,"is_played":false})");

        // optional lists stay absent and are left out.
        QTest::newRow("winner without result") << "WinnerModel" << QByteArray(R"({"status":200,"message":"m"})") << true
                                               << QByteArray(R"({"status":200,"message":"m"})");
        // For an optional list, null reads like absence: the reply decodes and the output leaves
        // result out.
        QTest::newRow("winner null result") << "WinnerModel" << QByteArray(R"({"result":null})") << true
                                            << QByteArray(R"({"status":null,"message":null})");

        // contest questions: options required, elements must be texts.
        QTest::newRow("question without options") << "ContestQuestionModel"
                                                  << QByteArray(R"({"status":200,"questionresult":[{"id":1}]})") << false << QByteArray("-");
        // An empty options list satisfies the requirement; only its absence fails.
        QTest::newRow("question empty options") << "ContestQuestionModel"
                                                << QByteArray(R"({"status":200,"questionresult":[{"id":1,"options":[]}]})") << true << QByteArray("-");
        // Every option must be text; the trailing 2 refuses the reply even though the first two
        // options are valid.
        QTest::newRow("question option not text") << "ContestQuestionModel"
                                                  << QByteArray(R"({"questionresult":[{"id":1,"options":["","A",2]}]})") << false << QByteArray("-");
        // In a contest question the id must be an integer; its text form is refused.
        QTest::newRow("question text id") << "ContestQuestionModel"
                                          << QByteArray(R"({"questionresult":[{"id":"1","options":[]}]})") << false << QByteArray("-");
        // The question list itself is optional here: without it the output has only status and
        // message.
        QTest::newRow("question without list") << "ContestQuestionModel" << QByteArray(R"({"status":200})") << true
                                               << QByteArray(R"({"status":200,"message":null})");

        // saved reports: counts are texts.
        QTest::newRow("report number score") << "contestSavedReport::Results" << QByteArray(R"({"id":1,"score":5})") << false << QByteArray("-");
        // In a saved report the counts are texts: "5" is accepted, where the number 5 on the row
        // above was refused.
        QTest::newRow("report text score") << "contestSavedReport::Results" << QByteArray(R"({"id":1,"score":"5"})") << true << QByteArray("-");
        // The inner row's id is a number and time a text, matching the Results record that the row
        // above tested on its own.
        QTest::newRow("saved report list") << "ContestSavedReport"
                                           << QByteArray(R"({"status":200,"message":"ok","results":[{"id":2,"time":"40"}]})") << true << QByteArray("-");

        // NotificationModel needs its result list, unlike WinnerModel.
        QTest::newRow("notification without result") << "NotificationModel" << QByteArray(R"({"status":200})") << false << QByteArray("-");
        QTest::newRow("notification text id") << "NotificationModel" << QByteArray(R"({"result":[{"id":"4"}]})") << false << QByteArray("-");
        QTest::newRow("notification ok") << "NotificationModel"
                                         << QByteArray(R"({"status":200,"message":"","result":[{"id":4,"headings":"Hi"}]})") << true << QByteArray("-");
        // ProfileModel needs its result list too.
        QTest::newRow("profile without result") << "ProfileModel" << QByteArray(R"({"status":200})") << false << QByteArray("-");
        QTest::newRow("profile ok") << "ProfileModel"
                                    << QByteArray(R"({"status":200,"result":[{"id":9,"fullname":"Ada","type":"1","total_score":30}]})") << true << QByteArray("-");

        // place and advert records.
        QTest::newRow("state ok") << "SchoolState" << QByteArray(R"({"id":4,"StateRegion":"Lagos"})") << true
                                  << QByteArray(R"({"StateRegion":"Lagos","id":4})");
        // The state record needs an integer id; the text "4" is refused.
        QTest::newRow("state text id") << "SchoolState" << QByteArray(R"({"id":"4","StateRegion":"Lagos"})") << false << QByteArray("-");
        // The LGA record accepts any kind for id and created_at, so the text id and numeric date
        // pass through as given.
        QTest::newRow("lga any id") << "SchoolLgaModel" << QByteArray(R"({"id":"17","lgaDistrict":"Ikeja","created_at":5})") << true
                                    << QByteArray(R"({"id":"17","lgaDistrict":"Ikeja","statesregiontbls_id":null,"country_id":null,"created_at":5,"updated_at":null})");
        // 3.5 is refused where an integer id is required.
        QTest::newRow("centre real id") << "SchoolCentreModel" << QByteArray(R"({"CentreName":"X","id":3.5})") << false << QByteArray("-");
        QTest::newRow("advert text id") << "AdvertResult" << QByteArray(R"({"id":"3"})") << false << QByteArray("-");
        // Output order follows the record's fields (id, title, images, …), not the input's order.
        QTest::newRow("advert ok") << "AdvertResult" << QByteArray(R"({"images":"a.jpg","id":3})") << true
                                   << QByteArray(R"({"id":3,"title":null,"images":"a.jpg","created_at":null,"updated_at":null})");

        // asset records.
        QTest::newRow("bank text id") << "questionModel::Questionresult" << QByteArray(R"({"id":"77","options":["","a"],"right_ans":"1"})") << true << QByteArray("-");
        // Question-bank entries need options, though their id may be text as the row above shows.
        QTest::newRow("bank without options") << "questionModel::Questionresult" << QByteArray(R"({"id":77})") << false << QByteArray("-");
        // A subject needs an integer id; "3" is refused.
        QTest::newRow("subject text id") << "CategoryResult" << QByteArray(R"({"id":"3","name":"MATHEMATICS"})") << false << QByteArray("-");
        // level is text and kept as "0"; the absent fields come back as null.
        QTest::newRow("subject int id") << "CategoryResult" << QByteArray(R"({"level":"0","name":"MATHEMATICS","id":3})") << true
                                        << QByteArray(R"({"id":3,"name":"MATHEMATICS","level":"0","image":null,"status":null,"created_at":null,"updated_at":null})");
        // An explicit null score is accepted and written back as null.
        QTest::newRow("class level null score") << "levelmodel::Result" << QByteArray(R"({"id":7,"name":"JSS 1","score":null})") << true
                                                << QByteArray(R"({"id":7,"name":"JSS 1","level_order":null,"score":null,"win_question_count":null,"total_question":null,"status":null,"created_at":null,"updated_at":null})");
        // 7.0 is a real, not an integer, so the class level is refused.
        QTest::newRow("class level real id") << "levelmodel::Result" << QByteArray(R"({"id":7.0})") << false << QByteArray("-");
    }

    // Runs one decode_data row through the named codec and checks both the outcome and, when
    // given, the written text.
    void decode()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(bool, decodes);
        QFETCH(QByteArray, written);

        const auto it = codecs().find(record);
        // A name absent from codecs() fails here with the name shown, instead of dereferencing
        // end().
        QVERIFY2(it != codecs().end(), qPrintable(record));
        QString error;
        // The error text is filled only when decoding fails; the check below requires it to be
        // non-empty then.
        const auto out = it->second(input, &error);
        // A decoded record always yields a value, so has_value() alone tells whether decoding
        // succeeded.
        QCOMPARE(out.has_value(), decodes);
        if (!decodes)
            QVERIFY2(!error.isEmpty(), "a failed decoding says why");
        else if (written != "-")
            QCOMPARE(*out, written);
    }

    // Checks that all three leaderboard lists are kept in reply order, and that rank and score
    // take any kind: user's rank "5" and player's score "20" are texts, beside numbers elsewhere.
    void leaderboardListsKeepReplyOrder()
    {
        const QByteArray reply = R"({"status":200,"message":"ok",
            "result":[{"rank":1,"fullname":"A"},{"rank":2,"fullname":"B"}],
            "user":[{"rank":"5","fullname":"Me"}],
            "player":[{"score":30,"fullname":"P1"},{"score":"20","fullname":"P2"}]})";
        // fromJsonText is called here without an error pointer.
        auto m = ContestLeaderModel::fromJsonText(reply);
        QVERIFY(m);
        // All three lists are optional, so each must be checked before it is dereferenced.
        QVERIFY(m->result && m->user && m->player);
        QCOMPARE(m->result->size(), 2);
        QCOMPARE(*m->result->at(0).fullname, QString("A"));
        // rank is held as rec::Json, so it is compared against a Json integer rather than a plain
        // int.
        QCOMPARE(m->result->at(1).rank, rec::Json(2));
        QCOMPARE(m->user->size(), 1);
        QCOMPARE(m->player->size(), 2);
        QCOMPARE(m->player->at(1).score, rec::Json("20"));
    }

    // Names and messages are cut to what a screen shows; texts the app reads back (a
    // report's JSON, a date) are kept whole.
    void shownTextsAreCut_data()
    {
        // length is the input size; kept is the expected size after the cut, ellipsis included.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("short") << 12 << 12;
        QTest::newRow("at the bound") << int(rec::kShownTextChars) << int(rec::kShownTextChars);
        // One character over: the result is exactly kShownTextChars long, its last character the
        // ellipsis.
        QTest::newRow("one over") << int(rec::kShownTextChars) + 1 << int(rec::kShownTextChars);
        // 10 MB of input is still cut to the same bound.
        QTest::newRow("10 MB") << 10 * 1024 * 1024 << int(rec::kShownTextChars);
    }
    void shownTextsAreCut()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        const std::string text(size_t(length), 'n');
        // analysis is length spaces inside brackets, length+2 characters, standing for a report
        // text that must be kept whole.
        const std::string analysis = "[" + std::string(size_t(length), ' ') + "]";
        // The reply is built as rec::Json directly and decoded with fromJson, so the parse bounds
        // of parseReply play no part here.
        const rec::Json reply = {{"status", 200},
                                 {"message", text},
                                 {"result", rec::Json::array({{{"rank", 1}, {"fullname", text}}})},
                                 {"player", rec::Json::array({{{"fullname", "P"}, {"analysis_json", analysis}}})}};
        auto m = ContestLeaderModel::fromJson(reply);
        QVERIFY(m && m->result && m->player);
        // message and result's fullname are both cut by the same rule.
        for (const QString &shown : {*m->message, *m->result->at(0).fullname}) {
            QCOMPARE(shown.size(), qsizetype(kept));
            // The ellipsis (U+2026) appears only when something was cut; a text exactly at the
            // bound is kept without one.
            QCOMPARE(shown.endsWith(QChar(0x2026)), kept < length);
        }
        // analysisJson keeps all length+2 characters even when the names beside it are cut.
        QCOMPARE(m->player->at(0).analysisJson->size(), qsizetype(analysis.size()));
        // A session's texts are cut by the same rule.
        const QString plain(length, u'n');
        // shownText leaves the text unchanged exactly when the row expects nothing cut.
        QCOMPARE(rec::shownText(plain) == plain, kept == length);
        // A character outside the basic plane is never cut in half.
        const QString faces = QString::fromUcs4(U"\U0001F600").repeated(rec::kShownTextChars);
        QVERIFY(!rec::shownText(faces).at(rec::kShownTextChars - 2).isHighSurrogate());
    }

    // A message for a snack bar or a dialog keeps what a person reads at a glance: at
    // most kMessageChars characters and kMessageLines lines, cut with an ellipsis.
    void messagesAreCut_data()
    {
        // text is the input to messageText and shown is its exact expected output.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString line = QStringLiteral("line\n");
        const QString x(rec::kMessageChars, u'x');
        QTest::newRow("short") << "Wrong password" << "Wrong password";
        QTest::newRow("at the bound") << x << x;
        // One over: kMessageChars−1 characters remain, plus the ellipsis, kMessageChars in all.
        QTest::newRow("one over") << x + "y" << x.left(rec::kMessageChars - 1) + QChar(0x2026);
        QTest::newRow("10 MB") << QString(10 * 1024 * 1024, u'x') << x.left(rec::kMessageChars - 1) + QChar(0x2026);
        // Seven line breaks make eight lines, which are kept unchanged.
        QTest::newRow("eight lines") << line.repeated(7) + "end" << line.repeated(7) + "end";
        // With nine lines, the eighth keeps its text and everything from its line break on becomes
        // the ellipsis.
        QTest::newRow("nine lines") << line.repeated(8) + "end" << line.repeated(7) + "line" + QChar(0x2026);
        // 10,000 empty lines keep seven breaks, so eight lines, the last of them holding only the
        // ellipsis.
        QTest::newRow("10,000 empty lines") << QString(10000, u'\n') << QString(7, u'\n') + QChar(0x2026);
        // U+2028 counts as a line break just as \n does.
        QTest::newRow("line separators") << QString(9, QChar::LineSeparator) << QString(7, QChar::LineSeparator) + QChar(0x2026);
        const QString face = QString::fromUcs4(U"\U0001F600");
        // The face fills units kMessageChars−2 and −1; cutting to kMessageChars−1 units would
        // split it, so the whole face is dropped and the result is one unit shorter than the
        // bound.
        QTest::newRow("not half a character")
            << QString(rec::kMessageChars - 2, u'x') + face + "x"
            << QString(rec::kMessageChars - 2, u'x') + QChar(0x2026);
    }
    void messagesAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // messageText is compared whole, so its length, line count and ellipsis are checked
        // together.
        QCOMPARE(rec::messageText(text), shown);
    }

    // A contest question, explanation or option longer than any real one fails the
    // question, so the reply is refused rather than laid out; one at the bound is kept.
    void questionTextsAreBounded_data()
    {
        // key names the field to lengthen; length is its size in characters.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("decodes");
        // question and note share the bound kMaxQuestionChars, while options have their own
        // kMaxOptionChars.
        for (const char *key : {"question", "note"}) {
            QTest::addRow("%s at the bound", key) << key << int(rec::kMaxQuestionChars) << true;
            QTest::addRow("%s one over", key) << key << int(rec::kMaxQuestionChars) + 1 << false;
            QTest::addRow("%s 1 MB", key) << key << 1024 * 1024 << false;
        }
        QTest::newRow("option at the bound") << "options" << int(rec::kMaxOptionChars) << true;
        QTest::newRow("option one over") << "options" << int(rec::kMaxOptionChars) + 1 << false;
    }
    void questionTextsAreBounded()
    {
        QFETCH(QString, key);
        QFETCH(int, length);
        QFETCH(bool, decodes);
        const std::string word(size_t(length), 'w');
        // The base question is valid on its own, so any refusal comes from the lengthened field.
        rec::Json question = {{"id", 1}, {"question", "Q"}, {"note", "N"}, {"options", {"", "a", "b"}}};
        // Only the last option is lengthened, so the first two stay valid and the one long option
        // must decide the result.
        if (key == "options")
            question["options"] = {"", "a", word};
        else
            question[key.toStdString()] = word;
        QString error;
        // {question} forms a one-element list, so the long text sits in the only row.
        const auto m = ContestQuestionModel::fromJson({{"status", 200}, {"questionresult", {question}}}, &error);
        QCOMPARE(m.has_value(), decodes);
        if (!decodes)
            QVERIFY2(error.contains(QStringLiteral("longer than")), qPrintable(error));
    }

    // A reply is parsed with each list cut to its bound: what passes it is never built
    // (so it cannot fail the parse or count towards the values kept), and a reply that
    // would still keep too many values is refused as a whole.
    void replyParseIsBounded_data()
    {
        // text is a whole reply; parses tells whether parseReply returns a value.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<qsizetype>("kept");    // elements of the outer list ("l")
        QTest::addColumn<qsizetype>("dropped");
        // n is the per-list element bound applied while parsing.
        const qsizetype n = rec::kMaxParsedListElements;
        // Builds {"status":200,"l":[…]} holding count copies of element, comma-separated.
        auto list = [](qsizetype count, const QByteArray &element) {
            QByteArray out = R"({"status":200,"l":[)";
            for (qsizetype i = 0; i < count; ++i)
                out += (i ? "," : "") + element;
            return out + "]}";
        };
        QTest::newRow("at the bound") << list(n, "1") << true << n << qsizetype(0);
        // One over still parses: the extra element is dropped and counted, not refused.
        QTest::newRow("one over") << list(n + 1, "1") << true << n << qsizetype(1);
        QTest::newRow("a million numbers") << list(1000000, "7") << true << n << qsizetype(1000000 - n);
        // Lists of 15 numbers: 16 values each. The 10,000 kept ones stay within the
        // total; had the 10,000 dropped ones been built or counted, they would pass it.
        auto numbers = [](int count) { return "[" + QByteArray("0,").repeated(count - 1) + "0]"; };
        // 2n lists: n are kept and n dropped, and only the kept ones count towards
        // kMaxParsedValues.
        QTest::newRow("dropped lists are not counted") << list(2 * n, numbers(15)) << true << n << n;
        // Twenty numbers make 21 values per list; n of them exceed the total, so the reply is
        // refused and kept and dropped are not checked.
        QTest::newRow("kept values past the total") << list(n, numbers(20)) << false << qsizetype(0) << qsizetype(0);
        // Each element holds 12 values (the object, its list, ten numbers), so n of them stay
        // within the total.
        QTest::newRow("within the total") << list(n, R"({"a":[1,2,3,4,5,6,7,8,9,10]})") << true << n << qsizetype(0);
        // The inner list has n+5 numbers and is cut to n, dropping 5; the bound holds at any
        // depth, not only for the outer list.
        QTest::newRow("a list nested in a list")
            << QByteArray(R"({"l":[[)") + QByteArray("1,").repeated(n + 4) + "1]]}" << true << qsizetype(1)
            << qsizetype(5);
    }
    void replyParseIsBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        QFETCH(qsizetype, kept);
        QFETCH(qsizetype, dropped);
        // parseReply fills bounds with what it dropped and whether the value total was exceeded.
        rec::ParseBounds bounds;
        QString error;
        const auto json = rec::parseReply(text, &error, &bounds);
        QCOMPARE(bool(json), parses);
        if (!parses) {
            // A refusal must come from the value total, and its error names the limit as a number.
            QVERIFY(bounds.tooManyValues);
            QVERIFY(error.contains(QString::number(rec::kMaxParsedValues)));
            return;
        }
        QCOMPARE(qsizetype((*json)["l"].size()), kept);
        QCOMPARE(bounds.droppedElements, dropped);
        // A successful parse never has tooManyValues set.
        QVERIFY(!bounds.tooManyValues);
        // What is kept is what the plain parse gives, in order.
        if (dropped == 0)
            QCOMPARE(*json, *rec::parseJson(text));
    }

    // A list of the service is decoded up to its bound: the rows past it are dropped
    // unread (a bad one there does not fail the reply) and logged once.
    void decodedListsAreBounded_data()
    {
        // rows is how many valid contests precede the bad element; kept is how many should
        // survive.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("kept");
        // kMaxContests is the bound for ContentModel's result list.
        const int max = int(rec::kMaxContests);
        QTest::newRow("under") << 3 << 3;
        QTest::newRow("at the bound") << max << max;
        QTest::newRow("over") << max + 7 << max;
    }
    void decodedListsAreBounded()
    {
        QFETCH(int, rows);
        QFETCH(int, kept);
        rec::Json result = rec::Json::array();
        // Contest i has id i, so the last kept row's id shows where the cut fell.
        for (int i = 0; i < rows; ++i)
            result.push_back({{"id", i}, {"name", "Contest"}});
        result.push_back("not a contest"); // one past the rows: fails unless dropped
        // The bad element sits at index rows; it is read, and fails the reply, only when that
        // index is below the bound.
        const bool bad = rows < int(rec::kMaxContests);
        // The handler must be a capture-free lambda to convert to a QtMessageHandler, so it
        // reaches this list as a static.
        static QStringList logged;
        // The static list outlives each data row, so it is emptied before each one.
        logged.clear();
        // The drop notice is only logged with this category's debug output enabled.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.core.records.debug=true"));
        // The previous handler is kept so it can be restored right after the decode.
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
            // Only messages of the records category are collected; anything else passing through
            // is ignored.
            if (QLatin1String(c.category) == QLatin1String("quillmere.core.records"))
                logged << m;
        });
        auto m = ContentModel::fromJson({{"status", 200}, {"result", result}});
        // Handler and rules are restored before any check, since a failing QCOMPARE returns early
        // and would leave them in place.
        qInstallMessageHandler(previous);
        // An empty rule string clears the rule set above.
        QLoggingCategory::setFilterRules(QString());
        // The reply decodes exactly when the bad element was dropped.
        QCOMPARE(bool(m), !bad);
        if (bad)
            return;
        QCOMPARE(m->result->size(), qsizetype(kept));
        // The rows kept are the first ones, in order: the last holds id kept−1.
        QCOMPARE(m->result->last().id, rec::Json(kept - 1));
        // One notice is logged per list, however many rows were dropped.
        QCOMPARE(logged.size(), 1);
        // Dropped count is rows+1−kept: at the bound that is 1 (only the bad element); in the
        // "over" row it is 7 contests plus the bad element, 8.
        QVERIFY2(logged.first().contains(QStringLiteral("%1 elements past the bound of %2")
                                             .arg(rows + 1 - kept).arg(rec::kMaxContests)),
                 qPrintable(logged.first()));
    }

    // The options of a contest question are bounded too.
    void optionsAreBounded()
    {
        // kMaxOptions+5 valid options come first, so the cut falls within valid text.
        rec::Json options = rec::Json::array();
        for (qsizetype i = 0; i < rec::kMaxOptions + 5; ++i)
            options.push_back("option");
        options.push_back(5); // past the bound: not read
        auto q = contestQuestionModels::Questionresult::fromJson({{"id", 1}, {"options", options}});
        QVERIFY(q && q->options);
        // Only the first kMaxOptions options are kept, and the number at the end is never reached.
        QCOMPARE(q->options->size(), rec::kMaxOptions);
    }

    // A required list that is absent blocks writing, while an absent optional list does not.
    void requiredListMustBePresentToWrite()
    {
        ContentModel empty;
        QString error;
        // A default ContentModel has no result list, so toJson fails and says why.
        QVERIFY(!empty.toJson(&error));
        QVERIFY(!error.isEmpty());
        // An empty list counts as present and is written as [].
        empty.result = QList<contentmodel::Result>{};
        QCOMPARE(empty.toJsonText(), QByteArray(R"({"status":null,"message":null,"result":[]})"));

        WinnerModel winners; // optional list: an empty record writes
        QCOMPARE(winners.toJsonText(), QByteArray(R"({"status":null,"message":null})"));
    }

    // listText writes each item's keys in a fixed order, and the items in list order.
    void reportItemsEncodeInOrder()
    {
        const QList<QuestionJson> answers{{"12", "Abuja"}, {"13", "B"}};
        QCOMPARE(questionjson::listText(answers),
                 QByteArray(R"([{"id":"12","user_answer":"Abuja"},{"id":"13","user_answer":"B"}])"));

        // subject is rec::Json, so its leading space is kept as given; score stays the text "4.5"
        // while time is written as the number 45.
        const QList<AnalysisJson> analysis{{"3", rec::Json(" MATHEMATICS"), "4.5", 45}};
        QCOMPARE(questionjson::listText(analysis),
                 QByteArray(R"([{"id":"3","subject":" MATHEMATICS","score":"4.5","time":45}])"));
    }

    // toVariant turns records into maps for QML, keeping every field's kind as it decoded.
    void variantsForQml()
    {
        auto m = WinnerModel::fromJsonText(R"({"status":200,"result":[{"id":1,"score":"9","fullname":null}]})");
        QVERIFY(m);
        const QVariantMap v = m->toVariant();
        // An integer status comes through as a number convertible to 200.
        QCOMPARE(v.value("status").toLongLong(), 200);
        // An absent text field is still a key in the map, holding a null value.
        QVERIFY(v.contains("message") && v.value("message").isNull());
        const QVariantList rows = v.value("result").toList();
        QCOMPARE(rows.size(), 1);
        // score stays the text "9" and is not turned into a number.
        QCOMPARE(rows.at(0).toMap().value("score").toString(), QString("9"));
        QVERIFY(rows.at(0).toMap().value("fullname").isNull());

        auto none = WinnerModel::fromJsonText(R"({"status":200})");
        // An absent optional list is left out of the map, unlike an absent text field.
        QVERIFY(none && !none->toVariant().contains("result"));

        auto q = questionModel::Questionresult::fromJsonText(R"({"options":["","a","b"],"level_id":"7"})");
        QVERIFY(q);
        // options become a string list, keeping the leading empty option.
        QCOMPARE(q->toVariant().value("options").toStringList(), (QStringList{"", "a", "b"}));
        // The text level_id "7" stays text.
        QCOMPARE(q->toVariant().value("level_id").toString(), QString("7"));
    }

    void assetListsFailAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        // count is the bank's expected size, or −1 when reading must fail.
        QTest::addColumn<int>("count"); // -1: fails

        // The first question has no id and the second a text id; both are accepted, since only
        // options are required.
        QTest::newRow("two questions") << QByteArray(R"({"questionresult":[{"options":[]},{"id":"2","options":["a"]}]})") << 2;
        // One bad question fails the whole bank; no partial list is returned.
        QTest::newRow("one without options") << QByteArray(R"({"questionresult":[{"options":[]},{"id":2}]})") << -1;
        // The questions must be under "questionresult"; another key counts as missing.
        QTest::newRow("list missing") << QByteArray(R"({"questions":[]})") << -1;
        QTest::newRow("list not a list") << QByteArray(R"({"questionresult":{}})") << -1;
        QTest::newRow("not an object") << QByteArray(R"([])") << -1;
    }

    void assetListsFailAsAWhole()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        QString error;
        auto bank = questionModel::readBank(text, &error);
        // A failed read is mapped to −1 so that one comparison covers both outcomes.
        QCOMPARE(bank ? int(bank->size()) : -1, count);
        if (!bank)
            QVERIFY(!error.isEmpty());
    }

    // QTemporaryDir removes the directory and file when it goes out of scope.
    void classLevelAssetFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("classLevel.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second level has a text level_order and no score, so the file exercises both
        // optional and any-kind fields.
        f.write(R"({"result":[{"id":7,"name":"JSS 1","score":null},{"id":13,"name":"NECO","level_order":"9"}]})");
        f.close();
        auto levels = levelmodel::loadClassLevels(path);
        QVERIFY(levels);
        QCOMPARE(levels->size(), 2);
        QCOMPARE(*levels->at(1).name, QString("NECO"));
        // The null score of the first level reads as an empty optional.
        QVERIFY(!levels->at(0).score);

        QString error;
        // A missing file fails and says why instead of yielding an empty list.
        QVERIFY(!levelmodel::loadClassLevels(dir.filePath("missing.json"), &error));
        QVERIFY(!error.isEmpty());
    }

    void fixedChoices()
    {
        // The fixed lists are compared against their stored text exactly, spelling included.
        const auto contacts = ContactModel::all();
        QCOMPARE(contacts.size(), 5);
        QCOMPARE(contacts.first().name, QString("Commedation"));
        QCOMPARE(contacts.last().name, QString("Others"));
        // The last contact choice, Others, has id 0.
        QCOMPARE(contacts.last().id, 0);
        QCOMPARE(GameType::all().at(1).name, QString("Fame Game"));
        QCOMPARE(ScoreType::all().at(1).name, QString("Speed(Score Per Minute)"));
        // Eight offline advert images are listed, beginning with the path below.
        QCOMPARE(OfflineImages::allPaths().size(), 8);
        QCOMPARE(OfflineImages::allPaths().first(), QString("assets/advert/1678653028.jpg"));
    }
};

// QTEST_GUILESS_MAIN sets up a QCoreApplication, with no GUI, and runs every test slot; the moc
// include supplies Q_OBJECT's code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
