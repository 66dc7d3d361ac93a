/*
 * Records each shared text on one process-wide instance, logs it and emits shared; create hands
 * QML that same instance under C++ ownership, so the engine never deletes it.
 */
#include "ShareSheet.h"
#include "PlatformLog.h"

#include <QDebug>
#include <QQmlEngine>

ShareSheet *ShareSheet::instance()
{
    static ShareSheet *s = new ShareSheet(nullptr);
    return s;
}

ShareSheet *ShareSheet::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void ShareSheet::share(const QString &text)
{
    // Appended at the end, so lastText reads the final element of the list and history returns the
    // texts in the order they were shared.
    m_history.append(text);
    qCDebug(lcPlatform).noquote() << "Share:" << text;
    Q_EMIT shared(text);
}
