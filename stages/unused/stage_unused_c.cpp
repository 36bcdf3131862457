/*
 * Describes an unused castle stage as a frame descriptor whose slots add a lava sea to the loaded
 * level. Setup spawns the sea, tick updates it after the level, draw layers the castle hall, the
 * level, the lava and the fade, and lights uses the castle's lava lights. The fade record sits
 * outside the state in stage_unused_c_fade and is registered with the statics list.
 */
#include "stages/unused/stage_unused_c.h"

#include "actors/actor_lava_sea.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_unused_c";

const stage_frame_desc STAGE = {
    .setup = stage_unused_c_setup,
    .draw = stage_unused_c_draw,
    .tick = stage_unused_c_tick,
    .lights = stage_unused_c_lights,
    .music = music_desc_castle,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CASTLE,
};
} // namespace

castle_fade stage_unused_c_fade = {};
namespace {
[[maybe_unused]] const bool stage_unused_c_fade_kept =
    statics_register("unused C fade", &stage_unused_c_fade, sizeof stage_unused_c_fade);
} // namespace

game_state *stage_unused_c_new() {
    return stage_frame_new(&STAGE);
}

void stage_unused_c_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_unused_c_new);
    actor_lava_sea_spawn(s);
    // Restarted last in every setup because the record outlives the state, so each visit begins
    // the fade anew rather than where the last one stopped.
    castle_frame_fade_start(&stage_unused_c_fade);
}

void stage_unused_c_draw(game_state *s, render_context *render) {
    castle_frame_draw_hall(s, render);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
    // Drawn last, so the fade lies over the hall, the level and the lava.
    castle_frame_fade(s, render, &stage_unused_c_fade);
}

void stage_unused_c_tick(game_state *s) {
    level_update(s);
    actor_lava_sea_update(s);
}

void stage_unused_c_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}
