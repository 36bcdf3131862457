// The eraser button.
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
