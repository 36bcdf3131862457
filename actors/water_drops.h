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

struct game_state;

// Particles of the liquid, drawn with primitives. Water drops are teardrops
// that other kinds shed; splash drops fly up where something meets the
// surface; foam dots shrink away; bubbles rise from a submerged player and
// burst at the surface. The level update moves them and removes what leaves
// its despawn window.

// A drop falling under 0.1 from (x, y) at the given speeds, radius 0.5 to
// 2.5; skipped when 1,024 exist.
void water_drop_spawn(game_state *state, float x, float y, float y_speed, float x_speed);
// A bubble rising at 1 px a frame, drifting sideways; index or -1.
int bubble_spawn(game_state *state, float x, float y, float radius);
// A drop thrown up at 2 to 8 and sideways at up to 5, falling under 0.5;
// index or -1.
int splash_drop_spawn(game_state *state, float x, float y);
// A dot of radius 0.1 to 2.1 somewhere in b, at the given speeds; index or -1.
int foam_dot_spawn(game_state *state, ::box b, float x_speed, float y_speed);
// Once a frame: every dot's radius falls by 0.05; one at 0 or below goes.
void foam_dots_shrink(game_state *state);
// Swap removals; the despawn callbacks.
void water_drops_remove(game_state *state, int index);
void bubbles_remove(game_state *state, int index);
void splash_drops_remove(game_state *state, int index);
void foam_dots_remove(game_state *state, int index);

// Drawn last to first, shifted by the view offset (ox, oy). A drop's tail
// points against its motion.
void water_drops_draw(const ::box *boxes, const float *radii, const motion *x_motions,
                      const motion *y_motions, float ox, float oy, int count);
void splash_drops_draw(const ::box *boxes, const float *radii, float ox, float oy, int count);
void foam_dots_draw(const ::box *boxes, const float *radii, float ox, float oy, int count);
// Only the stage draws that show bubbles call this.
void bubbles_draw(const ::box *boxes, const float *radii, float ox, float oy, int count);
