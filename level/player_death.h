// How the player dies: the one death start every hazard goes through, the
// hazard-list test, the level update's per-frame handling of a dying player
// and of one falling out of the view, and the character's flying effect that
// some actors throw when they take the player.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct player;

constexpr float DEATH_RESTART_SECONDS = 3.0f;   // from the death to the restart
constexpr float PLAYER_FALL_OUT_MARGIN = 16.0f; // px below the view's bottom
constexpr int32_t PLAYER_BURN_DUST_FRAMES = 29;

// Starts the death of kind DEATH_*: dying, the death timer, a death sound and
// the character's death hop. Nothing while already dying, while invisible,
// or for Skavvit in its double jump above y 270.
void player_die(player *p, int32_t kind);
// player_die for each of the count boxes, last first, that overlaps the body.
void player_touch_hazards(player *p, int32_t kind, const box *boxes, int count);
// The current character's flying effect at (x, y) with speeds (vx, vy),
// falling and turning; -1 when the effect sprites are full.
int player_spawn_char_effect(game_state *state, float x, float y, float vx, float vy);

// The level update's dying step: pauses the music, ticks the death timer,
// moves the body through everything and crumbles a burning one into dust.
void player_dying_step(game_state *state);
// The level update's alive checks after the wall kick: dies once the body's
// top is more than 16 px below the current view, then trails dust while
// dust_frames last.
void player_fall_out_step(game_state *state);
