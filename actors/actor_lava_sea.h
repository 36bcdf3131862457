// The lava sea: the kill floor of the fire stages, a glowing wavy surface in
// front of the level's bottom edge with bubbles and blobs rising from it,
// blobs bursting into sparks, flares crackling along it and, where a stage
// adds them, fire spouts pouring burning drops from the top of the screen.
// A player whose top sinks below y 260 dies in it; a drop burns on touch.
//
// Outlives a state: actor_lava_sea_statics. actor_lava_sea_spawn resets the
// surface, the flares and the spout count only: bubbles, blobs, sparks and
// the drops and on flags of the spouts play on into the next lava stage.
// actor_lava_sea_reset clears all of it; tests call it.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
struct render_context;

constexpr int LAVA_FLARE_COUNT = 10;
constexpr int LAVA_SURFACE_POINTS = 4;

// clang-format off
#define LAVA_BUBBLE_COLUMNS(X) \
    X(::sprite, sprite) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(color_fade, fade)
// clang-format on
struct lava_bubble_list {
    POOL_COLUMNS(512, LAVA_BUBBLE_COLUMNS)
};

// Width 2 to 6, height 6; the x motion stays zero.
// clang-format off
#define LAVA_BLOB_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer)
// clang-format on
struct lava_blob_list {
    POOL_COLUMNS(512, LAVA_BLOB_COLUMNS)
};

// Width 1 to 3 is the radius; the height, 0 to 2, is the start angle.
// clang-format off
#define LAVA_SPARK_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct lava_spark_list {
    POOL_COLUMNS(512, LAVA_SPARK_COLUMNS)
};

// One burning drop of a spout: a point falling 6 px a frame.
// clang-format off
#define LAVA_DROP_COLUMNS(X) \
    X(float, x) \
    X(float, y) \
    X(float, vx)
// clang-format on
struct lava_drop_list {
    POOL_COLUMNS(512, LAVA_DROP_COLUMNS)
};

// A spout's box is (x, 0, 16, 270); its timer alternates on and off, each
// phase lasting period seconds.
// clang-format off
#define LAVA_SPOUT_COLUMNS(X) \
    X(::box, box) \
    X(::timer, timer) \
    X(uint8_t, on) \
    X(float, period) \
    X(lava_drop_list, drops)
// clang-format on
struct lava_spout_list {
    POOL_COLUMNS(64, LAVA_SPOUT_COLUMNS)
};
constexpr int LAVA_SPOUT_MAX = lava_spout_list::capacity;
constexpr int LAVA_DROP_MAX = lava_drop_list::capacity;

struct actor_lava_sea_statics {
    lava_bubble_list bubbles;
    lava_blob_list blobs;
    lava_spark_list sparks;
    lava_spout_list spouts;
    ::box flare[LAVA_FLARE_COUNT]; // 2 by 10, level coordinates
    // Screen coordinates; only x and y of the boxes are used.
    ::box point_box[LAVA_SURFACE_POINTS];
    motion point_mx[LAVA_SURFACE_POINTS]; // always zero
    motion point_my[LAVA_SURFACE_POINTS];
    ::timer flare_timer; // moves one flare every 0.5 s
};

// Places the surface along view 0's bottom edge, the flares out of sight at
// x -20, no spouts, and arms the flare timer. Called by each lava stage's setup.
void actor_lava_sea_spawn(game_state *state);
// A spout at x switching on and off every period seconds; refused when 64
// exist. A slot used before keeps its on flag and its drops.
void actor_lava_sea_add_spout(float x, float period);
// One frame, from the stage's tick after the level update.
void actor_lava_sea_update(game_state *state);
// Bubbles, blobs, sparks, the spouts near view 0, the surface and the glow.
void actor_lava_sea_draw(game_state *state, render_context *render);

// The sea's own steps, for its update and for tests.
// A bubble rising from the bottom of the view; nothing when 512 exist.
void actor_lava_sea_spawn_bubble(game_state *state);
// A blob rising from just below the view that bursts 0.5 to 1.5 s later;
// nothing when 512 exist.
void actor_lava_sea_spawn_blob(game_state *state);
// Swap removal over every bubble column; the end of a bubble's colour strip.
void actor_lava_sea_bubble_remove(void *owner, int index);
// 7 to 18 sparks where the blob is (fewer when 512 exist), then its removal.
void actor_lava_sea_blob_timer_burst(void *owner, int index);
// Moves one flare to a random place along the surface; every 0.5 s.
void actor_lava_sea_flare_timer(game_state *state, int index);
void actor_lava_sea_spout_timer_on(void *owner, int index);
void actor_lava_sea_spout_timer_off(void *owner, int index);

// Clears the whole record, particles and spouts included.
void actor_lava_sea_reset();
// The record itself: tests read it and stage crowded lists in it.
actor_lava_sea_statics &actor_lava_sea_record();
