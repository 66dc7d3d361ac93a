#include "TourDriver.h"

#include <QEventLoop>
#include <QQuickWindow>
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

void TourDriver::setLayout(const QString &layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    Q_EMIT layoutChanged();
}

void TourDriver::wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

bool TourDriver::waitFor(const QJSValue &condition, int ms)
{
    if (!condition.isCallable())
        return false;
    QJSValue test = condition;
    for (int waited = 0;; waited += 20) {
        if (test.call().toBool())
            return true;
        if (waited >= ms)
            return false;
        wait(20);
    }
}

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

QVariantList TourDriver::questions(int subjectId, const QVariant &levelId, bool longFirst) const
{
    const auto read = PracticeBank::readQuestions(PracticeBank::readAsset(QStringLiteral("question.json")),
                                                  subjectId, levelId);
    QVariantList list = read ? *read : QVariantList();
    if (!longFirst || list.isEmpty())
        return list;
    QVariantMap q = list.first().toMap();
    q.insert(QStringLiteral("id"), 900001);
    q.insert(QStringLiteral("question"),
             QStringLiteral("A trader bought 120 oranges at 25 naira each and sold every one of them at 32 naira "
                            "each. After paying 240 naira for transport to the market and 120 naira for the stall "
                            "for the day, what was the trader's profit on the oranges at the close of the day?"));
    q.insert(QStringLiteral("options"), QVariantList{QString(), QStringLiteral("840 naira"), QStringLiteral("480 naira"),
                                                     QStringLiteral("600 naira"), QStringLiteral("360 naira")});
    q.insert(QStringLiteral("right_ans"), QStringLiteral("2"));
    q.insert(QStringLiteral("note"),
             QStringLiteral("The oranges cost 120 x 25 = 3,000 naira and sold for 120 x 32 = 3,840 naira, a gain of "
                            "840 naira. Transport and the stall cost 360 naira, so the profit is 480 naira."));
    list.prepend(q);
    return list;
}

void TourDriver::signIn()
{
    Box *box = Box::score();
    if (!box)
        return;
    // The keys the sign-in writes from the demo student's record.
    box->put(QStringLiteral("user_id"), 101);
    box->put(QStringLiteral("level_id"), 10);
    box->put(QStringLiteral("username"), QStringLiteral("DEMO"));
    box->put(QStringLiteral("email"), QStringLiteral("demo@quillmere.test"));
    box->put(QStringLiteral("mobile_number"), QStringLiteral("08000000001"));
    box->put(QStringLiteral("fullname"), QStringLiteral("Ada Obi"));
    box->put(QStringLiteral("deviceToken"), QStringLiteral("tour-device-token"));
    const QVariantList rows = SubjectCatalogue::entriesToRows(
        {QStringLiteral("3: MATHEMATICS"), QStringLiteral("4: ENGLISH LANGUAGE"), QStringLiteral("10: PHYSICS"),
         QStringLiteral("13: CHEMISTRY"), QStringLiteral("25: BIOLOGY")},
        101);
    bool done = false;
    DatabaseHelper::instance()->replaceSubjects(101, rows, [&done](const DbResult &r) {
        if (!r.ok())
            qWarning().noquote() << "tour: the subject rows were not written:" << r.error;
        done = true;
    });
    for (int i = 0; !done && i < 250; ++i)
        const_cast<TourDriver *>(this)->wait(20);
}

void TourDriver::signOut()
{
    Box *box = Box::score();
    if (!box)
        return;
    for (const char *key : {"user_id", "level_id", "username", "email", "mobile_number", "fullname"})
        box->remove(QString::fromLatin1(key));
}
