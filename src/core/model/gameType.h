#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The game and score pickers of the performance analysis.
namespace gameType {

struct GameType
{
    QString name;
    int id = 0;

    static QList<GameType> all();
    static QVariantList allVariant();
};

struct ScoreType
{
    QString name;
    int id = 0;

    static QList<ScoreType> all();
    static QVariantList allVariant();
};

} // namespace gameType

using gameType::GameType;
using gameType::ScoreType;
