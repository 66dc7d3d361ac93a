#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The self-close of a dialog after a delay (the Windows cheque: 2 seconds). Armed once
// when the dialog is first shown; when it fires it asks to close only a dialog that is
// still open, so a dialog dismissed earlier closes nothing else later.
class SelfCloseGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY stateChanged)
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY stateChanged)

public:
    explicit SelfCloseGuard(QObject *parent = nullptr);
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);
    bool armed() const { return m_armed; }
    bool dialogOpen() const { return m_open; }

    // The dialog is shown: start the delay (only the first call counts).
    Q_INVOKABLE void arm();
    // The dialog went away by another way (tap outside, a button).
    Q_INVOKABLE void dialogClosed();
    // The delay is over (the timer calls it; tests call it directly). Answers whether
    // closeRequested was raised.
    Q_INVOKABLE bool fire();

Q_SIGNALS:
    void closeRequested();
    void intervalChanged();
    void stateChanged();

private:
    QTimer m_timer;
    bool m_armed = false;
    bool m_open = false;
    bool m_fired = false;
};
