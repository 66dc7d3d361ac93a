#include "LayoutCheck.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cmath>

namespace LayoutCheck {

namespace {

// Text.WrapMode, Text.TextFormat and Text.FontSizeMode values.
constexpr int NoWrap = 0;
constexpr int WrapAnywhere = 3;
constexpr int PlainText = 0;
constexpr int AutoText = 2;
constexpr int FixedSize = 0;
constexpr int ProportionalHeight = 0;
constexpr int NativeRendering = 1;

// A drawn rectangle may stand this far past its frame (fractional positions, glyphs'
// side bearings) before it counts.
constexpr qreal Slack = 1.0;
// Two texts count as drawn over each other when they share more than this much of
// both sides (lines of neighbouring texts may touch).
constexpr qreal OverlapSlack = 3.0;

struct Seen
{
    QQuickItem *item = nullptr;
    QRectF drawn;           // in the window, what the clips leave of it
    const QObject *layer;   // the popup it belongs to, or null for the page
};

bool contains(const QRectF &frame, const QRectF &r)
{
    return r.left() >= frame.left() - Slack && r.top() >= frame.top() - Slack && r.right() <= frame.right() + Slack
           && r.bottom() <= frame.bottom() + Slack;
}

QString plainText(const QObject *text)
{
    const QString raw = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    QString plain = raw;
    if (format != PlainText && (format != AutoText || Qt::mightBeRichText(raw)))
        plain = QTextDocumentFragment::fromHtml(raw).toPlainText();
    plain.remove(QChar::ObjectReplacementCharacter);
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return plain;
}

QString shortened(const QString &s)
{
    QString one = s.simplified();
    return one.size() > 70 ? one.left(67) + QStringLiteral("...") : one;
}

QString typeName(const QObject *o)
{
    QString name = QString::fromLatin1(o->metaObject()->className());
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    name.remove(suffix);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

// Where QML made an object ("File.qml:line"): the location qmlInfo puts before its
// message, taken from the engine's warnings signal with the output off. An item that
// QML did not make itself (a control's inner label) answers its nearest maker's.
QString qmlLocation(QQuickItem *item)
{
    for (QQuickItem *o = item; o; o = o->parentItem()) {
        QQmlEngine *engine = qmlEngine(o);
        if (!engine)
            continue;
        QString location;
        const bool output = engine->outputWarningsToStandardError();
        engine->setOutputWarningsToStandardError(false);
        const auto taken = QObject::connect(engine, &QQmlEngine::warnings, engine, [&](const QList<QQmlError> &errors) {
            if (!errors.isEmpty() && errors.first().url().isValid() && errors.first().line() > 0)
                location = QFileInfo(errors.first().url().path()).fileName() + u':'
                           + QString::number(errors.first().line());
        });
        qmlInfo(o) << "where";
        QObject::disconnect(taken);
        engine->setOutputWarningsToStandardError(output);
        if (!location.isEmpty())
            return o == item ? location : location + QStringLiteral(" (inside ") + typeName(o) + u')';
    }
    return {};
}

// The location of an item, and where a file other than its own used it (a widget's
// inner text answers the widget's file and the screen's line that made the widget,
// and `outerName` that widget's objectName). The tour's own window is no place.
QString qmlPlace(QQuickItem *item, QString *outerName)
{
    const QString own = qmlLocation(item);
    const QString file = own.section(u':', 0, 0);
    if (own.isEmpty())
        return own;
    for (QQuickItem *a = item->parentItem(); a; a = a->parentItem()) {
        const QString there = qmlLocation(a);
        if (there.isEmpty() || there.contains(u'(') || there.section(u':', 0, 0) == file)
            continue;
        if (there.startsWith(QLatin1String("Tour.qml:")))
            break;
        *outerName = a->objectName();
        return own + QStringLiteral(" in ") + there;
    }
    return own;
}

Finding finding(const QString &kind, QQuickItem *text, const QString &detail)
{
    Finding f;
    f.kind = kind;
    f.name = text->objectName();
    f.location = qmlPlace(text, &f.outerName);
    f.item = !f.name.isEmpty() ? f.name
                               : typeName(text) + (f.location.isEmpty() ? QString() : u' ' + f.location);
    f.text = shortened(plainText(text));
    f.detail = detail;
    return f;
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal o = 1;
    for (; item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

const QObject *layerOf(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        // A popup, one of the game dialogs' routes laid over the whole window, or the
        // sheet of a sliding panel drawn over its page.
        if (item->inherits("QQuickPopupItem") || item->objectName() == QLatin1String("dialogRoute")
            || item->objectName() == QLatin1String("panelSheet"))
            return item;
    }
    return nullptr;
}

// The words (what a line may not break inside) wider than `width` in the text's font;
// `scale` is the share of its font size that a fitted text is drawn at.
QStringList tooWideWords(const QString &text, const QFont &font, qreal width, qreal scale, qreal *widest)
{
    const QFontMetricsF metrics(font);
    QStringList words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int start = 0;
    *widest = 0;
    while (breaks.toNextBoundary() != -1) {
        const int end = breaks.position();
        const QString word = text.mid(start, end - start).trimmed();
        start = end;
        if (word.isEmpty())
            continue;
        const qreal w = metrics.horizontalAdvance(word) * scale;
        if (w > width + 0.5) {
            words << word;
            *widest = qMax(*widest, w);
        }
    }
    return words;
}

// A fitted text (fontSizeMode) is drawn smaller than its font: its line height tells
// how much.
qreal drawnScale(const QQuickItem *text)
{
    if (text->property("fontSizeMode").toInt() == FixedSize)
        return 1;
    const int lines = text->property("lineCount").toInt();
    const qreal content = text->property("contentHeight").toReal();
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    if (lines <= 0 || content <= 0 || metrics.height() <= 0)
        return 1;
    qreal line = content / lines;
    if (text->property("lineHeightMode").toInt() == ProportionalHeight && text->property("lineHeight").toReal() > 0)
        line /= text->property("lineHeight").toReal();
    return qMin<qreal>(1, line / metrics.height());
}

// What a text draws, in its own coordinates: the glyphs' own box for a line of plain
// text at its font's size (a large letter's line box reaches far below its glyph),
// the laid-out lines otherwise.
QRectF inkRect(QQuickItem *text, const QString &plain)
{
    const QRectF lines = text->boundingRect();
    if (text->property("lineCount").toInt() != 1 || text->property("fontSizeMode").toInt() != FixedSize
        || text->property("textFormat").toInt() != PlainText || plain.contains(u'\n')
        || text->property("truncated").toBool() || text->property("style").toInt() != 0)
        return lines;
    const QRectF glyphs = QFontMetricsF(text->property("font").value<QFont>()).tightBoundingRect(plain);
    if (glyphs.isEmpty())
        return lines;
    // tightBoundingRect is relative to the start of the baseline.
    return QRectF(lines.left() + glyphs.left(), text->baselineOffset() + glyphs.top(), glyphs.width(),
                  glyphs.height());
}

bool isHyphen(QChar c) { return c == u'-' || c == QChar(0x2010); }

// A line's text ends at a hyphen that joins two parts of one word: a letter or digit
// before it, and one at the start of the next line.
bool endsInsideHyphenatedWord(const QString &line, const QString &next)
{
    return line.size() >= 2 && isHyphen(line.back()) && line.at(line.size() - 2).isLetterOrNumber() && !next.isEmpty()
           && next.front().isLetterOrNumber();
}

// A label that stands before the words it names: a letter or a number of one or two
// characters and a colon, full stop or closing bracket.
bool isLabel(const QString &line)
{
    static const QRegularExpression label(QStringLiteral("^[\\p{L}\\p{N}]{1,2}[:.)]$"));
    return label.match(line.trimmed()).hasMatch();
}

void checkLines(QQuickItem *text, QList<Finding> &out)
{
    const QStringList lines = laidOutLines(text);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (endsInsideHyphenatedWord(lines.at(i), lines.at(i + 1))) {
            out << finding(QStringLiteral("hyphen break"), text,
                           QStringLiteral("line %1 ends at \"%2\"").arg(i + 1).arg(shortened(lines.at(i)).section(u' ', -1)));
            break;
        }
    }
    if (lines.size() < 2)
        return;
    for (int i = 0; i < lines.size(); ++i) {
        if (isLabel(lines.at(i))) {
            out << finding(QStringLiteral("lone label"), text,
                           QStringLiteral("\"%1\" alone on line %2").arg(lines.at(i).trimmed()).arg(i + 1));
            break;
        }
    }
}

void checkText(QQuickItem *text, const QRectF &window, QList<Finding> &out, QList<Seen> &seen)
{
    const QString plain = plainText(text);
    if (plain.trimmed().isEmpty() || text->property("color").value<QColor>().alpha() == 0
        || effectiveOpacity(text) < 0.02)
        return;

    // Where it is drawn, and what of it the clips and the scrolling let show.
    QRectF drawn = text->mapRectToScene(inkRect(text, plain));
    bool outside = false;
    bool hidden = false;
    QQuickItem *previous = nullptr;
    for (QQuickItem *a = text; a && !hidden; previous = a, a = a->parentItem()) {
        // Content that a list or scroll view can bring in: what stands past its view in
        // the direction it scrolls is there to scroll to, not cut.
        if (a->inherits("QQuickFlickable") && previous && a->property("contentItem").value<QQuickItem *>() == previous) {
            const QRectF view = a->mapRectToScene(QRectF(0, 0, a->width(), a->height()));
            if (a->property("contentHeight").toReal() > a->height() + 0.5) {
                drawn.setTop(qMax(drawn.top(), view.top()));
                drawn.setBottom(qMin(drawn.bottom(), view.bottom()));
            }
            if (a->property("contentWidth").toReal() > a->width() + 0.5) {
                drawn.setLeft(qMax(drawn.left(), view.left()));
                drawn.setRight(qMin(drawn.right(), view.right()));
            }
            if (drawn.width() <= 0 || drawn.height() <= 0)
                hidden = true;
        }
        if (!a->clip() || hidden)
            continue;
        const QRectF frame = a->mapRectToScene(a->clipRect());
        if (!drawn.intersects(frame)) {
            hidden = true; // clipped away whole: not drawn
        } else if (!contains(frame, drawn)) {
            if (!outside) {
                if (a == text)
                    out << finding(QStringLiteral("cut text"), text, QStringLiteral("its lines are cut by its own height"));
                else
                    out << finding(QStringLiteral("outside"), text,
                                   QStringLiteral("past the %1 that clips it").arg(typeName(a)));
            }
            outside = true;
            drawn = drawn.intersected(frame);
        }
    }
    if (hidden)
        return;
    if (!outside && !contains(window, drawn))
        out << finding(QStringLiteral("outside"), text, QStringLiteral("past the window's edge"));

    if (text->property("truncated").toBool()) {
        const int max = text->property("maximumLineCount").toInt();
        const int lines = text->property("lineCount").toInt();
        out << finding(QStringLiteral("cut text"), text,
                       max > 0 && lines >= max ? QStringLiteral("cut after %1 lines").arg(max)
                                               : QStringLiteral("elided"));
    }

    const int wrap = text->property("wrapMode").toInt();
    if (wrap != NoWrap) {
        qreal widest = 0;
        const QStringList words = tooWideWords(plain, text->property("font").value<QFont>(), text->width(),
                                               drawnScale(text), &widest);
        if (!words.isEmpty())
            out << finding(QStringLiteral("broken word"), text,
                           QStringLiteral("\"%1\" is %2 px wide in a text %3 px wide")
                               .arg(shortened(words.first()))
                               .arg(widest, 0, 'f', 1)
                               .arg(text->width(), 0, 'f', 1));
        else if (wrap == WrapAnywhere && text->property("lineCount").toInt() > 1)
            out << finding(QStringLiteral("broken word"), text, QStringLiteral("wraps anywhere across lines"));
    }
    checkLines(text, out);
    seen.append({text, drawn, layerOf(text)});
}

void walk(QQuickItem *item, const QRectF &window, QList<Finding> &out, QList<Seen> &seen)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText"))
        checkText(item, window, out, seen);
    for (QQuickItem *child : item->childItems())
        walk(child, window, out, seen);
}

} // namespace

QList<Finding> run(QQuickWindow *window)
{
    QList<Finding> out;
    if (!window)
        return out;
    QQuickItem *root = window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                            : window->contentItem();
    QList<Seen> seen;
    walk(root, QRectF(0, 0, window->width(), window->height()), out, seen);
    for (int i = 0; i < seen.size(); ++i) {
        for (int j = i + 1; j < seen.size(); ++j) {
            if (seen[i].layer != seen[j].layer)
                continue;
            const QRectF both = seen[i].drawn.intersected(seen[j].drawn);
            if (both.width() <= OverlapSlack || both.height() <= OverlapSlack)
                continue;
            Finding f = finding(QStringLiteral("overlap"), seen[i].item, QString());
            const Finding other = finding(QString(), seen[j].item, QString());
            f.otherName = other.name.isEmpty() ? other.outerName : other.name;
            f.otherLocation = other.location;
            f.otherItem = other.item;
            f.detail = QStringLiteral("drawn over %1 \"%2\"").arg(other.item, other.text);
            out << f;
        }
    }
    return out;
}

QStringList laidOutLines(const QQuickItem *text)
{
    const QString raw = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    if ((format != PlainText && (format != AutoText || Qt::mightBeRichText(raw)))
        || text->property("fontSizeMode").toInt() != FixedSize || text->property("truncated").toBool())
        return {};
    // The text lays out its line breaks as line separators, in one paragraph.
    QString laid = raw;
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    option.setUseDesignMetrics(text->property("renderType").toInt() != NativeRendering);
    layout.setTextOption(option);
    const qreal width =
        text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0)
            line.setLineWidth(width);
        lines << laid.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (lines.size() != text->property("lineCount").toInt())
        return {};
    return lines;
}

