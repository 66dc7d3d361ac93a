/*
 * Loads the question set for a list stem, folder and word length, and the dictionary only while
 * the shared validation database is not loaded. load runs the work inline when m_sync is set,
 * otherwise on a worker thread, and hands the outcome to finish on this object's thread. Each load
 * or cancel bumps a token, and finish drops any outcome whose token is no longer current, then
 * sets Failed, NoWords or Ready, emitting loaded only on Ready.
 */
#include "LoadingState.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include "WordLists.h"

struct LoadingState::Outcome {
    bool listRead = false;
    QString listError;
    QStringList set;
    bool dictionaryTried = false;
    bool dictionaryRead = false;
    QString dictionaryError;
    QSet<QString> dictionary;
};

LoadingState::LoadingState(QObject *parent) : QObject(parent) {}

LoadingState::~LoadingState()
{
    cancel();
}

void LoadingState::setDicBook(const QString &stem)
{
    m_stem = stem;
    Q_EMIT inputsChanged();
}

void LoadingState::setWordLength(int n)
{
    m_length = n;
    Q_EMIT inputsChanged();
}

void LoadingState::setListFolder(const QString &folder)
{
    m_folder = folder;
    Q_EMIT inputsChanged();
}

void LoadingState::setStatus(Status s, const QString &message)
{
    m_status = s;
    m_message = message;
    Q_EMIT statusChanged();
}

// run takes every input as an argument and writes only into the returned outcome, which lets it
// run on the worker thread.
LoadingState::Outcome LoadingState::run(const QString &stem, const QString &folder, int length, bool needDictionary)
{
    Outcome o;
    QByteArray text;
    o.listRead = WordLists::readList(stem, &text, &o.listError, folder);
    if (o.listRead)
        o.set = WordLists::parseQuestionSet(text, length);
    if (needDictionary) {
        o.dictionaryTried = true;
        o.dictionaryRead = BeeDictionary::generateDictionary(&o.dictionary, &o.dictionaryError, folder);
    }
    return o;
}

void LoadingState::load()
{
    const quint64 token = ++m_token;
    m_set.clear();
    setStatus(Loading, QString());
    const bool needDictionary = !BeeDictionary::validationDatabase().loaded();
    // Copies are captured so a property change during the load does not reach the running work.
    const QString stem = m_stem;
    const QString folder = m_folder;
    const int length = m_length;
    if (m_sync) {
        finish(token, run(stem, folder, length, needDictionary));
        return;
    }
    auto *watcher = new QFutureWatcher<Outcome>(this);
    QPointer<LoadingState> self(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [self, watcher, token]() {
        // The watcher, a child of this object, is deleted later after handing over the result; the
        // QPointer check skips finish if the object has gone.
        watcher->deleteLater();
        if (self)
            self->finish(token, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([stem, folder, length, needDictionary]() {
        return run(stem, folder, length, needDictionary);
    }));
}

void LoadingState::cancel()
{
    ++m_token;
}

void LoadingState::finish(quint64 token, const Outcome &o)
{
    if (token != m_token)
        return; // an older load, or the page has gone
    // The dictionary is installed even when the list failed, so the next load need not read it
    // again.
    if (o.dictionaryTried && o.dictionaryRead)
        BeeDictionary::validationDatabase().install(o.dictionary);
    if (!o.listRead) {
        setStatus(Failed, o.listError);
        return;
    }
    if (!BeeDictionary::validationDatabase().loaded()) {
        setStatus(Failed, o.dictionaryError.isEmpty() ? QStringLiteral("The dictionary could not be read.")
                                                      : o.dictionaryError);
        return;
    }
    // This is the filter GuessChecker draws its hidden words with, so Ready means at least one
    // word can be drawn; for length 9 with none, the message names the list and says 9 letters.
    if (WordLists::typeableWords(o.set).isEmpty()) {
        setStatus(NoWords, QStringLiteral("The %1 has no words of %2 letters. Go back and choose another length or list.")
                               .arg(WordLists::listTitle(m_stem))
                               .arg(m_length));
        return;
    }
    m_set = o.set;
    setStatus(Ready, QString());
    Q_EMIT loaded();
}
