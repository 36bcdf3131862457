// What the five stages of world 9 share beyond the stage frame: one shape of
// factory settings (no lights, no darkness, the world's own style), the
// opening of every setup (the layout, the common start, the stage's own
// restart and a fresh glyph field) and the draw under the level (black, the
// glyph field, a backdrop dimmed to a tenth scrolling at 0.13 of the view).
#pragma once
#include <cstdint>

#include "level/goal.h"
#include "screens/music.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;
struct audio_context;

// The settings of a world-9 stage: its three slots and its music.
constexpr stage_frame_desc world9_desc(void (*setup)(game_state *, render_context *,
                                                     audio_context *),
                                       void (*draw)(game_state *, render_context *),
                                       void (*tick)(game_state *), music_desc_fn music) {
    return {.setup = setup,
            .draw = draw,
            .tick = tick,
            .lights = nullptr,
            .music = music,
            .darkness = {},
            .level_style = STYLE_BY_WORLD};
}

// The layout file through the loader, the level's common start, own as the
// restart, then before_roll when given (a stage's one-shot flags) and the
// glyph field rolled afresh. The stage's own objects follow.
void world9_lay_out(game_state *state, render_context *render, audio_context *audio,
                    const char *layout, state_factory own, void (*before_roll)() = nullptr);
// One frame of play: the level, then the glyph field's countdown.
void world9_tick(game_state *state);
// Opaque black and the glyph field: what every world-9 draw starts with.
void world9_clear(render_context *render);
// world9_clear, then the backdrop id at 0.13 of view 0's offset (the product
// in double), dimmed to a tenth, with Allegro's flags; then the level.
void world9_draw_over_backdrop(game_state *state, render_context *render, int32_t id, int flags);
