/*
 * Lets the tour's QML drive the app: it switches the layout, waits, finds and clicks items,
 * scripts the TestService's faults, delays and replies, picks questions from the bundled bank and
 * writes a signed-in student into the score box. settle is the central wait: it polls motion()
 * every 10 ms and restarts a quiet timer on each swapped frame, each service request and each poll
 * that finds something still loading, so a picture is taken only once the screen stops changing.
 * wait, settle and waitFor all block in nested event loops, so QML, animations and timers keep
 * running meanwhile.
 */
#include "TourDriver.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>

#include "PracticeBank.h"
#include "TestService.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "model/SubjectCatalogue.h"

TourDriver::TourDriver(TestService *service, QQuickWindow *window, QObject *parent)
    : QObject(parent), m_service(service), m_window(window)
{
}

// Emits only on a real change, so bindings on the layout do not re-evaluate when the same layout
// is set again.
void TourDriver::setLayout(const QString &layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    Q_EMIT layoutChanged();
}

// A nested loop, not a sleep, so events, frames and timers go on during the wait; a negative ms is
// clamped to 0, which still lets one round of pending events run.
void TourDriver::wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

// The item an object (an animation, a timer) belongs to.
QQuickItem *owningItem(QObject *o)
{
    // Follows QObject parents, not visual parents, since animations and timers are not items; null
    // when no item holds the object.
    for (; o; o = o->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(o))
            return item;
    }
    return nullptr;
}

} // namespace

// The content item's parent is the window's root item when it has one, so items kept beside the
// content item, such as popups' overlay, are searched too.
QQuickItem *TourDriver::rootItem() const
{
    if (!m_window)
        return nullptr;
    QQuickItem *content = m_window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

// Breadth-first over visual children, QObject children and the contentItem, popupItem and
// background properties; `seen` keeps an object reached by two paths from being counted twice. An
// invisible item is skipped with everything under it, and the walk stops early once both flags are
// set since nothing can change the answer.
TourDriver::Motion TourDriver::motion() const
{
    Motion motion;
    QList<QObject *> queue{rootItem()};
    QSet<QObject *> seen;
    while (!queue.isEmpty() && !(motion.loading && motion.endless)) {
        QObject *o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        auto *item = qobject_cast<QQuickItem *>(o);
        if (item && !item->isVisible())
            continue;
        if (item) {
            // Image, AnimatedImage, BorderImage and Loader say Loading (2) in `status`.
            if ((o->inherits("QQuickImageBase") || o->inherits("QQuickLoader")) && o->property("status").toInt() == 2)
                motion.loading = true;
            else if (o->inherits("QQuickStackView") && o->property("busy").toBool())
                motion.loading = true;
            else if (o->inherits("QQuickBusyIndicator") && o->property("running").toBool())
                motion.endless = true;
            for (QQuickItem *c : item->childItems())
                queue.append(c);
        } else if (o->inherits("QQuickPopup")) {
            // Visible but not yet (or no longer) open: its enter or exit transition runs.
            if (o->property("visible").toBool() != o->property("opened").toBool())
                motion.loading = true;
            // A hidden popup draws nothing, so its content is not walked; a visible one goes on to
            // its children and properties.
            if (!o->property("visible").toBool())
                continue;
        } else if (o->inherits("PanelPhysics")) {
            // A sliding panel's spring runs on a timer of its own, not as an animation.
            if (o->property("animating").toBool())
                motion.loading = true;
        } else if (o->inherits("QQuickAbstractAnimation")) {
            // A running animation of something shown: one that ends holds the picture
            // (a dialog fading in); one without end (a pulse, a spinner) runs on, and
            // the frames it draws tell nothing. Grouped animations run with their group.
            QQuickItem *owner = owningItem(o);
            // An animation whose item is hidden is ignored, so a looping pulse on a page out of
            // view does not make the screen endless. loops below 0 is an infinite animation.
            if (o->property("running").toBool() && owner && owner->isVisible()) {
                if (o->property("loops").toInt() < 0)
                    motion.endless = true;
                else
                    motion.loading = true;
            }
            // An animation's own children are not queued.
            continue;
        }
        for (QObject *c : o->children())
            queue.append(c);
        // Pages and popups hold their content in properties.
        for (const char *name : {"contentItem", "popupItem", "background"}) {
            if (auto *c = o->property(name).value<QObject *>())
                queue.append(c);
        }
    }
    return motion;
}

// True once quietMs pass with no swapped frame, no service request and nothing loading; false if
// maxMs run out first. While an endless animation runs its frames no longer restart the quiet
// timer, since it would swap frames for ever; loading and requests still do. Example with quietMs
// 300 and maxMs 2000: a dialog fading in for 250 ms keeps restarting the timer, so the call
// returns about 300 ms after its last frame.
bool TourDriver::settle(int maxMs, int quietMs)
{
    if (!m_window)
        return false;
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    bool framesCount = true;
    // The lambdas hold references to these locals, so both connections are removed before
    // returning.
    const QMetaObject::Connection frames = connect(m_window, &QQuickWindow::frameSwapped, this, [&] {
        if (framesCount)
            quiet.restart();
    });
    const QMetaObject::Connection requests =
        connect(m_service, &TestService::requestReceived, this, [&quiet] { quiet.restart(); });
    bool settled = false;
    for (;;) {
        wait(10);
        const Motion now = motion();
        // Takes effect for frames from the next wait on; the first wait counts every frame.
        framesCount = !now.endless;
        if (now.loading)
            quiet.restart();
        if (quiet.elapsed() >= quietMs) {
            settled = true;
            break;
        }
        if (total.elapsed() >= maxMs)
            break;
    }
    disconnect(frames);
    disconnect(requests);
    return settled;
}

// The condition is called at once and then about every 10 ms; it is checked once more before the
// timeout is tested, so ms of 0 means exactly one call. A value that is not a function answers
// false without waiting.
bool TourDriver::waitFor(const QJSValue &condition, int ms)
{
    if (!condition.isCallable())
        return false;
    QJSValue test = condition;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (test.call().toBool())
            return true;
        if (waited.elapsed() >= ms)
            return false;
        wait(10);
    }
}

