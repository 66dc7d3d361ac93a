/*
 * Measures the app's resident memory by driving the tour's root QML object and a TourDriver
 * through a fixed run: the hub, one contest game played to its end, then Millionaire games one
 * after another. Each screen is opened through the root's show and prepare methods, with the
 * driver settling after each, and closed through reset and cleared service scripts, so one
 * screen's objects can be freed before the next is measured. Settled figures come from settledKb;
 * the contest peak is sampled raw after each step so it catches the highest moment. The figures
 * rely on Linux's /proc and glibc's malloc_trim.
 */
#include "MemoryRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <malloc.h>

#include "Platform.h"
#include "TourDriver.h"

namespace {

// Passes the one QVariant argument only when `a` is valid. A JS object returned from QML arrives
// as a QJSValue and is unwrapped to a plain QVariant so toMap() works; a failed call leaves the
// result invalid, so "ok" then reads false.
QVariant callRoot(QObject *root, const char *method, const QVariant &a = {})
{
    QVariant result;
    if (a.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, result));
    if (result.canConvert<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    return result;
}

// Linear search on each entry's "name" key; -1, which show turns into an error, when none matches.
int indexOf(const QVariantList &entries, const QString &name)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toMap().value(QStringLiteral("name")).toString() == name)
            return i;
    }
    return -1;
}

// The screen's game object (item.game).
QObject *gameOf(QQuickWindow *window)
{
    // Null when there is no rootStack, no current item or no game property, in which case the
    // contest loop is skipped and the answer count stays 0.
    QObject *stack = window->findChild<QObject *>(QStringLiteral("rootStack"));
    auto *item = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
    return item ? item->property("game").value<QObject *>() : nullptr;
}

} // namespace

qint64 MemoryRun::residentKb()
{
    // The line reads like "VmRSS:   123456 kB": after the six-character key is cut and trimmed,
    // the first space-separated field is the size in kB. Answers -1 when the file cannot be read
    // or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QList<QPair<QString, qint64>> MemoryRun::run(QQmlEngine &engine, QQuickWindow *window, TourDriver &driver,
                                             const QVariantList &entries, int millionaireGames, QString *error)
{
    QList<QPair<QString, qint64>> figures;
    // The order matters: collecting garbage first schedules QML objects for deletion, the
    // DeferredDelete flush actually deletes them, and malloc_trim(0) then hands freed heap back so
    // the resident size drops.
    auto settledKb = [&] {
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        malloc_trim(0);
        return residentKb();
    };
    // Shows an entry of the tour and runs its ready step, as the tour does.
    auto show = [&](const QString &name) {
        const int i = indexOf(entries, name);
        if (i < 0) {
            *error = name + QStringLiteral(": no such screen");
            return false;
        }
        // The entry's "settle" value (0 when absent) bounds both settles of this screen.
        const int settle = entries.at(i).toMap().value(QStringLiteral("settle")).toInt();
        if (!callRoot(window, "show", i).toMap().value(QStringLiteral("ok")).toBool()) {
            *error = name + QStringLiteral(" did not show");
            return false;
        }
        driver.settle(settle);
        // The ready step may fail after a successful show; its "error" text is carried into the
        // error message.
        const QVariantMap ready = callRoot(window, "prepare", i).toMap();
        if (!ready.value(QStringLiteral("ok")).toBool()) {
            *error = name + QStringLiteral(": ") + ready.value(QStringLiteral("error")).toString();
            return false;
        }
        driver.settle(settle);
        return true;
    };
    auto leave = [&] {
        callRoot(window, "reset");
        driver.clearScripts();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    // A fixed phone layout and window size keep figures comparable between runs; signing in gives
    // the screens a student to load.
    Platform::instance()->setWindowsLayout(false);
    driver.setLayout(QStringLiteral("phone"));
    window->resize(412, 892);
    driver.signIn();

    if (!show(QStringLiteral("home")))
        return {};
    figures.append({QStringLiteral("hub"), settledKb()});
    leave();

    // A whole contest game: every question answered right, subject after subject.
    if (!show(QStringLiteral("contest-game")))
        return {};
    // Taken right after showing, without settledKb, since the peak should include memory not yet
    // collected.
    qint64 peak = residentKb();
    int answers = 0;
    if (QObject *game = gameOf(window)) {
        // At most 40 steps of up to 400 ms settle each, so a game that never ends cannot hold the
        // run for long.
        for (int step = 0; step < 40; ++step) {
            if (game->property("nextSubjectShown").toBool()) {
                QMetaObject::invokeMethod(game, "nextSubject");
            } else if (game->property("accepting").toBool()) {
                // Tries the four places in order and answers the first the game calls right; if
                // none is right, this step only settles.
                for (int p = 0; p < 4; ++p) {
                    bool right = false;
                    QMetaObject::invokeMethod(game, "placeIsRight", Q_RETURN_ARG(bool, right), Q_ARG(int, p));
                    if (right) {
                        QMetaObject::invokeMethod(game, "answer", Q_ARG(int, p));
                        break;
                    }
                }
            }
            driver.settle(400);
            peak = qMax(peak, residentKb());
            if (!game->property("accepting").toBool() && !game->property("nextSubjectShown").toBool()
                && game->property("phase").toInt() >= 6) // ended, or leaving
                break;
        }
        answers = game->property("answerCount").toInt();
    }
    figures.append({QStringLiteral("contest_peak"), peak});
    figures.append({QStringLiteral("contest_answers"), answers});
    leave();

    // Only the first and last games are recorded, so their difference shows what repeated games
    // keep: with 5 games the figures are millionaire_1 and millionaire_5; with 1 game just one
    // figure, with 0 none.
    for (int g = 1; g <= millionaireGames; ++g) {
        if (!show(QStringLiteral("millionaire-wrong")))
            return {};
        leave();
        driver.settle(300);
        if (g == 1 || g == millionaireGames)
            figures.append({QStringLiteral("millionaire_%1").arg(g), settledKb()});
    }
    return figures;
}
