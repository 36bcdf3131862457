// What the stages of world 8 and the cave room of 8-2 share beyond the stage
// frame: one shape of factory settings (the dark track, the faint reddish
// darkness, a lights slot from the first frame, the stage's own number on
// the pause text and the tally), the lava backdrop that 8-1 and 8-3 draw
// twice, and the glow strip their lights lay along the bottom of the screen.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "level/goal.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;

// Takes a tenth of red and a fifth of green and blue off every pixel.
constexpr color WORLD8_DARKNESS = {0.1f, 0.2f, 0.2f, 0.1f};

// The settings of a world-8 stage shown as 8-stage: its four slots, the
// darkness track, the world's darkness and its own style. In the chained run
// 8-4 comes before 8-3, so the number comes from here, not from the profile.
constexpr stage_frame_desc
world8_desc(void (*setup)(game_state *, render_context *, audio_context *),
            void (*draw)(game_state *, render_context *), void (*tick)(game_state *),
            void (*lights)(game_state *, render_context *), int32_t stage) {
    return {.setup = setup,
            .draw = draw,
            .tick = tick,
            .lights = lights,
            .music = music_desc_darkness,
            .darkness = WORLD8_DARKNESS,
            .level_style = STYLE_BY_WORLD,
            .no_pause_tick = false,
            .label_world = 8,
            .label_stage = stage};
}

// Where the glow strip's top stands on the screen: the lava stages' and
// 8-4's, which lights the thunder sky from higher up.
constexpr float WORLD8_GLOW_Y = 240.0f;
constexpr float WORLD8_GLOW_HIGH_Y = 200.0f;
// Black, then "bgEight3.png" dimmed to half and upside down at 0.02 of
// cam, then the same picture at 0.04 of it with its rows below 200
// rippling. cam is view 0's x offset, read once by the caller.
void world8_lava_backdrop(const game_state *state, render_context *render, float cam);
