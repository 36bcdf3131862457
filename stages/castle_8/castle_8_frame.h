// What the five rooms of castle 8-5 over the lava share: the factory shape
// (the castle track, a darkness of 0.2, the castle style), the tick that
// runs the level and then the lava, the glow along the bottom of the lights,
// and the backdrop fixed to the level (grey pillars, and windows or a
// painting) under the level and the lava. The final room has a frame of its
// own. Each room file keeps its own entry fade.
#pragma once
#include "stages/stage_frame.h"

struct game_state;
struct render_context;
struct audio_context;

// What stands behind a room's level.
enum castle_8_backdrop {
    CASTLE_8_PILLARS,  // the grey pillars alone
    CASTLE_8_WINDOWS,  // the pillars and ten windows
    CASTLE_8_PAINTING, // a painting, then the pillars
};

// A zeroed room with its own slots and the frame's looks; null when it
// cannot be allocated.
game_state *castle_8_frame_new(void (*setup)(game_state *, render_context *, audio_context *),
                               void (*tick)(game_state *),
                               void (*draw)(game_state *, render_context *),
                               void (*lights)(game_state *, render_context *));
// The start of every lava room's setup: its layout, level_init_common, the
// room itself as the restart, the lava afresh, and the coin index preset
// when it is 0 or more.
void castle_8_frame_begin(game_state *state, render_context *render, audio_context *audio,
                          const char *layout, state_factory own, int32_t coin_preset);
// The level, then the lava.
void castle_8_frame_tick(game_state *state);
// The clear and the backdrop at view 0's offsets; the pillars and the
// painting take the x offset only, so they keep their tops at the screen's.
void castle_8_frame_backdrop(game_state *state, render_context *render, castle_8_backdrop kind);
// A whole room draw: the backdrop, the level, the lava and, while it lasts,
// the room's entry fade with the player drawn again above it.
void castle_8_frame_draw(game_state *state, render_context *render, castle_8_backdrop kind,
                         float *fade_alpha, float fade_step);
// A room's entry fade as its setup arms it: from black, a hundredth thinner
// a draw.
void castle_8_frame_arm_fade(float *fade_alpha, float *fade_step);
