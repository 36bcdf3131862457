// The vine plant of castle 5: a 50 by 50 biting head on a long vine that
// rises from below the screen at x 3024. The head swings about a fixed area,
// overshooting it but never leaving it grown by 64 px, and kills on touch.
// Nothing defeats it.
//
// Outlives a state: boss_vine_plant_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

constexpr int VINE_POINTS = 4;

struct boss_vine_plant_statics {
    float vine[2 * VINE_POINTS]; // x, y pairs in screen space, the head's centre first
    motion my, mx;
    ::sprite head_sprite;
    ::box head_box; // 50 by 50
    ::box area;     // (2960, 112, 96, 64): the head swings about it
};

void boss_vine_plant_spawn();
// Swings the head, kills a player at its mouth and lays the vine to it.
void boss_vine_plant_update(game_state *state);
// The vine in three strokes, dark to light, then the head.
void boss_vine_plant_draw(game_state *state, render_context *render);
const boss_vine_plant_statics &boss_vine_plant_peek();
