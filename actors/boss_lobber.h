// The lobber, the boss of castle 3-5: it stands unseen until the player
// passes x 2352, then rests, throws a slow lob shot toward the player and
// winds up again, a shot every 5 s (the first 2 s after it wakes). It kills
// on touch; nothing defeats it.
//
// Outlives a state: boss_lobber_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

struct boss_lobber_statics {
    uint8_t active; // awake: drawn, timed and deadly
    ::timer timer;  // its current step: rest 1 s, throw 1 s, wind-up 3 s
    ::box box;      // (2944, 126, 20, 48)
    ::sprite sprite;
};

void boss_lobber_spawn();
// Wakes it, or runs its timer and its touch.
void boss_lobber_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_lobber_draw(game_state *state, render_context *render);
void boss_lobber_timer_rest(game_state *state);
void boss_lobber_timer_throw(game_state *state);
void boss_lobber_timer_windup(game_state *state);
const boss_lobber_statics &boss_lobber_peek();
