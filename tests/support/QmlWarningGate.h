#pragma once

// The QML warning gate of the QML test runners (and the screen tour): a message
// handler that records every warning that comes from QML — a message with a .qml/.js
// or qrc:/ location, one of the qml/js logging categories, or one of the engine's own
// complaints (binding loop, cyclic dependency, TypeError, ReferenceError, unknown
// property) — and hands every message on to the handler that was installed before it.
//
// A test that provokes a warning on purpose names it, either with QtTest's own
// ignoreWarning(...) or with WarningGate.expect(pattern) (import Quillmere.TestSupport;
// a text is matched as a substring, a /regular expression/ as such). A pattern named by
// expect holds for the test (and data row) that named it only. Whatever is left makes
// the run fail: finish() lists the warnings and turns the exit status non-zero.
//
// The C++ tests that load QML are gated too: their main is QUILLMERE_QML_TEST_MAIN
// (below), and their initTestCase calls QmlWarningGate::gateQtTest().

#include <QJSValue>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtQml/qqml.h>

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QtTest/qtest.h>
#include <QtTest/qtestcase.h>
#include <QQmlComponent>
#include <QQmlEngine>
// QtTest keeps the messages a test said it expects (ignoreWarning) in a list of its
// own and swallows each one it meets; that list's length is the only public trace.
// Its message handler hands nothing on and may be called only while it logs.
class QTestLog
{
public:
    static int unhandledIgnoreMessages();
    static bool hasLoggers();
};

class QmlWarningGate : public QObject
{
    Q_OBJECT

public:
    static QmlWarningGate *instance()
    {
        static QmlWarningGate *gate = new QmlWarningGate;
        return gate;
    }

    // Puts the gate in front of the message handler installed now (the one every
    // message goes on to). Safe to call again.
    void install()
    {
        QtMessageHandler previous = qInstallMessageHandler(&QmlWarningGate::handle);
        if (previous != &QmlWarningGate::handle)
            m_next = previous;
    }

    // For a Qt Quick Test run, before its first TestCase starts: QtTest's handler,
    // which TestCase puts in place when it starts and which hands no message on, is put
    // in place now (through TestResult, as TestCase does; TestCase then finds it
    // started), and the gate in front of it. So a warning raised while a test runs
    // reaches the gate too, and QtTest's ignoreWarning still sees every message. Once
    // QtTest has stopped logging, messages go to the handler that was there before.
    void installInFrontOfQtTest(QQmlEngine *engine)
    {
        install();
        QQmlComponent component(engine);
        component.setData("import QtTest\nTestResult {}", QUrl());
        QObject *result = component.create();
        if (!result || !QMetaObject::invokeMethod(result, "startLogging")) {
            std::fprintf(stderr, "QML warning gate: QtTest's log could not be started: %s\n",
                         qPrintable(component.errorString()));
            std::abort();
        }
        result->setParent(this);
        QtMessageHandler qtest = qInstallMessageHandler(&QmlWarningGate::handle);
        if (qtest != &QmlWarningGate::handle)
            m_qtest = qtest;
    }

    // Where the warnings are attributed ("windows/login" in the tour); the test
    // runners use the current test function.
    void setScope(const QString &scope) { QMutexLocker lock(&m_mutex); m_scope = scope; }
    // Echoes every recorded warning at once, prefixed with its scope.
    void setEcho(bool on) { m_echo = on; }

