// The liquid surface and its particles: water drops, bubbles, splash drops, foam dots.
#pragma once
#include <cstdint>

#include "actors/pool.h"

constexpr int LIQUID_SURFACE_POINTS = 4;

// One per state: the four control points of the surface spline and its level.
struct liquid_surface {
    ::box point_box[LIQUID_SURFACE_POINTS];
    motion point_mx[LIQUID_SURFACE_POINTS];
    motion point_my[LIQUID_SURFACE_POINTS];
    float level_y;     // grows downward
    float lower_bound; // the largest level y
    float upper_bound; // the smallest level y the rising level reaches
    float speed;       // change of the level a frame
    int32_t direction; // 3 sinking, 1 rising
};

// clang-format off
#define WATER_DROP_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(float, radius)
// clang-format on
struct water_drop_pool {
    POOL_COLUMNS(1024, WATER_DROP_COLUMNS)
};
constexpr int WATER_DROP_MAX = water_drop_pool::capacity;

// Every particle of the liquid has the water drops' arrays.
#define BUBBLE_COLUMNS(X) WATER_DROP_COLUMNS(X)
struct bubble_pool {
    POOL_COLUMNS(512, BUBBLE_COLUMNS)
};
constexpr int BUBBLE_MAX = bubble_pool::capacity;

// As the water drops.
#define SPLASH_DROP_COLUMNS(X) WATER_DROP_COLUMNS(X)
struct splash_drop_pool {
    POOL_COLUMNS(512, SPLASH_DROP_COLUMNS)
};
constexpr int SPLASH_DROP_MAX = splash_drop_pool::capacity;

// As the water drops.
#define FOAM_DOT_COLUMNS(X) WATER_DROP_COLUMNS(X)
struct foam_dot_pool {
    POOL_COLUMNS(512, FOAM_DOT_COLUMNS)
};
constexpr int FOAM_DOT_MAX = foam_dot_pool::capacity;
