// Waypoint flyers: fly through three points, flapping two wings.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct waypoints {
    float v[3];
};

// clang-format off
#define WAYPOINT_FLYER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(float, wing_a) \
    X(float, wing_a_step) \
    X(float, wing_b) \
    X(float, wing_b_step) \
    X(waypoints, wx) \
    X(waypoints, wy) \
    X(int32_t, waypoint)
// clang-format on
struct waypoint_flyer_pool {
    POOL_COLUMNS(16, WAYPOINT_FLYER_COLUMNS)
};
constexpr int WAYPOINT_FLYER_MAX = waypoint_flyer_pool::capacity;
