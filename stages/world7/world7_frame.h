// What the four stages of world 7 and the side room of 7-3 share beyond the
// stage frame (world 8 builds on it too): one shape of factory settings,
// the night sky drawn a line a row, and the far skyline drawn faint and
// scrolling slower than the level. None of them sets a lights slot: their
// darkness shows only once the tally puts the level's lights in.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "level/goal.h"
#include "screens/music.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;

constexpr color WORLD7_DARKNESS = {0.1f, 0.1f, 0.1f, 0.1f};

// The settings of a world-7 state: ragtime, the faint darkness, the world's
// own style, no lights, and its three slots.
constexpr stage_frame_desc
world7_desc(void (*setup)(game_state *, render_context *, audio_context *),
            void (*draw)(game_state *, render_context *), void (*tick)(game_state *)) {
    return {.setup = setup,
            .draw = draw,
            .tick = tick,
            .lights = nullptr,
            .music = music_desc_ragtime,
            .darkness = WORLD7_DARKNESS,
            .level_style = STYLE_BY_WORLD};
}

// The two skies (red and green, blue divisors of the row): the brighter one
// of 7-1 and 7-3 reaches (33, 33, 67), the darker of 7-2, 7-4 and the room
// (26, 26, 44) on the last row.
constexpr int WORLD7_SKY_BRIGHT_RG = 8, WORLD7_SKY_BRIGHT_B = 4;
constexpr int WORLD7_SKY_DARK_RG = 10, WORLD7_SKY_DARK_B = 6;

// The skyline id at y, dimmed to a tenth and a third opaque, its left edge
// at parallax times view 0's offset (the product taken in double).
void world7_skyline_draw(const game_state *state, render_context *render, int32_t id,
                         double parallax, float y);
