// Stage 4-3's cloud stalker: clouds cover the whole screen and thin out over
// about 980 frames; until then the stalker waits above the level over the
// player, then it hunts the player and snatches it away on touch. The
// stage's setup spawns it, its tick runs the update after the level update
// and its draw calls the draw last, over everything.
//
// Outlives a state: the stalker's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct actor_cloud_stalker_statics {
    uint8_t active;
    uint8_t clearing;  // the clouds thin out
    float cloud_level; // 1 thick, falling toward 0; it hunts below 0.02
    ::box box;         // 16 by 16
    motion mx, my;     // at most 1 px a frame across and 3 up or down
    ::sprite sprite;
};

// Thick clouds and the stalker waiting above the level at (-32, -32).
void actor_cloud_stalker_spawn();
// Waiting or hunting, motion, the snatch and the thinning clouds.
void actor_cloud_stalker_update(game_state *state);
// The stalker, then the clouds over the whole screen, as thick as they are.
void actor_cloud_stalker_draw(game_state *state, render_context *render);
// The record itself, for tests.
actor_cloud_stalker_statics &actor_cloud_stalker_record();
