#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// Question, option and explanation texts of the HTML subjects, prepared for QML rich
// text. An element that carries a "src" is drawn as the application asset it names
// ("assets/images/x.png" or "images/x.png" -> qrc:/assets/images/x.png) at the given
// width; a src that is absolute, climbs with "..", carries a scheme, a drive, a query or
// an escape, or names no existing asset draws nothing. Other ways rich text could fetch
// a resource (background attributes, url() in styles, <link>) are removed; every other
// element renders as HTML does.
namespace QuestionHtmlRules {
inline constexpr int kQuestionWidth = 20;
inline constexpr int kOptionWidth = 90;
// Character references in one pass: "&#NN;", "&#xNN;" (the ";" may be missing) and
// &quot; &apos; &lt; &gt; &amp;. A number that is no character gives U+FFFD; anything
// else stays as written. Linear in the text's length.
QString decodeEntities(const QString &s);
// The resource path (":/assets/...") that src names, or an empty text.
// exists decides whether such a resource is there (default: QFile::exists).
QString resolveSource(const QString &src, const std::function<bool(const QString &)> &exists = {});
// A negative imageWidth leaves the pictures out (a question whose pictures are drawn
// beside or under its text).
QString toRichText(const QString &html, int imageWidth,
                   const std::function<bool(const QString &)> &exists = {});
// The resource paths of the pictures the text draws, in their order.
QStringList pictureSources(const QString &html, const std::function<bool(const QString &)> &exists = {});
}

// QML face: QuestionHtml.toRichText(html, width), used by HtmlText.qml.
class QuestionHtml : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int questionWidth READ questionWidth CONSTANT)
    Q_PROPERTY(int optionWidth READ optionWidth CONSTANT)

public:
    explicit QuestionHtml(QObject *parent); // no default: QML must use create()
    static QuestionHtml *create(QQmlEngine *, QJSEngine *);
    int questionWidth() const { return QuestionHtmlRules::kQuestionWidth; }
    int optionWidth() const { return QuestionHtmlRules::kOptionWidth; }
    Q_INVOKABLE QString toRichText(const QString &html, int imageWidth) const;
    // The pictures of the text as "qrc:/assets/..." addresses.
    Q_INVOKABLE QStringList pictures(const QString &html) const;
    Q_INVOKABLE QString resolveSource(const QString &src) const;
};
