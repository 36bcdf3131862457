// Stage 5-4's secret star: the pickup that unlocks a character. It swings
// gently, sparkles, and once the player touches it the profile copy's star
// flag is set, so the goal names the character's unlock screen as the exit.
// Not shown at all once found. The stage's setup spawns it, its tick runs
// the update after the level update and its draw the draw, last.
//
// Outlives a state: the star's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct render_context;

struct actor_star_statics {
    uint8_t shown;
    float swing_speed; // radians a frame
    float swing_angle; // radians; its cosine and sine twitch the points
    ::box box;         // 16 by 16
};

// The star on the 16 by 16 box 8 px in from (x, y), unless already found.
void actor_star_spawn(game_state *state, float x, float y);
// The touch that takes it, the swing and a sparkle a frame.
void actor_star_update(game_state *state);
// Five outlined yellow points round a yellow disc with two eyes.
void actor_star_draw(render_context *render, float ox, float oy);
// The record itself, for tests.
actor_star_statics &actor_star_record();
