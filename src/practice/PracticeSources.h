#pragma once

// The games' time, chance and default sources live with the shared widgets.
#include "GameSources.h"
