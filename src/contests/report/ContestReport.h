#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>

// The contest report: the record the service keeps of one student's game in one
// contest. The game creates it with placeholder values ("save_contest_question_report")
// and sends it again with the real counts ("update_contest_question_report") when a
// subject is left, when the contest ends and when the student exits.
namespace ContestReport {

// One answer: the question's id as decimal text and the answer as the layout writes it.
struct Answer
{
    QString id;
    QString userAnswer;
};

// One finished subject.
struct SubjectResult
{
    QString id;      // the question on screen when the subject ended
    QString subject; // the subject's name as the game received it
    int score = 0;
    int time = 0;    // seconds used
};

// The JSON texts of the lists: compact, keys in the order id, user_answer and id,
// subject, score, time; an empty list is "[]".
QString answersJson(const QList<Answer> &answers);
QString analysisJson(const QList<SubjectResult> &subjects);

// The placeholder's texts: "{questionJson}" and "{analysisJson}" as JSON strings.
QString placeholderQuestionJson();
QString placeholderAnalysisJson();

// The values of one update, in the order the request sends them.
struct Update
{
    QString contestId;
    QString userId;
    QString questionsAttended;
    QString totalQuestions;
    QString correctAnswers;
    QString questionJson;
    QString analysisJson;
    int time = 0;
};

// An id as the report writes it: integers in decimal, texts as they are.
QString idText(const QVariant &id);

} // namespace ContestReport

// Where the reports go. done(ok, message): ok when the request was answered and the
// reply's own "status" is 200; message: the reply's "message", or the error text.
class ContestReportSink
{
public:
    using Done = std::function<void(bool ok, const QString &message)>;
    virtual ~ContestReportSink() = default;
    virtual void savePlaceholder(const QString &contestId, const QString &userId, Done done) = 0;
    virtual void update(const ContestReport::Update &update, Done done) = 0;

    // The sink over the report operations of GeneralSettings.
    static ContestReportSink *service();
};

// Sends the reports of one game strictly one after another, so that a subject's
// update never lands after the final report, and remembers whether the final report
// has been saved. Callbacks are called on the UI thread in the order of sending.
// Made with std::make_shared; what is queued still goes out after the game has gone
// (the game guards its own callbacks).
class ContestReporter : public std::enable_shared_from_this<ContestReporter>
{
public:
    enum class Kind { Placeholder, Progress, Final, Exit };
    using Done = ContestReportSink::Done;

    explicit ContestReporter(ContestReportSink *sink);

    // Queues a report. For Exit: when the final report has been saved, nothing is sent
    // and done(true) follows at once (or once the final's reply has come).
    void send(Kind kind, const ContestReport::Update &values, Done done);
    void sendPlaceholder(const QString &contestId, const QString &userId, Done done);

    bool busy() const { return m_running || !m_queue.empty(); }
    bool finalSaved() const { return m_finalSaved; }
    // Reports sent (handed to the sink) so far, in order.
    int sentCount() const { return m_sent; }

private:
    struct Item
    {
        Kind kind;
        ContestReport::Update values;
        QString contestId;
        QString userId;
        Done done;
    };
    void pump();
    void finished(const Item &item, bool ok, const QString &message);

    ContestReportSink *m_sink;
    std::deque<Item> m_queue;
    bool m_running = false;
    bool m_finalSaved = false;
    int m_sent = 0;
};
