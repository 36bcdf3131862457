/*
 * Describes an unused stage as a frame descriptor that stage_frame_new builds into a state. Its
 * setup loads the layout, runs the common level init and names its own factory for restarts. Its
 * draw paints the grassland backdrop under the level, its tick updates the level, and it has no
 * lights slot and no darkness.
 */
#include "stages/unused/stage_unused_b.h"

#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_unused_b";

const stage_frame_desc STAGE = {
    .setup = stage_unused_b_setup,
    .draw = stage_unused_b_draw,
    .tick = stage_unused_b_tick,
    .lights = nullptr,
    .music = music_desc_athletic,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_unused_b_new() {
    return stage_frame_new(&STAGE);
}

void stage_unused_b_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_unused_b_new);
}

void stage_unused_b_draw(game_state *s, render_context *render) {
    draw_grassland(s, render);
    level_draw(s, render);
}

void stage_unused_b_tick(game_state *s) {
    level_update(s);
}
