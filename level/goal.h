// The goal of a level and its look.
#pragma once
#include "core/box.h"

enum level_style_kind { STYLE_BY_WORLD = 0, STYLE_CAVE = 1, STYLE_CASTLE = 2 };

struct level_goal {
    ::box box;
};
