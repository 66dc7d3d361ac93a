#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The loading page's backend: reads the chosen word list and, the first time in a
// run, the dictionary, away from the UI thread. The page turns into the game only on
// Ready; a failed read or a list without words of the chosen length is shown as
// Failed or NoWords with its message, and retry() loads again. A page that has gone
// (cancel()) gets no late result.
class LoadingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dicBook READ dicBook WRITE setDicBook NOTIFY inputsChanged)
    Q_PROPERTY(int wordLength READ wordLength WRITE setWordLength NOTIFY inputsChanged)
    // The folder the word lists are read from; empty (the default) for the
    // application's own. The chosen list is still only ever one of the table's.
    Q_PROPERTY(QString listFolder READ listFolder WRITE setListFolder NOTIFY inputsChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString message READ message NOTIFY statusChanged)
    Q_PROPERTY(QStringList questionSet READ questionSet NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)

public:
    enum Status { Idle, Loading, Ready, Failed, NoWords };
    Q_ENUM(Status)

    explicit LoadingState(QObject *parent = nullptr);
    ~LoadingState() override;

    QString dicBook() const { return m_stem; }
    void setDicBook(const QString &stem);
    int wordLength() const { return m_length; }
    void setWordLength(int n);
    QString listFolder() const { return m_folder; }
    void setListFolder(const QString &folder);
    Status status() const { return m_status; }
    QString message() const { return m_message; }
    QStringList questionSet() const { return m_set; }
    bool loading() const { return m_status == Loading; }

    // Reads the list (and the dictionary when it is not loaded yet).
    Q_INVOKABLE void load();
    Q_INVOKABLE void retry() { load(); }
    // The page has gone: a load still running is dropped when it ends.
    Q_INVOKABLE void cancel();

    // Tests: the loads run on the calling thread.
    void setSynchronous(bool on) { m_sync = on; }

Q_SIGNALS:
    void inputsChanged();
    void statusChanged();
    // Ready: the question set has words the keyboard can type and the dictionary is loaded.
    void loaded();

private:
    struct Outcome;
    static Outcome run(const QString &stem, const QString &folder, int length, bool needDictionary);
    void finish(quint64 token, const Outcome &o);
    void setStatus(Status s, const QString &message);

    QString m_stem = QStringLiteral("All");
    int m_length = 5;
    QString m_folder;
    Status m_status = Idle;
    QString m_message;
    QStringList m_set;
    quint64 m_token = 0;
    bool m_sync = false;
};
