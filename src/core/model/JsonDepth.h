#pragma once

// The nesting bound of every JSON text read from outside: the app's service replies
// and the local service's request bodies. Header-only, so that the local service,
// which links nothing of the app, checks by the same rule.

#include <QByteArray>

namespace rec {

// Deepest nesting of arrays and objects accepted in a JSON text (as QJsonDocument).
constexpr int kMaxDepth = 256;

// True when no array or object of the text opens deeper than `limit`. Brackets inside
// strings do not count; the scan stops at the first one too deep. One pass, no
// recursion: it runs before the parse, so that nothing deeper is ever built or copied.
inline bool nestingWithin(const QByteArray &text, int limit = kMaxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c == '[' || c == '{') && ++depth > limit)
            return false;
        else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

} // namespace rec
