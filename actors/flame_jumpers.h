// Flame jumpers: fireballs that leap up from below the stage's bottom to a
// set height, turn over, fall back, rest half a second and leap again, for
// ever, shedding flame particles while they move. The level update ticks,
// moves, despawns and draws them, kills the player who touches one, lets the
// tongue eat them and draws their lights.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FLAME_JUMPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, glow) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, step_timer) \
    X(float, peak_y) \
    X(int32_t, light)
// clang-format on
struct flame_jumper_pool {
    POOL_COLUMNS(32, FLAME_JUMPER_COLUMNS)
};
constexpr int FLAME_JUMPER_MAX = flame_jumper_pool::capacity;

// clang-format off
#define FLAME_PARTICLE_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(color_fade, fade)
// clang-format on
struct flame_particle_pool {
    POOL_COLUMNS(256, FLAME_PARTICLE_COLUMNS)
};
constexpr int FLAME_PARTICLE_MAX = flame_particle_pool::capacity;

struct game_state;

// A jumper rising from y 270 that turns over at peak y; nothing when 32 exist.
void flame_jumper_spawn(game_state *state, float x, float peak_y);
// Queued on the view list: the jumper appears once the view's right edge
// passes trigger_x.
void flame_jumper_queue_spawn(game_state *state, float x, float peak_y, float trigger_x);
// Every 0.1 s in the air: turns over past the peak, rests once fallen back
// below y 270, and otherwise sheds six particles.
void flame_jumper_timer_step(game_state *state, int index);
// After the rest: leaps again, with the flame sound while in view 0.
void flame_jumper_timer_relaunch(game_state *state, int index);
// Swap removal of every column; the despawn and tongue callback.
void flame_jumper_remove(game_state *state, int index);

// Runs the particles' colour strips; a particle that reaches the end goes.
void flame_particles_update(game_state *state);
// Swap removal of every column; the strip's end callback.
void flame_particle_remove(game_state *state, int index);
