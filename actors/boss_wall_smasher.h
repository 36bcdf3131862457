// The wall smasher of castle 8's second room: a 100 by 200 giant that waits
// until the player has run 250 px past it, then marches right at 2.5 px a
// frame for good, breaking every brick in its path and killing the player
// it catches. Nothing defeats it.
//
// Outlives a state: boss_wall_smasher_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct boss_wall_smasher_statics {
    uint8_t active;
    motion my, mx;
    ::sprite sprite;
    ::box box; // 100 by 200
};

void boss_wall_smasher_spawn(float x, float y);
// Waits for the player, then marches, crushing bricks and the player in the
// 64 px column through its middle.
void boss_wall_smasher_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_wall_smasher_draw(game_state *state, render_context *render);
const boss_wall_smasher_statics &boss_wall_smasher_peek();
