// Stage 7-1's rope striker: a ball on a rope anchored at (3288, 208) that
// waits at the top until the player passes below and left of it, then swings
// out to the right, lashes at the player and drifts back, deadly from the
// moment it starts. The stage's setup spawns it, its tick runs the update
// after the level update and its draw the draw, over the level.
//
// Outlives a state: the striker's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;

struct actor_rope_striker_statics {
    uint8_t active;
    uint32_t steps; // of movement since it started, up to 250
    ::box box;      // the ball, 16 by 16
};

// The ball at rest at (3288, 8), waiting.
void actor_rope_striker_spawn();
// The start, one step of its course and the touch that kills.
void actor_rope_striker_update(game_state *state);
// The rope from the anchor, the pennant and the ball, with view 0's offsets.
void actor_rope_striker_draw(game_state *state);
// The record itself, for tests.
actor_rope_striker_statics &actor_rope_striker_record();
