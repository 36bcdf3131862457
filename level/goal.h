// The goal line of a level and the level's look.
#pragma once
#include <cstdint>

enum level_style_kind { STYLE_BY_WORLD = 0, STYLE_CAVE = 1, STYLE_CASTLE = 2 };

struct level_goal {
    float x, y;      // level pixels
    uint8_t enabled; // 0 until level_set_goal
};
