/*
 * Builds stage 5-2 on the shared stage frame. The factory hands STAGE to stage_frame_new. Setup
 * loads the layout, runs the common level init, registers the factory for restarts, adds the trap
 * platform and names stage 5-3 as the exit by play mode. Tick steps the level alone; draw clears,
 * lays the cave pictures behind the level, and the lights slot hands over to the level's own
 * lights.
 */
#include "stages/world5/stage_5_2.h"

#include <allegro5/allegro.h>

#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world5/stage_5_3.h"

namespace {
constexpr const char *LAYOUT = "stage_5_2";

// Over the last pit: it drops while the player is still on the block before
// it, so only a jump from that block crosses.
constexpr float TRAP_X = 3232.0f, TRAP_Y = 112.0f, TRAP_TRIGGER = 3224.0f;
// The platform moves downward once triggered; 6 px a frame leaves only a short moment to jump.
constexpr float TRAP_SPEED = 6.0f; // px a frame

// Copy k stands at 480 k plus view 0's offset, so the eight cover 3840 px of level; with offset
// -600, copy 2 lands at screen x 360.
constexpr int CAVE_COPIES = 8;
constexpr float CAVE_STEP = 480.0f, CAVE_Y = 40.0f; // the rows above stay black

const stage_frame_desc STAGE = {
    .setup = stage_5_2_setup,
    .draw = stage_5_2_draw,
    .tick = stage_5_2_tick,
    .lights = stage_5_2_lights,
    .music = music_desc_underground_ragtime,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_5_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_5_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_5_2_new);
    // The trigger x 3224 lies 8 px left of the platform's own x 3232.
    trigger_platform_spawn(s, TRAP_X, TRAP_Y, TRAP_TRIGGER, PLATFORM_DIR_DOWN, TRAP_SPEED,
                           frame_stage_5_2_platform);
    stage_frame_exit_by_mode(s, stage_5_3_new);
}

void stage_5_2_tick(game_state *s) {
    level_update(s);
}

void stage_5_2_draw(game_state *s, render_context *render) {
    // The clear also wipes the last frame, which the pictures and the level never fully cover.
    al_clear_to_color(al_map_rgb(0, 0, 0));
    for (int k = 0; k < CAVE_COPIES; k++)
        draw_flagged(render, BMP_BG_CAVE, CAVE_STEP * static_cast<float>(k) + s->camera.offset_x[0],
                     CAVE_Y, ALLEGRO_FLIP_HORIZONTAL);
    level_draw(s, render);
}

void stage_5_2_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
