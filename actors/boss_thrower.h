// The thrower, the last boss, in the final tower: it patrols between two x
// bounds, hops whenever it lands, throws arcing objects and fires homing
// volleys, faces the player and kills on touch. Only falling out of the
// bottom of the level defeats it; the defeat opens the tower's boss gate.
//
// Outlives a state: boss_thrower_statics, reset whole by its spawn (tests
// call it as the reset).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "level/zones.h"

struct game_state;
struct render_context;

struct boss_thrower_statics {
    ::sprite sprite;
    ::box box; // 60 by 46
    motion mx, my;
    float left_x, right_x; // its centre turns back past these
    ::timer volley_timer;  // a homing shot every 2.3 s, the first after 2.7 s
    ::timer throw_timer;   // an arcing object every 0.8 s, the first after 1.5 s
    contact_flags contact;
    uint8_t defeated;
    uint8_t active;
};

// Active at (x, y), walking left at 2 px a frame, not defeated.
void boss_thrower_spawn(float x, float y, float left_x, float right_x);
// Patrol, hop, timers, touch, the fall-out defeat, facing, collision and
// motion; nothing while inactive. From the tower's tick after the level update.
void boss_thrower_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_thrower_draw(game_state *state, render_context *render);
// Whether it has fallen out of the level; the boss gate reads it.
bool boss_thrower_is_defeated();
// Its defeat: thrown up as a defeated body (when one fits), defeated, inactive.
void boss_thrower_kill(game_state *state);
void boss_thrower_timer_throw(game_state *state);
void boss_thrower_timer_volley(game_state *state);
const boss_thrower_statics &boss_thrower_peek();