QString excuseFor(const Finding &finding, const QVariantList &excuses)
{
    // An item is named by its objectName or by one of the "File.qml:line" of its place.
    static const QRegularExpression places(QStringLiteral("[\\w.-]+\\.qml:\\d+"));
    const auto names = [](const QString &wanted, const QString &name, const QString &location) {
        if (wanted.isEmpty())
            return false;
        if (wanted == name)
            return true;
        for (auto m = places.globalMatch(location); m.hasNext();) {
            if (m.next().captured() == wanted)
                return true;
        }
        return false;
    };
    for (const QVariant &v : excuses) {
        const QVariantMap e = v.toMap();
        const QString reason = e.value(QStringLiteral("reason")).toString().trimmed();
        if (reason.isEmpty() || e.value(QStringLiteral("kind")).toString() != finding.kind)
            continue;
        const QString item = e.value(QStringLiteral("item")).toString();
        if (names(item, finding.name, finding.location) || names(item, finding.outerName, QString())
            || names(item, finding.otherName, finding.otherLocation))
            return reason;
    }
    return {};
}

QString describe(const Finding &f)
{
    const QString item = f.name.isEmpty() || f.location.isEmpty() ? f.item : f.item + QStringLiteral(" at ") + f.location;
    return QStringLiteral("%1: %2 \"%3\" (%4)").arg(f.kind, item, f.text, f.detail);
}

} // namespace LayoutCheck
