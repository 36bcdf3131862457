// The eggplant (stage 7-2) and the garlic (stage 6-3): secret pickups shown
// until the player reaches them, which then set their profile flag; the
// stage's goal turns a newly found one into a character's unlock screen. The
// stage calls the spawn from its setup, the update from its tick and the draw
// from its draw. The flag lives in the stage's profile copy, so a death
// before the goal loses the find.
//
// Outlives a state: the two records, each reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct render_context;

struct actor_eggplant_statics {
    uint8_t shown;
    ::box box; // 16 by 16
};
// The garlic is the same actor with its own flag and picture.
using actor_garlic_statics = actor_eggplant_statics;

// Placed with its box at (x + 8, y + 8), shown unless already found.
void actor_eggplant_spawn(game_state *state, float x, float y);
// Found once its centre is within 10 px of the player's box: hidden, and
// its flag set in the profile copy. No sound.
void actor_eggplant_update(game_state *state);
// Hidden whatever the flag: for the play modes that have no eggplant.
void actor_eggplant_hide();
// Its picture at its box while shown.
void actor_eggplant_draw(render_context *render, float offset_x, float offset_y);
const actor_eggplant_statics &actor_eggplant_peek();

void actor_garlic_spawn(game_state *state, float x, float y);
void actor_garlic_update(game_state *state);
void actor_garlic_draw(render_context *render, float offset_x, float offset_y);
const actor_garlic_statics &actor_garlic_peek();
// Hidden, as at program start; for tests.
void actor_garlic_reset();
