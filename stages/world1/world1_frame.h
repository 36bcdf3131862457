// What the stages and rooms of world 1 share: the shape of their factories
// and the slots every one of them fills the same way, the coin-index preset
// of the secret rooms, and the exit that depends on the play mode. A stage
// file gives only its own setup, draw, tick and lights.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "screens/music.h"

struct game_state;
struct render_context;
struct audio_context;

using state_factory = game_state *(*)();

// A stage's own slots and looks; a null lights slot leaves it empty.
struct world1_stage_desc {
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    music_desc_fn music;
    color darkness;      // all 0 for none
    int32_t level_style; // STYLE_BY_WORLD or STYLE_CAVE
};

// A zeroed state with the stage's slots, the shared ones (level input, the
// pause slots, the standard fade-in draw, the capture end), its music, its
// darkness and its style; null when it cannot be allocated.
game_state *world1_stage_new(const world1_stage_desc *desc);
// A secret room continues the numbering of its stage's coins.
void world1_preset_coin_index(game_state *state, int32_t first);
// The last step of stages 1-1 to 1-4. In the chained run, names next as the
// stage after the tally and answers false: the doors to the rooms do not
// exist there. In the other modes leaves the exit to the world map and
// answers true, so the stage places its door.
bool world1_exit_by_mode(game_state *state, state_factory run_next);
