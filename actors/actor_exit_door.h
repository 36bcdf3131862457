// The castle exit door: stands near the end of the castles of worlds 1 to 7
// and swings open as the player passes its trigger. A castle calls its spawn
// from its setup, its update from its tick and its draw from its draw.
//
// Outlives a state: the door's record, reset whole by actor_exit_door_spawn.
#pragma once

#include "core/box.h"

struct game_state;
struct render_context;

struct actor_exit_door_statics {
    float trigger_x;  // the player's centre x beyond which the door opens
    float door_value; // 1 closed, falling to -1 fully open
    ::box leaf;       // x + 4, y, 26 by 33
    ::box doorway;    // x, y, 26 by 33
};

// A closed door with its doorway at (x, y) opening once the player's centre
// passes trigger_x.
void actor_exit_door_spawn(float x, float y, float trigger_x);
// Opens the door a step (0.05) in every frame the player's centre is beyond
// the trigger, down to fully open; it never closes again.
void actor_exit_door_update(game_state *state);
// The doorway, then the leaf scaled to its width times the door value,
// mirrored below 0; no vertical camera offset.
void actor_exit_door_draw(game_state *state, render_context *render);
// The record as it stands, for tests.
const actor_exit_door_statics &actor_exit_door_peek();
