// What every stage, room and castle shares, whatever its world: the shape of
// its factory and the slots each one fills the same way, the coin-index
// preset of the secret rooms, the exit that depends on the play mode, and
// the draws that skip a picture that failed to load. A stage file gives only
// its own setup, draw, tick and lights; a world's frame only its own settings.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "screens/music.h"

struct game_state;
struct render_context;
struct audio_context;

using state_factory = game_state *(*)();

// A stage's own slots and looks; a null lights slot leaves it empty.
struct stage_frame_desc {
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    music_desc_fn music;
    color darkness;      // all 0 for none
    int32_t level_style; // STYLE_BY_WORLD, STYLE_CAVE or STYLE_CASTLE
};

// A zeroed state with the stage's slots, the shared ones (level input, the
// pause slots, the standard fade-in draw, the capture end), its music, its
// darkness and its style; null when it cannot be allocated.
game_state *stage_frame_new(const stage_frame_desc *desc);
// A secret room continues the numbering of its stage's coins.
void stage_frame_preset_coin_index(game_state *state, int32_t first);
// The last step of a stage that leads on. In the chained run, names next as
// the stage after the tally and answers false: the doors and pipes to rooms
// do not exist there. In the other modes leaves the exit to the world map
// and answers true, so the stage places its door or pipe.
bool stage_frame_exit_by_mode(game_state *state, state_factory run_next);

// A picture at (x, y), untinted; nothing when it failed to load.
void draw_at(render_context *render, int32_t id, float x, float y);
// The same picture mirrored left to right; nothing when it failed to load.
void draw_flipped(render_context *render, int32_t id, float x, float y);
// A picture at (x, y) under a tint, each channel held to 0..1
// (color_clamp01); nothing when it failed to load.
void draw_tinted(render_context *render, int32_t id, float x, float y, color tint);
// The grey a cave backdrop is tinted with as the view goes on: per_px times
// view 0's x, the product taken in double. It passes 1 far enough in; the
// draw clamps it, the value stays as computed.
float cave_brightening(const game_state *state, double per_px);
