/*
 * Turns question HTML into rich text for display. convert walks the text once, dropping comments,
 * script-like elements and resource-loading attributes, and turns every element with a src (or any
 * img) into an img pointing at an existing ":/assets/" resource, or into nothing. Attribute values
 * and src paths go through decodeEntities first, so entity-spelled characters are judged as they
 * will be read; resolveSource accepts only plain relative paths under the assets resource.
 * toRichText and pictureSources share that walk, one keeping the markup and the other only the
 * resolved paths, and QuestionHtml exposes them to QML as a singleton.
 */
#include "QuestionHtml.h"

#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>

namespace QuestionHtmlRules {

namespace {

// Used when no exists callback is given; it asks QFile, which also answers for resource paths.
bool defaultExists(const QString &path)
{
    return QFile::exists(path);
}

// One attribute of a start tag; hasValue separates a bare name such as "hidden" from one written
// with "=", even when the value is empty.
struct Attribute
{
    QString name;   // lower case
    QString value;  // entities as written
    bool hasValue = false;
};

// Parses the attributes of a start tag body (after the name).
QList<Attribute> parseAttributes(const QString &s)
{
    QList<Attribute> attrs;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Each round skips blanks and stray slashes, then reads a name up to a blank, '=' or '/', then
    // an optional value. A quoted value runs to the matching quote, or to the end when it is
    // unclosed; a bare value runs to the next blank. Example: " alt='a b' hidden x=1/" gives alt
    // "a b", hidden with no value, and x "1/".
    while (i < n) {
        while (i < n && (s[i].isSpace() || s[i] == QLatin1Char('/')))
            ++i;
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && !s[i].isSpace() && s[i] != QLatin1Char('=') && s[i] != QLatin1Char('/'))
            ++i;
        Attribute a;
        a.name = s.mid(nameStart, i - nameStart).toLower();
        while (i < n && s[i].isSpace())
            ++i;
        if (i < n && s[i] == QLatin1Char('=')) {
            ++i;
            while (i < n && s[i].isSpace())
                ++i;
            a.hasValue = true;
            if (i < n && (s[i] == QLatin1Char('"') || s[i] == QLatin1Char('\''))) {
                const QChar q = s[i++];
                const qsizetype vStart = i;
                while (i < n && s[i] != q)
                    ++i;
                a.value = s.mid(vStart, i - vStart);
                if (i < n)
                    ++i;
            } else {
                const qsizetype vStart = i;
                while (i < n && !s[i].isSpace())
                    ++i;
                a.value = s.mid(vStart, i - vStart);
            }
        }
        // A name is empty only when the text at that point starts with '=' (as in ="x"); its value
        // is read and then dropped.
        if (!a.name.isEmpty())
            attrs << a;
    }
    return attrs;
}

QString attributeText(const Attribute &a)
{
    // Values are decoded and escaped again, so a quote written as &quot; comes out as &quot;
    // inside the double quotes and cannot end the attribute. For example, "&amp;lt;" decodes to
    // "&lt;" and is written back as "&amp;lt;".
    if (!a.hasValue)
        return QLatin1Char(' ') + a.name;
    QString v = decodeEntities(a.value).toHtmlEscaped();
    return QLatin1Char(' ') + a.name + QStringLiteral("=\"") + v + QLatin1Char('"');
}

bool fetchesResource(const Attribute &a)
{
    // background, srcset and data are dropped whatever their value; a style is dropped only when
    // its decoded value holds "url(", so "url&#40;" counts too.
    if (a.name == QLatin1String("background") || a.name == QLatin1String("srcset")
        || a.name == QLatin1String("data"))
        return true;
    if (a.name == QLatin1String("style"))
        return decodeEntities(a.value).contains(QLatin1String("url("), Qt::CaseInsensitive);
    return false;
}

// Of these five, convert drops the content as well only for style and script.
bool isElementToDrop(const QString &name)
{
    // Elements whose content would be loaded or interpreted rather than shown.
    return name == QLatin1String("link") || name == QLatin1String("style")
        || name == QLatin1String("script") || name == QLatin1String("meta")
        || name == QLatin1String("base");
}

} // namespace