// Breadth-first, so the match nearest the root wins when several objects share a name; besides
// children it follows content properties, including a Loader's "item". A null root means the whole
// window; null when nothing matches.
QObject *TourDriver::find(QObject *root, const QString &objectName) const
{
    if (!root && m_window)
        root = m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem();
    QList<QObject *> queue{root};
    QSet<QObject *> seen;
    while (!queue.isEmpty()) {
        QObject *o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        if (o->objectName() == objectName)
            return o;
        for (QObject *c : o->children())
            queue.append(c);
        if (auto *item = qobject_cast<QQuickItem *>(o)) {
            for (QQuickItem *c : item->childItems())
                queue.append(c);
        }
        // Pages, popups and loaders hold their content in properties.
        for (const char *name : {"contentItem", "item", "popupItem", "background"}) {
            const QVariant v = o->property(name);
            if (auto *c = v.value<QObject *>())
                queue.append(c);
        }
    }
    return nullptr;
}

// A real press and release at the item's centre, rounded to whole pixels, so handlers get it as
// from a user; whatever is topmost at that point receives it. False for a non-item or an item in
// no window.
bool TourDriver::click(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !item->window())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool TourDriver::setFault(const QString &operation, const QString &fault, int httpStatus)
{
    // Fault names as QML passes them; an unknown name changes nothing and answers false.
    static const QHash<QString, TestService::Fault> faults{
        {QStringLiteral("None"), TestService::Fault::None},
        {QStringLiteral("HttpStatus"), TestService::Fault::HttpStatus},
        {QStringLiteral("StatusNotOk"), TestService::Fault::StatusNotOk},
        {QStringLiteral("NotJson"), TestService::Fault::NotJson},
        {QStringLiteral("WrongKind"), TestService::Fault::WrongKind},
        {QStringLiteral("EmptyList"), TestService::Fault::EmptyList},
        {QStringLiteral("NoReply"), TestService::Fault::NoReply}};
    if (!faults.contains(fault))
        return false;
    m_service->setFault(operation, faults.value(fault), httpStatus);
    return true;
}

void TourDriver::setDelay(const QString &operation, int ms) { m_service->setDelay(operation, ms); }

