// The patroller, the boss of castle 1-5: it stands its ground (its friction
// stops its first step at once), turns to face the player every 2 s, hops
// slowly and throws an arcing object every 3 s. It kills on touch; nothing
// defeats it, the castle ends at its goal.
//
// Outlives a state: boss_patroller_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "level/zones.h"

struct game_state;
struct render_context;

struct boss_patroller_statics {
    ::sprite sprite;
    ::box box; // 20 by 24
    motion mx, my;
    float left_x, right_x;
    ::timer turn_timer;  // every 1 s: the bound test and a slow hop
    ::timer face_timer;  // every 2 s
    ::timer throw_timer; // every 3 s, the first after 0.5 s
    contact_flags contact;
    uint8_t active;
};

void boss_patroller_spawn(game_state *state, float x, float y, float left_x, float right_x);
// Its timers, touch, collision and motion.
void boss_patroller_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_patroller_draw(game_state *state, render_context *render);
void boss_patroller_timer_turn(game_state *state);
void boss_patroller_timer_face(game_state *state);
void boss_patroller_timer_throw(game_state *state);
const boss_patroller_statics &boss_patroller_peek();