QString decodeEntities(const QString &s)
{
    // Text without '&' is returned unchanged, before the table or the output buffer is set up.
    const qsizetype amp = s.indexOf(QLatin1Char('&'));
    if (amp < 0)
        return s;
    // Only these five named references are decoded, and only when followed by ';'; any other
    // "&name" stays as written.
    static const struct
    {
        QLatin1String name; // without '&' and ';'
        QChar ch;
    } named[] = {
        {QLatin1String("quot"), QLatin1Char('"')}, {QLatin1String("apos"), QLatin1Char('\'')},
        {QLatin1String("lt"), QLatin1Char('<')},   {QLatin1String("gt"), QLatin1Char('>')},
        {QLatin1String("amp"), QLatin1Char('&')},
    };
    QString out;
    out.reserve(s.size());
    out.append(QStringView(s).left(amp));
    const qsizetype n = s.size();
    qsizetype i = amp;
    // One pass: text is copied up to each '&', the reference there is decoded once and
    // its result is never read again (so "&#38;lt;" stays "&lt;").
    while (i < n) {
        const QChar c = s[i];
        if (c != QLatin1Char('&')) {
            out.append(c);
            ++i;
            continue;
        }
        // A numeric reference is decimal, or hexadecimal after "x" or "X", and its ';' is
        // optional: "&#65;" and "&#x41" both give "A".
        if (i + 1 < n && s[i + 1] == QLatin1Char('#')) {
            qsizetype j = i + 2;
            const bool hex = j < n && (s[j] == QLatin1Char('x') || s[j] == QLatin1Char('X'));
            if (hex)
                ++j;
            const qsizetype digitsStart = j;
            char32_t code = 0;
            bool overflow = false;
            while (j < n) {
                const char16_t u = s[j].unicode();
                int d = -1;
                if (u >= '0' && u <= '9')
                    d = u - '0';
                else if (hex && u >= 'a' && u <= 'f')
                    d = u - 'a' + 10;
                else if (hex && u >= 'A' && u <= 'F')
                    d = u - 'A' + 10;
                if (d < 0)
                    break;
                // Once the value passes 0x10FFFF it stops growing, so a long run of digits cannot
                // wrap char32_t; the digits are still consumed.
                if (!overflow) {
                    code = code * (hex ? 16 : 10) + char32_t(d);
                    overflow = code >= 0x110000;
                }
                ++j;
            }
            // With no digits ("&#;" or "&#x;") nothing is consumed here: the '&' is copied and the
            // rest follows as plain text.
            if (j > digitsStart) {
                if (j < n && s[j] == QLatin1Char(';'))
                    ++j;
                // Zero, values past the Unicode range and surrogate halves become U+FFFD, as with
                // "&#0;" or "&#xD800;".
                const bool valid = !overflow && code > 0 && !(code >= 0xD800 && code <= 0xDFFF);
                if (valid)
                    out.append(QString::fromUcs4(&code, 1));
                else
                    out.append(QChar(QChar::ReplacementCharacter));
                i = j;
                continue;
            }
        } else {
            bool matched = false;
            for (const auto &e : named) {
                const QStringView rest = QStringView(s).mid(i + 1);
                // rest must be longer than the name so the ';' after it can be read; "&lt" at the
                // very end of the text stays as written.
                if (rest.size() > e.name.size() && rest.startsWith(e.name)
                    && rest[e.name.size()] == QLatin1Char(';')) {
                    out.append(e.ch);
                    i += 1 + e.name.size() + 1;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        // An '&' that starts no recognised reference is copied literally.
        out.append(c);
        ++i;
    }
    return out;
}

QString resolveSource(const QString &rawSrc, const std::function<bool(const QString &)> &exists)
{
    // Decoding first means "&#58;" counts as ':' and is refused like any colon; sources over 512
    // characters are refused too.
    const QString src = decodeEntities(rawSrc).trimmed();
    if (src.isEmpty() || src.size() > 512)
        return {};
    for (const QChar c : src) {
        if (c.unicode() < 0x20 || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c == QLatin1Char('%') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return {};  // scheme, drive, escape, query, fragment or control character
    }
    // Paths starting with '/' are refused; only relative paths are accepted.
    if (src.startsWith(QLatin1Char('/')))
        return {};
    QString rel = src;
    // One leading "assets/" is dropped, so "assets/img/a.png" and "img/a.png" both map to
    // ":/assets/img/a.png".
    if (rel.startsWith(QLatin1String("assets/")))
        rel = rel.mid(7);
    const QStringList parts = rel.split(QLatin1Char('/'));
    // Empty segments refuse "a//b" and a trailing slash, and "." and ".." segments are refused as
    // well.
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return {};
    }
    const QString path = QStringLiteral(":/assets/") + rel;
    // A file that exists neither per the callback nor per QFile gives an empty text, as if the
    // source were refused.
    const bool there = exists ? exists(path) : defaultExists(path);
    return there ? path : QString();
}

namespace {
// The one walk over the text: the rich text, and the pictures it met on the way.
QString convert(const QString &html, int imageWidth, const std::function<bool(const QString &)> &exists,
                QStringList *pictures);
} // namespace

QString toRichText(const QString &html, int imageWidth, const std::function<bool(const QString &)> &exists)
{
    return convert(html, imageWidth, exists, nullptr);
}

QStringList pictureSources(const QString &html, const std::function<bool(const QString &)> &exists)
{
    QStringList pictures;
    // Width -1 makes convert collect paths without writing any img markup; the text it returns is
    // not used.
    convert(html, -1, exists, &pictures);
    return pictures;
}

namespace {
QString convert(const QString &html, int imageWidth, const std::function<bool(const QString &)> &exists,
                QStringList *pictures)
{
    QString out;
    out.reserve(html.size() + 16);
    const qsizetype n = html.size();
    qsizetype i = 0;
    QString skipUntil;  // close tag of a dropped element whose content is dropped too
    // Text outside tags is copied character for character without escaping; while skipUntil is set
    // it is dropped instead.
    while (i < n) {
        const QChar c = html[i];
        if (c != QLatin1Char('<')) {
            if (skipUntil.isEmpty())
                out += c;
            ++i;
            continue;
        }
        // Comments are dropped whole.
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            // An unclosed comment drops everything after it.
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        // Find the end of the tag, honouring quotes.
        qsizetype j = i + 1;
        QChar quote;
        // A '>' inside quotes does not end the tag: in <a title="x>y"> the tag ends at the second
        // '>'.
        while (j < n) {
            const QChar d = html[j];
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                quote = d;
            } else if (d == QLatin1Char('>')) {
                break;
            }
            ++j;
        }
        // Escaping turns the stray '<' into "&lt;", so the tail shows as text and opens no markup.
        if (j >= n) {
            // An unterminated tag is shown as text.
            if (skipUntil.isEmpty())
                out += html.mid(i).toHtmlEscaped();
            break;
        }
        const QString body = html.mid(i + 1, j - i - 1);
        i = j + 1;
        const bool closing = body.startsWith(QLatin1Char('/'));
        const QString rest = closing ? body.mid(1) : body;
        qsizetype k = 0;
        // The name is the run of letters, digits and '-' after "<" or "</", lower-cased: "<H1
        // class=a>" gives "h1".
        while (k < rest.size() && (rest[k].isLetterOrNumber() || rest[k] == QLatin1Char('-')))
            ++k;
        const QString name = rest.left(k).toLower();
        // Inside a dropped style or script, every tag is ignored until the close tag of the same
        // name.
        if (!skipUntil.isEmpty()) {
            if (closing && name == skipUntil)
                skipUntil.clear();
            continue;
        }
        // "<!DOCTYPE html>" and other "<!" tags are dropped, while "< 5 >" becomes the text "&lt;
        // 5 &gt;".
        if (name.isEmpty()) {
            // "<!DOCTYPE", "< 5" and the like: nothing to load; keep text-like ones as text.
            if (!body.startsWith(QLatin1Char('!')))
                out += (QLatin1Char('<') + body + QLatin1Char('>')).toHtmlEscaped();
            continue;
        }
        // A self-closed "<style/>" or "<script/>" has no content, so only the tag goes; otherwise
        // the content is dropped up to the close tag.
        if (isElementToDrop(name)) {
            if (!closing && (name == QLatin1String("style") || name == QLatin1String("script"))
                && !body.endsWith(QLatin1Char('/')))
                skipUntil = name;
            continue;
        }
        // Close tags are written back as the bare name, so anything else inside them is lost.
        if (closing) {
            out += QStringLiteral("</") + name + QLatin1Char('>');
            continue;
        }
        const QList<Attribute> attrs = parseAttributes(rest.mid(k));
        const Attribute *src = nullptr;
        // Only the first src attribute is used; the pointer stays valid because attrs is not
        // changed afterwards.
        for (const Attribute &a : attrs) {
            if (a.name == QLatin1String("src")) {
                src = &a;
                break;
            }
        }
        // Any element carrying src becomes a picture, not only img: "<iframe src=...>" turns into
        // an img or vanishes.
        if (src || name == QLatin1String("img")) {
            // A picture without a usable src draws nothing.
            if (!src)
                continue;
            const QString path = resolveSource(src->value, exists);
            if (path.isEmpty())
                continue;
            if (pictures)
                pictures->append(path);
            // Only src survives: the element's other attributes are not written, and the given
            // width replaces any width of its own.
            if (imageWidth >= 0)
                out += QStringLiteral("<img src=\"qrc") + path.toHtmlEscaped() + QStringLiteral("\" width=\"")
                    + QString::number(imageWidth) + QStringLiteral("\">");
            continue;
        }
        // Other elements keep their name and every attribute except those that fetch resources and
        // those starting with "on", such as onclick.
        out += QLatin1Char('<') + name;
        for (const Attribute &a : attrs) {
            if (fetchesResource(a) || a.name.startsWith(QLatin1String("on")))
                continue;
            out += attributeText(a);
        }
        // A tag written as self-closing stays self-closing: "<br/>" gives "<br />".
        out += body.endsWith(QLatin1Char('/')) ? QStringLiteral(" />") : QStringLiteral(">");
    }
    return out;
}
} // namespace

} // namespace QuestionHtmlRules

QuestionHtml::QuestionHtml(QObject *parent) : QObject(parent) {}

// The factory QML calls for the singleton; the object is made without a parent.
QuestionHtml *QuestionHtml::create(QQmlEngine *, QJSEngine *)
{
    return new QuestionHtml(nullptr);
}

QString QuestionHtml::toRichText(const QString &html, int imageWidth) const
{
    return QuestionHtmlRules::toRichText(html, imageWidth);
}

QStringList QuestionHtml::pictures(const QString &html) const
{
    QStringList out;
    // "qrc" is put in front of each resource path to make a URL: ":/assets/a.png" becomes
    // "qrc:/assets/a.png".
    for (const QString &path : QuestionHtmlRules::pictureSources(html))
        out << QStringLiteral("qrc") + path;
    return out;
}

QString QuestionHtml::resolveSource(const QString &src) const
{
    // Answers the ":/assets/" path itself, without the "qrc" that pictures adds.
    return QuestionHtmlRules::resolveSource(src);
}