void TourDriver::setReply(const QString &operation, int httpStatus, const QString &body)
{
    m_service->setReply(operation, httpStatus, body.toUtf8());
}

void TourDriver::clearScripts() { m_service->clearScripts(); }

namespace {

// The longest word of a question's options (the words a narrow answer has to hold).
int longestOptionWord(const QVariantMap &question)
{
    // Word length is counted in characters, not in drawn width.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    int longest = 0;
    for (const QVariant &option : question.value(QStringLiteral("options")).toList()) {
        for (const QString &word : option.toString().split(space, Qt::SkipEmptyParts))
            longest = qMax(longest, int(word.size()));
    }
    return longest;
}

} // namespace

// A failed read of the bank gives an empty list. Example with 50 questions, longest 3 and `by`
// "question": the three with the longest question texts come back; with `by` "option" the three
// whose options hold the longest word.
QVariantList TourDriver::questions(int subjectId, const QVariant &levelId, int longest, const QString &by) const
{
    const auto read = PracticeBank::readQuestions(PracticeBank::readAsset(QStringLiteral("question.json")),
                                                  subjectId, levelId);
    QVariantList list = read ? *read : QVariantList();
    // No limit, or no more questions than the limit: the list comes back whole in the bank's
    // order.
    if (longest <= 0 || list.size() <= longest)
        return list;
    // The longest texts first (a tie keeps the bank's order), so that whichever of
    // them a game draws first is a long one: the longest question, or the options
    // with the longest word.
    const bool byOption = by == QLatin1String("option");
    const auto size = [byOption](const QVariant &q) {
        const QVariantMap m = q.toMap();
        return byOption ? longestOptionWord(m) : int(m.value(QStringLiteral("question")).toString().size());
    };
    std::stable_sort(list.begin(), list.end(),
                     [&size](const QVariant &a, const QVariant &b) { return size(a) > size(b); });
    return list.mid(0, longest);
}

void TourDriver::signIn()
{
    // Without an open score box nothing is written, the subject rows included.
    Box *box = Box::score();
    if (!box)
        return;
    // The keys the sign-in writes from the demo student's record.
    box->put(QStringLiteral("user_id"), 101);
    box->put(QStringLiteral("level_id"), 10);
    box->put(QStringLiteral("username"), QStringLiteral("DEMO"));
    box->put(QStringLiteral("email"), QStringLiteral("demo@quillmere.test"));
    box->put(QStringLiteral("mobile_number"), QStringLiteral("08000000001"));
    box->put(QStringLiteral("fullname"), QStringLiteral("Ada Walker"));
    box->put(QStringLiteral("deviceToken"), QStringLiteral("tour-device-token"));
    // The rows stay in the database when the student signs out: written once a run.
    if (m_subjectsWritten)
        return;
    // Built from "id: NAME" entries for the same student id written into the box above.
    const QVariantList rows = SubjectCatalogue::entriesToRows(
        {QStringLiteral("3: MATHEMATICS"), QStringLiteral("4: ENGLISH LANGUAGE"), QStringLiteral("10: PHYSICS"),
         QStringLiteral("13: CHEMISTRY"), QStringLiteral("25: BIOLOGY")},
        101);
    QEventLoop written;
    bool done = false;
    DatabaseHelper::instance()->replaceSubjects(101, rows, [this, &done, &written](const DbResult &r) {
        if (!r.ok())
            qWarning().noquote() << "tour: the subject rows were not written:" << r.error;
        else
            m_subjectsWritten = true;
        done = true;
        written.quit();
    });
    // The write may finish inside replaceSubjects, and then no loop is needed; otherwise this
    // waits at most 5 s. A failed write leaves m_subjectsWritten false, so the next signIn tries
    // it again.
    if (!done) {
        QTimer::singleShot(5000, &written, &QEventLoop::quit);
        written.exec();
    }
}

void TourDriver::signOut()
{
    Box *box = Box::score();
    if (!box)
        return;
    // Removes the six profile keys but keeps deviceToken and the subject rows, which the next
    // signIn reuses or rewrites.
    for (const char *key : {"user_id", "level_id", "username", "email", "mobile_number", "fullname"})
        box->remove(QString::fromLatin1(key));
}
