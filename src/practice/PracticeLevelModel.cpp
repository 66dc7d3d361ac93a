/*
 * Drives the subject grid of a practice game. start() picks the database store when none was set,
 * watches the box's "level_id" and queues the subject load for a later event-loop turn. subjects()
 * filters the loaded list by the current level each time it is read. A tap marks the tile as
 * loading and reads its questions on the next turn. It then asks the store to prepare the
 * subject's score row and opens the game screen only from that call's answer; every state change
 * is reported through the single changed() signal.
 */
#include "PracticeLevelModel.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include "Platform.h"
#include "PracticeBank.h"
#include "PracticeStore.h"
#include "box/Box.h"
#include "util/Navigator.h"
#include "PracticeLog.h"

PracticeLevelModel::PracticeLevelModel(QObject *parent) : QObject(parent) {}

void PracticeLevelModel::setSources(PracticeStore *store, Box *box)
{
    m_store = store;
    m_box = box;
}

void PracticeLevelModel::setAssetTexts(const QByteArray &subjectJson, const QByteArray &questionJson)
{
    m_subjectJson = subjectJson;
    m_questionJson = questionJson;
    m_haveTexts = true;
}

void PracticeLevelModel::setGameType(int t)
{
    if (m_type == t)
        return;
    m_type = t;
    Q_EMIT changed();
}

// The box handed to setSources wins, else Box::score(); callers still check for null and fall back
// to an invalid QVariant.
Box *PracticeLevelModel::box() const
{
    return m_box ? m_box : Box::score();
}

QVariant PracticeLevelModel::levelId() const
{
    Box *b = box();
    return b ? b->get(QStringLiteral("level_id")) : QVariant();
}

// Recomputed from m_all and the current level on every read, so a level change only needs
// changed() to refresh the grid.
QVariantList PracticeLevelModel::subjects() const
{
    return PracticeBank::subjectsForClass(m_all, levelId());
}

void PracticeLevelModel::start()
{
    if (!m_store)
        m_store = PracticeStore::database();
    // One watch of the class, however often start() runs (a lambda cannot be a unique
    // connection: the last one is dropped first).
    QObject::disconnect(m_levelWatch);
    // After the disconnect above, no watch remains when there is no box.
    if (Box *b = box())
        m_levelWatch = connect(b, &Box::changed, this, [this](const QString &key) {
            if (key == QLatin1String("level_id"))
                Q_EMIT changed();
        });
    qCDebug(lcPractice).noquote() << "this is my level " << levelId().toString();
    QPointer<PracticeLevelModel> self(this);
    // The load runs after start() has returned; the QPointer skips it when the model was deleted
    // in between.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->loadSubjects();
    });
}

void PracticeLevelModel::loadSubjects()
{
    // Texts from setAssetTexts replace the bundled asset even when they are empty, since only
    // m_haveTexts is checked.
    const QByteArray text = m_haveTexts ? m_subjectJson
                                        : PracticeBank::readAsset(QStringLiteral("subject.json"));
    const auto all = PracticeBank::readSubjects(text);
    // On a parse failure m_all keeps its previous list and no changed() is emitted.
    if (!all) {
        qWarning() << "practice: the subject list could not be read";
        return;
    }
    m_all = *all;
    Q_EMIT changed();
}

void PracticeLevelModel::hover(int index)
{
    // Any index is stored as given, with no range check against the subjects.
    if (m_highlighted == index)
        return;
    m_highlighted = index;
    if (!Platform::instance()->isWindows())
        qCDebug(lcPractice).noquote() << "this is index value " << index;
    Q_EMIT changed();
}

QVariantList PracticeLevelModel::readQuestions(int subjectId) const
{
    const QByteArray text = m_haveTexts ? m_questionJson
                                        : PracticeBank::readAsset(QStringLiteral("question.json"));
    // The bank is read afresh on each call and filtered by the subject id and the level of this
    // moment.
    const auto questions = PracticeBank::readQuestions(text, subjectId, levelId());
    if (!questions) {
        qWarning() << "practice: the question bank could not be read";
        return {};
    }
    return *questions;
}

void PracticeLevelModel::tap(int index)
{
    // m_loading is -1 while idle and the tapped index while a read is pending.
    if (m_loading >= 0)
        return;
    const QVariantList list = subjects();
    if (index < 0 || index >= list.size())
        return;
    // The subject is copied now, so the deferred read uses the tapped subject even if a level
    // change reorders the list first.
    const QVariantMap subject = list.at(index).toMap();
    m_loading = index;
    Q_EMIT changed();
    QPointer<PracticeLevelModel> self(this);
    QTimer::singleShot(0, this, [self, subject] {
        if (!self)
            return;
        const auto id = PracticeBank::asInt(subject.value(QStringLiteral("id")));
        // A subject whose "id" does not read as an integer counts as having no questions.
        const QVariantList questions = id ? self->readQuestions(*id) : QVariantList();
        // The loading mark is cleared before the empty check, so the tile is freed in both
        // outcomes.
        self->m_loading = -1;
        Q_EMIT self->changed();
        if (questions.isEmpty()) {
            // Only Windows reports an empty subject; elsewhere the tap just ends.
            if (Platform::instance()->isWindows())
                Q_EMIT self->noQuestions();
            return;
        }
        const QVariant user = self->box() ? self->box()->get(QStringLiteral("user_id")) : QVariant();
        // The game opens only from the store's done callback, after the score row is in place; the
        // QPointer drops it if the model is gone.
        self->m_store->startSubject(*id, subject.value(QStringLiteral("name")).toString(), user,
                                    [self, subject, questions] {
                                        if (self)
                                            self->openGame(subject, questions);
                                    });
    });
}

void PracticeLevelModel::openGame(const QVariantMap &subject, const QVariantList &questions)
{
    const bool windows = Platform::instance()->isWindows();
    // A missing or non-integer id becomes "0".
    const QString id = QString::number(PracticeBank::asInt(subject.value(QStringLiteral("id"))).value_or(0));
    const QString name = subject.value(QStringLiteral("name")).toString();
    const QVariant user = box() ? box()->get(QStringLiteral("user_id")) : QVariant();
    QVariantMap props{{QStringLiteral("questions"), questions}, {QStringLiteral("subjectId"), id}};
    QString screen;
    // Millionaire (type 1) gets the subject name and user id; Fame gets the subject name only on
    // Windows.
    if (millionaire()) {
        screen = windows ? QStringLiteral("WindowsPracticeQuiz") : QStringLiteral("PratiseQuestions");
        props.insert(QStringLiteral("subjectName"), name);
        props.insert(QStringLiteral("userId"), user);
    } else {
        screen = windows ? QStringLiteral("WindowsFameScreen") : QStringLiteral("FameScreen");
        if (windows)
            props.insert(QStringLiteral("subjectName"), name);
    }
    // Listeners hear of the screen before the navigator changes the route.
    Q_EMIT gameOpened(screen, props);
    // Phones: the game is the only route; Windows: it goes above the subject grid.
    if (windows)
        Navigator::instance()->push(screen, props);
    else
        Navigator::instance()->replaceAll(screen, props);
}
