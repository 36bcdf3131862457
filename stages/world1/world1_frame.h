// What the stages and rooms of world 1 share beyond the stage frame: the
// look of its two caves, stage 1-4 and the secret room of 1-2, which the
// lights pass darkens slightly. The secret room of 1-1, cave-like as it is,
// keeps the open stages' look.
#pragma once
#include "core/color.h"
#include "level/goal.h"

constexpr color WORLD1_CAVE_DARKNESS = {0.1f, 0.1f, 0.1f, 0.1f};
constexpr int32_t WORLD1_CAVE_STYLE = STYLE_CAVE;
