/*
 * Builds the report's JSON texts and id strings, and turns GeneralSettings' two report calls into
 * a sink whose replies are judged by their own status. ContestReporter runs the sends one at a
 * time. Each send or sendPlaceholder appends an Item and calls pump, which hands the front item to
 * the sink and marks the reporter running. When the reply comes, finished clears the flag, records
 * a saved Final, calls the item's callback and pumps again. An Exit item reached after a saved
 * Final is answered with success without being sent.
 */
#include "ContestReport.h"

#include <QDebug>

#include "model/questionjson.h"
#include "state/GeneralSettings.h"
#include "ContestsLog.h"

namespace ContestReport {

QString answersJson(const QList<Answer> &answers)
{
    QList<QuestionJson> items;
    items.reserve(answers.size());
    for (const Answer &a : answers)
        items.append(QuestionJson(a.id, a.userAnswer));
    return QString::fromUtf8(questionjson::listText(items));
}

QString analysisJson(const QList<SubjectResult> &subjects)
{
    QList<AnalysisJson> items;
    items.reserve(subjects.size());
    for (const SubjectResult &s : subjects)
        items.append(AnalysisJson(s.id, rec::fromQString(s.subject), QString::number(s.score), s.time));
    return QString::fromUtf8(questionjson::listText(items));
}

QString placeholderQuestionJson()
{
    return QStringLiteral("\"{questionJson}\"");
}

QString placeholderAnalysisJson()
{
    return QStringLiteral("\"{analysisJson}\"");
}

QString idText(const QVariant &id)
{
    bool ok = false;
    const qlonglong n = id.toLongLong(&ok);
    // Only genuine integer variants give decimal text. A text that merely parses as a number falls
    // through to toString, so "007" stays "007" rather than becoming "7".
    if (ok && (id.typeId() != QMetaType::QString))
        return QString::number(n);
    if (!id.isValid() || id.isNull())
        return QString();
    return id.toString();
}

} // namespace ContestReport

namespace {

// ok only for a reply whose own "status" is 200.
void judge(const ContestReportSink::Done &done, bool ok, const QVariant &value)
{
    if (!done)
        return;
    if (!ok) {
        done(false, value.toString());
        return;
    }
    const QVariantMap reply = value.toMap();
    const QVariant status = reply.value(QStringLiteral("status"));
    bool isInt = false;
    // Both conditions are required: a non-numeric status converts to 0 with isInt false. The text
    // "200" converts too, so it counts as success.
    const bool good = status.toLongLong(&isInt) == 200 && isInt;
    qCDebug(lcContests).noquote() << "===>get responce" << status.toString();
    done(good, reply.value(QStringLiteral("message")).toString());
}

class ServiceSink : public ContestReportSink
{
public:
    void savePlaceholder(const QString &contestId, const QString &userId, Done done) override
    {
        GeneralSettings::instance()->getSaveContestQuestionReport(
            contestId, userId, ContestReport::placeholderQuestionJson(), ContestReport::placeholderAnalysisJson(),
            GeneralSettings::Done([done](bool ok, const QVariant &v) { judge(done, ok, v); }));
    }
    void update(const ContestReport::Update &u, Done done) override
    {
        GeneralSettings::instance()->getUpdateContestQuestionReport(
            u.contestId, u.questionsAttended, u.totalQuestions, u.correctAnswers, u.userId, u.questionJson,
            u.analysisJson, u.time, GeneralSettings::Done([done](bool ok, const QVariant &v) { judge(done, ok, v); }));
    }
};

} // namespace

ContestReportSink *ContestReportSink::service()
{
    // One function-local sink lives for the whole program, so reporters can keep its raw pointer
    // without owning it.
    static ServiceSink sink;
    return &sink;
}

ContestReporter::ContestReporter(ContestReportSink *sink) : m_sink(sink) {}

void ContestReporter::send(Kind kind, const ContestReport::Update &values, Done done)
{
    // The ids are copied out of the update, so a placeholder item, whose values stay empty, still
    // carries its contest and user.
    m_queue.push_back(Item{kind, values, values.contestId, values.userId, std::move(done)});
    pump();
}

void ContestReporter::sendPlaceholder(const QString &contestId, const QString &userId, Done done)
{
    m_queue.push_back(Item{Kind::Placeholder, {}, contestId, userId, std::move(done)});
    pump();
}

void ContestReporter::pump()
{
    // m_running keeps at most one request in flight. A skipped Exit never sets it, so the loop
    // moves straight on to the next queued item.
    while (!m_running && !m_queue.empty()) {
        // The item is copied before pop_front destroys the queue's element.
        Item item = m_queue.front();
        m_queue.pop_front();
        if (item.kind == Kind::Exit && m_finalSaved) {
            // The final report is the student's copy already; no duplicate.
            if (item.done)
                item.done(true, QString());
            continue;
        }
        m_running = true;
        // Only items handed to the sink are counted; a skipped Exit is not.
        ++m_sent;
        // The reply keeps the reporter, so that what is queued behind it still goes
        // out after the game has gone.
        std::shared_ptr<ContestReporter> self = shared_from_this();
        // shared_from_this requires that the reporter is already owned by a shared_ptr; otherwise
        // it throws std::bad_weak_ptr.
        auto reply = [self, item](bool ok, const QString &message) { self->finished(item, ok, message); };
        if (item.kind == Kind::Placeholder)
            m_sink->savePlaceholder(item.contestId, item.userId, reply);
        else
            m_sink->update(item.values, reply);
    }
}

void ContestReporter::finished(const Item &item, bool ok, const QString &message)
{
    // The flag is cleared before done runs. A send made from inside done can therefore dispatch
    // the next item at once, and the pump below then finds the reporter busy or the queue empty.
    m_running = false;
    // A failed Final leaves m_finalSaved false, so a later Exit is still sent.
    if (ok && item.kind == Kind::Final)
        m_finalSaved = true;
    if (item.done)
        item.done(ok, message);
    pump();
}
