// Stage 1-2: a daylight stage of 220 x 17 tiles with pipe plants, chasers,
// shell walkers and six smashers that fly in as the player passes their
// marks. Its layout is stages/data/stage_1_2.stg; this file adds the
// lightning bolt over the step before the goal, which kills with thunder, a
// flash and puffs, the smashers, the decoy brick wall over the alcove under
// the last hill, and the door pipe there to the secret room.
//
// Outlives a state: stage_1_2_lightning. The setup writes the bolt's box and
// sprite afresh on every visit; the flash count is left as it was
// (stage_1_2_lightning_reset puts it back to program start for tests).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"

struct game_state;
struct render_context;
struct audio_context;

struct stage_1_2_lightning_record {
    ::box box;       // (3376, 24, 21, 200); the derived fields stay 0
    ::sprite sprite; // the bolt, looping on the master sheet
    int32_t flash;   // draws of the flash picture still to come; 6 after a touch
};
extern stage_1_2_lightning_record stage_1_2_lightning;
void stage_1_2_lightning_reset();

// The stage's factory: null when the state cannot be allocated.
game_state *stage_1_2_new();
void stage_1_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the bolt's touch, which burns a living player.
void stage_1_2_tick(game_state *state);
// Draw slot 0: the sky and its three backdrops, the bolt and its flash behind
// the level, then the level.
void stage_1_2_draw(game_state *state, render_context *render);
