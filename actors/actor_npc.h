// The message figure: one standing character that opens a text panel across
// the top of the screen while the player stands at it. Every stage's common
// set-up parks it out of reach with no picture; the stages that show one
// place it again and call its update from their tick and its draw from their
// draw.
//
// Outlives a state: the figure's record, reset whole by actor_npc_spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/tween.h"

struct game_state;
struct render_context;

struct actor_npc_statics {
    uint8_t stopped; // the player has touched it; also lets the panel show
    float popup;     // how far the panel is open, 0 to 1
    const char *text;
    ::tween tween; // drives popup through the show or hide callback
    ::sprite sprite;
    ::box box; // 16 by 16
};

// Resets the figure at (x, y) showing frame (none draws nothing) and text.
void actor_npc_spawn(float x, float y, frame_fn frame, const char *text);
// Faces the player, opens the panel while the player overlaps it and closes
// it otherwise; the first touch in a stage stops the player once.
void actor_npc_update(game_state *state);
// The figure (no vertical camera offset) and, once touched, the panel.
void actor_npc_draw(game_state *state, render_context *render);
// Tween callbacks: popup = value, popup = 1 - value.
void actor_npc_tween_show(void *owner, int index, float value);
void actor_npc_tween_hide(void *owner, int index, float value);
// The record as it stands, for tests.
const actor_npc_statics &actor_npc_peek();
