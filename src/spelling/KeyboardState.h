#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "EventBus.h"

// The key colours of the spelling bee's keyboard (the page's InputPannelWidget). It
// keeps the letter map of the last checked guess ("Validation") and applies it only
// when the board's reveal has ended ("AnimationStops"); "NewGame" greys every key.
class KeyboardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    using LetterStates = QHash<QString, int>;
    using Validation = QList<QPair<QString, int>>;

    explicit KeyboardState(QObject *parent = nullptr);
    ~KeyboardState() override;

    // A letter found at its place stays so; every other letter takes the state the
    // latest checked guess gave it (new letters are added).
    static void merge(LetterStates &states, const Validation &validation);
    // Reads a "Validation" payload (a list of [letter, state] pairs, or a map from
    // letter to state); false for any other shape.
    static bool readValidation(const QVariant &payload, Validation *out);

    int revision() const { return m_revision; }
    QVariantList rows() const;

    // The state shown on a key: 0, 1, 2, or -1 for any other value.
    Q_INVOKABLE int stateOf(const QString &letter) const;

    // Start-up: A to Z at 0, then "Validation", "AnimationStops", "NewGame".
    Q_INVOKABLE void start();
    Q_INVOKABLE void dispose();

    LetterStates letterStates() const { return m_states; }

Q_SIGNALS:
    void changed();

private:
    void reset();

    LetterStates m_states;
    Validation m_lastValidation;
    int m_revision = 0;
    bool m_started = false;
    EventBus::Token m_validationToken = 0;
    EventBus::Token m_stopsToken = 0;
    EventBus::Token m_newGameToken = 0;
};