    static bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtWarningMsg && type != QtCriticalMsg)
            return false;
        const QString file = QString::fromUtf8(context.file ? context.file : "");
        if (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js"))
            || file.endsWith(QLatin1String(".mjs")) || file.startsWith(QLatin1String("qrc:")))
            return true;
        const QString category = QString::fromUtf8(context.category ? context.category : "");
        if (category == QLatin1String("qml") || category == QLatin1String("js")
            || category.startsWith(QLatin1String("qt.qml")) || category.startsWith(QLatin1String("qt.quick")))
            return true;
        static const QStringList marks{
            QStringLiteral("Binding loop detected"), QStringLiteral("Cyclic dependency detected"),
            QStringLiteral("TypeError"), QStringLiteral("ReferenceError"),
            QStringLiteral("non-existent property"), QStringLiteral("Unable to assign"),
            QStringLiteral(".qml:"), QStringLiteral("qrc:/")};
        for (const QString &mark : marks) {
            if (message.contains(mark))
                return true;
        }
        return false;
    }

    // For a C++ QtTest run, from the test's initTestCase: QtTest has started its log and
    // put its own handler in place (which hands no message on), and the gate goes in
    // front of it. QtTest puts the handler from before its run back when it stops.
    static void gateQtTest()
    {
        QmlWarningGate *gate = instance();
        QtMessageHandler qtest = qInstallMessageHandler(&QmlWarningGate::handle);
        if (qtest != &QmlWarningGate::handle)
            gate->m_qtest = qtest;
        gate->m_gatedQtTest = true;
    }

    // The exit status of a C++ QtTest run: as finish(), and a failure when the test
    // never put the gate in place.
    int finishQtTest(int status)
    {
        if (!m_gatedQtTest) {
            std::fprintf(stderr, "\nQML warning gate: this test loads QML but never put the gate in place "
                                 "(QmlWarningGate::gateQtTest() in its initTestCase).\n");
            return status != 0 ? status : 4;
        }
        return finish(status, "test run");
    }

    // Names a warning that the running test provokes on purpose; it holds until that
    // test (or its data row) ends.
    Q_INVOKABLE void expect(const QJSValue &pattern)
    {
        const QRegularExpression re = pattern.isRegExp()
            ? pattern.toVariant().toRegularExpression()
            : QRegularExpression(QRegularExpression::escape(pattern.toString()));
        const QString owner = runningTest();
        QMutexLocker lock(&m_mutex);
        // What earlier tests named is of no more use.
        m_expected.removeIf([&](const Expected &e) { return e.owner != owner; });
        m_expected.append({re, owner});
    }
    // The warnings recorded so far (for the tour's summary and the gate's own test).
    Q_INVOKABLE QStringList warnings() const { QMutexLocker lock(&m_mutex); return m_warnings; }
    Q_INVOKABLE int count() const { QMutexLocker lock(&m_mutex); return int(m_warnings.size()); }
    void clear() { QMutexLocker lock(&m_mutex); m_warnings.clear(); }

    // Prints what was recorded and answers the exit status: `status` when nothing
    // was, non-zero otherwise. The list follows QtTest's totals on the same stream, and
    // its last line says that the run failed: QtTest's own totals count no warning.
    int finish(int status, const char *what = "QML test run")
    {
        const QStringList list = warnings();
        if (list.isEmpty())
            return status;
        std::fflush(stderr);
        std::fprintf(stdout, "\nQML warning gate: %d QML warning(s) in this %s:\n", int(list.size()), what);
        for (const QString &w : list)
            std::fprintf(stdout, "  %s\n", qPrintable(w));
        std::fprintf(stdout, "Fix them, or name the ones a test provokes on purpose with ignoreWarning(...) "
                             "or WarningGate.expect(...).\n");
        std::fprintf(stdout, "FAIL: the QML warning gate fails this %s on %d QML warning(s) that no test named, "
                             "whatever the totals above say.\n",
                     what, int(list.size()));
        std::fflush(stdout);
        return status != 0 ? status : 3;
    }

    // Makes the gate reachable from QML as WarningGate in Quillmere.TestSupport.
    static void registerType()
    {
        qmlRegisterSingletonInstance<QmlWarningGate>("Quillmere.TestSupport", 1, 0, "WarningGate", instance());
    }

private:
    QmlWarningGate() = default;

    struct Expected
    {
        QRegularExpression pattern;
        QString owner; // the test and data row that named it
    };

    // The test function and data row running now (empty outside any test).
    static QString runningTest()
    {
        const char *function = QTest::currentTestFunction();
        if (!function)
            return QString();
        const char *tag = QTest::currentDataTag();
        return QString::fromUtf8(function) + QLatin1Char('/') + QString::fromUtf8(tag ? tag : "");
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QmlWarningGate *gate = instance();
        const bool fromQml = isQmlWarning(type, context, message);
        const int before = QTestLog::unhandledIgnoreMessages();
        if (gate->m_qtest && QTestLog::hasLoggers())
            gate->m_qtest(type, context, message);
        else if (gate->m_next)
            gate->m_next(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        if (!fromQml)
            return;
        if (QTestLog::unhandledIgnoreMessages() < before)
            return; // the test said it expects this one (ignoreWarning)
        QString scope;
        {
            const QString running = runningTest();
            QMutexLocker lock(&gate->m_mutex);
            for (const Expected &e : std::as_const(gate->m_expected)) {
                if (e.owner == running && e.pattern.match(message).hasMatch())
                    return;
            }
            scope = gate->m_scope;
        }
        if (scope.isEmpty() && QTest::currentTestFunction())
            scope = QString::fromUtf8(QTest::currentTestFunction());
        QString where;
        if (context.file && !message.contains(QString::fromUtf8(context.file)))
            where = QStringLiteral(" (%1:%2)").arg(QString::fromUtf8(context.file)).arg(context.line);
        const QString line = (scope.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(scope)) + message + where;
        {
            QMutexLocker lock(&gate->m_mutex);
            gate->m_warnings.append(line);
        }
        if (gate->m_echo)
            std::fprintf(stderr, "QML warning %s\n", qPrintable(line));
    }

    QtMessageHandler m_next = nullptr;
    QtMessageHandler m_qtest = nullptr;
    mutable QMutex m_mutex;
    QString m_scope;
    QList<Expected> m_expected;
    QStringList m_warnings;
    bool m_echo = false;
    bool m_gatedQtTest = false;
};

// The main of a C++ test that loads QML: QTEST_MAIN's, with the QML warning gate
// deciding the exit status last, so that a QML warning the test did not name
// (QTest::ignoreMessage) fails the run.
#ifdef QT_WIDGETS_LIB
#define QUILLMERE_QML_TEST_APP QApplication
#else
#define QUILLMERE_QML_TEST_APP QGuiApplication
#endif
#define QUILLMERE_QML_TEST_MAIN_WITH(TestObject, App)                                                       \
    int main(int argc, char *argv[])                                                                        \
    {                                                                                                       \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                  \
        App app(argc, argv);                                                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                            \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QmlWarningGate::instance()->finishQtTest(QTest::qExec(&tc, argc, argv));                     \
    }
#define QUILLMERE_QML_TEST_MAIN(TestObject) QUILLMERE_QML_TEST_MAIN_WITH(TestObject, QUILLMERE_QML_TEST_APP)
#define QUILLMERE_QML_TEST_GUILESS_MAIN(TestObject) QUILLMERE_QML_TEST_MAIN_WITH(TestObject, QCoreApplication)
