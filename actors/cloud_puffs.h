// What the two cloud riders, the cloud bomber and stage 8-4's cloud rider,
// share: their smoke trail of puffs that grow, then shrink ever faster,
// carried along with the cloud and drawn as four layered circles; and their
// steering toward the player with a bob between y 32 and 48. Each rider
// keeps its trail in its own record.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct render_context;

// Size is the circle's radius in pixels; rate is added to it each frame and
// multiplied by 1.1.
// clang-format off
#define CLOUD_PUFF_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(float, size) \
    X(float, rate)
// clang-format on
struct cloud_puff_pool {
    POOL_COLUMNS(64, CLOUD_PUFF_COLUMNS)
};
constexpr int CLOUD_PUFF_MAX = cloud_puff_pool::capacity;

// When a puff stops growing: the bomber's once its size passes 1.5, the
// rider's once its rate does.
enum cloud_puff_turn { PUFF_TURN_ON_SIZE, PUFF_TURN_ON_RATE };

// One of the four circles of every puff: its colour (0 to 255), its shift
// from the puff's centre and what is added to the puff's size.
struct cloud_puff_shade {
    uint8_t r, g, b;
    float shift;
    float grow;
};
constexpr int CLOUD_PUFF_SHADES = 4;

// A 3 by 3 puff of size 1 at (random x to x + x_span, random y to
// y + y_span), drifting at -0.3 to 0.3 across and 0.1 to 0.4 down; the
// random numbers are drawn y, x, then the two speeds. Nothing when full.
void cloud_puffs_add(cloud_puff_pool *p, float x, float x_span, float y, float y_span, float rate);
// One frame: every puff moves by its motions (frame rate dt) and by the
// cloud's speeds, grows by its rate, turns to shrinking at -0.1 past 1.5 and
// is removed below size 0.
void cloud_puffs_update(cloud_puff_pool *p, float carry_x, float carry_y, cloud_puff_turn turn,
                        double dt);
// The shades in order, each a pass over every puff from the last; a circle of
// radius 0 or less is skipped. Then, when a cloud is given, its face from 4 px
// left of its centre at its bottom. Only ox moves them.
void cloud_puffs_draw(const cloud_puff_pool *p, const cloud_puff_shade *shades, const ::box *cloud,
                      float ox, render_context *render);

// The steer step: accelerates by accel toward the player's centre x, at once
// dropping a speed that points away, and turns the bob back down above y 32
// and up below y 48.
void cloud_steer(motion *mx, motion *my, const ::box &cloud, float player_cx, float accel);
