#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantList>

class QQuickItem;
class QQuickWindow;

// What a screen draws, looked at as a reader would: after a screen has settled the
// tour walks the window's visible texts and reports each
//   "broken word"   a wrapped text in which a word is wider than the text (so it breaks
//                   inside the word), or a text that wraps anywhere across lines;
//   "cut text"      an elided text that is truncated, lines left out by
//                   maximumLineCount, or lines cut by the text's own clip;
//   "outside"       a text whose drawn rectangle leaves the nearest ancestor that clips,
//                   or the window;
//   "overlap"       two texts drawn over each other on the same layer (the page, or one
//                   popup, game dialog route or sliding panel's sheet: a dialog
//                   over a page is a layer of its own);
//   "hyphen break"  a line that ends at a hyphen inside a word ("mothers-in-" over "laws");
//   "lone label"    a line of a text of several lines that holds only a label ("A:",
//                   "2.", "b)"), its words on the lines after it.
// A text scrolled out of a list or a scroll view is not drawn and not looked at; one
// at its edge is inside as far as the list can scroll to it.
namespace LayoutCheck {

struct Finding
{
    QString kind;      // "broken word", "cut text", "outside", "overlap", "hyphen break", "lone label"
    QString item;      // objectName, or the type and the QML file and line that made it
    QString name;      // the objectName alone (empty when it has none)
    QString location;  // "File.qml:line", empty when unknown, and " in File.qml:line"
                       // where another file made the widget that holds it
    QString outerName; // that widget's objectName
    QString text;      // the text, shortened
    QString detail;    // what is wrong, in a few words
    QString otherName; // overlap: the other text's objectName and location
    QString otherLocation;
    QString otherItem;
};

QList<Finding> run(QQuickWindow *window);

// The lines of a plain text as the text lays them out (its text, font, width and wrap
// mode through a text layout of its own), each with the white space it ends with.
// Empty where that cannot be told: a rich, fitted, elided or cut text, or lines found
// that are not as many as the text's own.
QStringList laidOutLines(const QQuickItem *text);

// An excuse of a tour entry ({ kind, item, reason }): item is an objectName (of the
// text, or of the widget that holds it) or a "File.qml:line"; for an overlap either
// text may be named. Answers the reason of the
// first excuse that matches, empty when none does.
QString excuseFor(const Finding &finding, const QVariantList &excuses);

// One line: kind: item "text" (detail).
QString describe(const Finding &finding);

} // namespace LayoutCheck
