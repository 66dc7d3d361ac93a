#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The application-store update prompt. It asks the store for a newer version and
// shows the prompt at most once per alert interval. Desktop builds have no store:
// check() does nothing and the prompt never shows.
class StoreUpdatePrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int alertAfterSeconds READ alertAfterSeconds WRITE setAlertAfterSeconds NOTIFY settingsChanged)
    Q_PROPERTY(bool showIgnore READ showIgnore WRITE setShowIgnore NOTIFY settingsChanged)
    Q_PROPERTY(bool showLater READ showLater WRITE setShowLater NOTIFY settingsChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool supported READ supported CONSTANT)

public:
    explicit StoreUpdatePrompt(QObject *parent = nullptr) : QObject(parent) {}

    int alertAfterSeconds() const { return m_alertAfter; }
    void setAlertAfterSeconds(int s) { if (s != m_alertAfter) { m_alertAfter = s; Q_EMIT settingsChanged(); } }
    bool showIgnore() const { return m_ignore; }
    void setShowIgnore(bool b) { if (b != m_ignore) { m_ignore = b; Q_EMIT settingsChanged(); } }
    bool showLater() const { return m_later; }
    void setShowLater(bool b) { if (b != m_later) { m_later = b; Q_EMIT settingsChanged(); } }
    bool isVisible() const { return m_visible; }
    bool supported() const;

    // Looks for a newer version; a no-op where there is no application store.
    Q_INVOKABLE void check();

signals:
    void settingsChanged();
    void visibleChanged();

private:
    int m_alertAfter = 86400;
    bool m_ignore = false;
    bool m_later = false;
    bool m_visible = false;
};
