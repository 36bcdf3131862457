// The hopper, the boss of castle 6-5: it hops slowly and throws a lob shot
// to the left every 3 s (the first after 0.5 s). It kills on touch; nothing
// defeats it.
//
// Outlives a state: boss_hopper_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "level/zones.h"

struct game_state;
struct render_context;

struct boss_hopper_statics {
    uint8_t active;
    contact_flags contact;
    ::timer throw_timer; // every 3 s, the first after 0.5 s
    ::timer hop_timer;   // every 1 s
    motion my, mx;
    ::box box; // 40 by 40
    ::sprite sprite;
};

void boss_hopper_spawn(game_state *state, float x, float y);
// Its timers, touch, landing picture, collision and motion.
void boss_hopper_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_hopper_draw(game_state *state, render_context *render);
void boss_hopper_timer_hop(game_state *state);
void boss_hopper_timer_throw(game_state *state);
const boss_hopper_statics &boss_hopper_peek();
