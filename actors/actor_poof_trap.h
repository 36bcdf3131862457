// The poof trap of castle 5-5: a decoy object that vanishes in a puff when
// the player comes near and leaves a chaser in its place.
//
// Outlives a state: actor_poof_trap_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct actor_poof_trap_statics {
    uint8_t armed;   // still waiting, and drawn
    float trigger_x; // the player's right edge past this springs it
    ::sprite sprite;
    ::box box; // 16 by 16
};

// Arms the trap standing on (x, y + 16); it springs 16 px before x.
void actor_poof_trap_spawn(float x, float y);
// Springs it once: dust, sparkles, the poof and a chaser queued where it stood.
void actor_poof_trap_update(game_state *state);
// Its sprite at view 0's offsets while armed.
void actor_poof_trap_draw(game_state *state, render_context *render);
const actor_poof_trap_statics &actor_poof_trap_peek();
