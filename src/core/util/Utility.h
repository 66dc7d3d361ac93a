#pragma once

#include <QJSValue>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>

class QQmlEngine;
class QJSEngine;

// Telling the user something, and the date format of lists.
//
// toastMessage, snackBar and showAlertDialog raise requests that the app root's UiHost
// answers (the toast and alert dialogs, the snack bar). The first argument is the
// calling item, as in every screen's call; it is passed on and may be null. Their
// titles and messages are cut to what a person reads at a glance (rec::messageText):
// many carry a text of the service.
//
// QML:
//   Utility.toastMessage(page, "Error", text, function() { /* closed */ })
//   Utility.snackBar(page, "Message sent")           // default 4 seconds
//   Utility.snackBar(page, forgetPasswordMessage, 5000)
//   Utility.showAlertDialog(page)
//   Utility.dateConvert("2023-12-01 08:30:00")         // "01-Dec-23"
//
// Tests without a UiHost read lastSnackBar / openToasts and close a toast with
// closeToast(id).
class Utility : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString lastSnackBar READ lastSnackBar NOTIFY snackBarRequested)
    Q_PROPERTY(int snackBarCount READ snackBarCount NOTIFY snackBarRequested)
    Q_PROPERTY(QVariantList openToasts READ openToasts NOTIFY toastsChanged)
    Q_PROPERTY(int alertCount READ alertCount NOTIFY alertRequested)

public:
    static constexpr int defaultSnackBarMs = 4000;

    explicit Utility(QObject *parent); // no default: QML must use create()
    static Utility *instance();
    static void setInstance(Utility *instance);
    static Utility *create(QQmlEngine *, QJSEngine *);

    // A modal dialog with the title, the message and one button "Ok". Answers the
    // toast's id; onClosed (optional) is called once the dialog has closed.
    Q_INVOKABLE int toastMessage(const QVariant &context, const QString &title, const QString &message,
                                 const QJSValue &onClosed = QJSValue());
    int toastMessage(const QString &title, const QString &message, std::function<void()> onClosed);
    // The UiHost reports that a toast's dialog closed.
    Q_INVOKABLE void closeToast(int id);

    // A snack bar with the message and an action with an empty label that closes it.
    Q_INVOKABLE void snackBar(const QVariant &context, const QString &message,
                              int durationMs = defaultSnackBarMs);
    // The dialog "Quillmere" / "Check your Network" / "OK"; does not wait for it.
    Q_INVOKABLE void showAlertDialog(const QVariant &context = QVariant());

    // "dd-MMM-yy" in English whatever the system locale; an empty text for an
    // empty or unparsable date.
    Q_INVOKABLE QString dateConvert(const QString &text) const;
    static QString formatDate(const QString &text);
    // Date or date-time texts of the service: "2023-12-01", "2023-12-01 08:30:00",
    // "2023-12-01T08:30:00.000Z", "20231201T083000", with an optional zone ("Z",
    // "+01:00", "+0100"); local time when there is none. Invalid when it does not parse.
    static QDateTime parseDateTime(const QString &text);

    QString lastSnackBar() const { return m_lastSnack; }
    int snackBarCount() const { return m_snackCount; }
    QVariantList openToasts() const;
    int alertCount() const { return m_alertCount; }

signals:
    void toastRequested(int id, const QString &title, const QString &message);
    void toastClosed(int id);
    void toastsChanged();
    void snackBarRequested(const QString &message, int durationMs);
    void alertRequested();

private:
    struct Toast
    {
        QString title;
        QString message;
        QJSValue jsCallback;
        std::function<void()> callback;
    };
    int open(Toast toast);

    std::map<int, Toast> m_toasts;
    int m_nextId = 1;
    QString m_lastSnack;
    int m_snackCount = 0;
    int m_alertCount = 0;
};
