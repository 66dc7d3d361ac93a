#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

class QQmlEngine;
class QQuickWindow;
class TourDriver;

// `quillmere_screens --memory`: resident memory of the app's screens on the phone
// layout, with the tour's demo student and local service: at the hub, the highest
// during a whole contest game, and after each of `millionaireGames` Millionaire games
// played one after the other (each ended by a wrong answer and left). Every figure is
// taken after the garbage collector has run and freed memory went back to the system,
// so what stays is what the screens keep. Answers (stage, kB) pairs, and the number of
// answers given in the contest game; an empty list when a screen would not show.
namespace MemoryRun {
qint64 residentKb();
QList<QPair<QString, qint64>> run(QQmlEngine &engine, QQuickWindow *window, TourDriver &driver,
                                  const QVariantList &entries, int millionaireGames, QString *error);
} // namespace MemoryRun
