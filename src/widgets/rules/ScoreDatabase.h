#pragma once

#include "GameScores.h"

// The production score store: DatabaseHelper's updatequeryOneMillionaire.
namespace ScoreDatabase {
ScoreStore *defaultStore();
}
