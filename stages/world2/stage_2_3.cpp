/*
 * Builds stage 2-3 on the shared stage frame: STAGE gives the frame its setup, tick and draw
 * slots, the seaside music, and no lights slot or darkness. Setup loads the layout, runs the
 * common level init and makes this stage its own restart. It then adds the sea and the balloons
 * and chains the exit to stage 2-4. Each tick runs the level before the sea, and each draw puts
 * the sea over the level.
 */
#include "stages/world2/stage_2_3.h"

#include <allegro5/allegro.h>

#include "actors/balloons.h"
#include "actors/liquid.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world2/seaside.h"
#include "stages/world2/stage_2_4.h"

namespace {
constexpr const char *LAYOUT = "stage_2_3";

struct balloon_entry {
    float x, y;
};
// In x order; on the row at y 224 they alternate with springboards.
constexpr balloon_entry BALLOONS[] = {{672.0f, 208.0f},  {688.0f, 208.0f},  {704.0f, 208.0f},
                                      {848.0f, 160.0f},  {960.0f, 160.0f},  {1168.0f, 128.0f},
                                      {1488.0f, 208.0f}, {1664.0f, 160.0f}, {1680.0f, 160.0f},
                                      {2208.0f, 224.0f}, {2272.0f, 224.0f}};
// Pins the table at eleven rows, so adding or dropping an entry fails to compile.
static_assert(sizeof BALLOONS / sizeof BALLOONS[0] == 11);

const stage_frame_desc STAGE = {
    .setup = stage_2_3_setup,
    .draw = stage_2_3_draw,
    .tick = stage_2_3_tick,
    .lights = nullptr,
    .music = music_desc_seaside,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_2_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_2_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_2_3_new);
    seaside_sea_spawn(s, render);
    for (const balloon_entry &b : BALLOONS)
        balloon_spawn(s, b.x, b.y);
    stage_frame_exit_by_mode(s, stage_2_4_new);
}

void stage_2_3_tick(game_state *s) {
    level_update(s);
    liquid_update(s);
}

void stage_2_3_draw(game_state *s, render_context *render) {
    seaside_backdrop_draw(s, render, true);
    level_draw(s, render);
    seaside_sea_draw(s);
}
