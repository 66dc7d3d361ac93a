/*
 * Exposes the settings to QML. Every writable or derived property shares the one changed signal,
 * so any accepted setter refreshes all the colours and the stem together. The palettes and the
 * list of lists are CONSTANT.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The settings panel's choices (OfflinePage): word length, attempts and word list,
// with the colours the panels take from the current choice.
class BeeSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int wordLength READ wordLength WRITE setWordLength NOTIFY changed)
    Q_PROPERTY(int maxAttempts READ maxAttempts WRITE setMaxAttempts NOTIFY changed)
    Q_PROPERTY(int selectedDicBook READ selectedDicBook WRITE setSelectedDicBook NOTIFY changed)
    Q_PROPERTY(QVariantList dicBooks READ dicBooks CONSTANT)
    Q_PROPERTY(QVariantList lengthColors READ lengthColors CONSTANT)
    Q_PROPERTY(QVariantList attemptColors READ attemptColors CONSTANT)
    Q_PROPERTY(QColor lengthColor READ lengthColor NOTIFY changed)
    Q_PROPERTY(QColor attemptColor READ attemptColor NOTIFY changed)
    Q_PROPERTY(QColor dicBookColor READ dicBookColor NOTIFY changed)
    Q_PROPERTY(QString dicBookStem READ dicBookStem NOTIFY changed)

public:
    explicit BeeSettings(QObject *parent = nullptr);

    int wordLength() const { return m_wordLength; }
    // Accepts 4 to 8.
    void setWordLength(int n);
    int maxAttempts() const { return m_maxAttempts; }
    // Accepts 1 to 8.
    void setMaxAttempts(int n);
    int selectedDicBook() const { return m_dicBook; }
    // Accepts 0 up to the list count minus one.
    void setSelectedDicBook(int id);

    // Each row: {id, stem, title, decoration, color}.
    QVariantList dicBooks() const;
    QVariantList lengthColors() const;  // lengths 4 to 8
    QVariantList attemptColors() const; // attempts 1 to 8
    QColor lengthColor() const;
    QColor attemptColor() const;
    QColor dicBookColor() const;
    QString dicBookStem() const;

Q_SIGNALS:
    void changed();

private:
    // The default 5 selects the length colour at index 1.
    int m_wordLength = 5;
    // The default 6 selects the attempt colour at index 5.
    int m_maxAttempts = 6;
    int m_dicBook = 0;
};
