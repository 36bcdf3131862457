// The burst monster of stage 2-1: a harmless-looking figure that, when the
// player comes near, swells, wobbles and bursts, letting out a monster twice
// its drawn size that flies off to the left and kills on touch.
//
// Outlives a state: actor_burst_monster_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

enum burst_monster_phase : int32_t {
    BURST_WAITING = 0,
    BURST_AIMING = 1, // 0.3 s
    BURST_SWELLING = 2,
    BURST_WOBBLING = 3, // 0.5 s
    BURST_BURSTING = 4, // 0.5 s
    BURST_GONE = 5,     // the figure is gone
};

struct actor_burst_monster_statics {
    ::sprite monster_sprite;
    ::box monster_box; // 100 by 80
    motion monster_mx;
    uint8_t monster_active;
    ::sprite figure_sprite;
    ::box figure_box; // 16 by 30
    ::timer phase_timer;
    float wobble_rate; // scale added a frame while wobbling
    int32_t phase;     // burst_monster_phase
};

// The figure standing on (x, y + 30), the monster hidden behind it.
void actor_burst_monster_spawn(game_state *state, float x, float y);
// The figure's phases, then the monster's flight while it is out.
void actor_burst_monster_update(game_state *state);
// The figure until it bursts, then the monster while it is out.
void actor_burst_monster_draw(game_state *state, render_context *render);
void actor_burst_monster_timer_swell(game_state *state);
void actor_burst_monster_timer_burst(game_state *state);
void actor_burst_monster_timer_done(game_state *state);
const actor_burst_monster_statics &actor_burst_monster_peek();
