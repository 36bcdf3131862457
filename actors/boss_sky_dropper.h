// The sky dropper of castle 7-5: a giant that sleeps until the player comes
// within 128 px, jumps a second later and falls through the castle breaking
// bricks, and from then on keeps dropping out of the sky onto the player:
// whenever it falls out of the bottom of the screen it reappears above the
// player. Touching it kills; nothing defeats it.
//
// Outlives a state: boss_sky_dropper_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

struct boss_sky_dropper_statics {
    uint8_t awake;
    ::timer wake_timer; // the jump, 1 s after waking; it counts only while awake
    motion my, mx;
    ::box box; // 40 by 40
    ::sprite sprite;
};

void boss_sky_dropper_spawn(float x, float y);
void boss_sky_dropper_update(game_state *state);
// Its sprite at view 0's offsets.
void boss_sky_dropper_draw(game_state *state, render_context *render);
// The wake timer's step: a hop up, then gravity.
void boss_sky_dropper_timer_jump(game_state *state);
const boss_sky_dropper_statics &boss_sky_dropper_peek();
