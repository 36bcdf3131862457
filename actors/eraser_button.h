// The eraser button of stage 9-4: a push button that, stepped on, deletes
// the save file of the slot in use and sends the game back to the title. No
// question is asked. It is a dynamic solid the level update refreshes and
// the level draw draws; the common kind update presses it.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define ERASER_BUTTON_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(uint8_t, pressed)
// clang-format on
struct eraser_button_pool {
    POOL_COLUMNS(1, ERASER_BUTTON_COLUMNS)
};
constexpr int ERASER_BUTTON_MAX = eraser_button_pool::capacity;

struct game_state;

// The button standing on (x, y + 16); nothing when one exists.
void eraser_button_spawn(game_state *state, float x, float y);
// A player standing on top presses it: it sinks, pops, the slot's file is
// deleted (a failure only reported) and the state goes to the title. A dying
// player presses nothing.
void eraser_button_update(game_state *state);
