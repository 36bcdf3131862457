#include "stages/world5/stage_5_1.h"

#include "actors/shell_walkers.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/sunset.h"

namespace {
constexpr const char *LAYOUT = "stage_5_1";

// The ride high above the field, set off by a player passing below as much
// as by one dropped onto it.
constexpr float RIDE_X = 944.0f, RIDE_Y = 32.0f, RIDE_TRIGGER = 968.0f, RIDE_FALL = 1600.0f;
constexpr float RIDE_SPEED = 1.0f; // px a frame

// Both pipe tops stand a pixel left of the grid, on the pipes of the tiles.
constexpr float TELEPORT_X = 927.0f, TELEPORT_Y = 192.0f;
constexpr float DROP_X = 944.0f, DROP_Y = -16.0f; // above the view, over the ride
constexpr float CANNON_X = 2383.0f, CANNON_Y = 208.0f;
constexpr float SHOT_X = 2408.0f, SHOT_Y = 32.0f, SHOT_VX = 10.0f, SHOT_VY = -2.0f;

// The row of circlers the shot flies at; the senses alternate from the second.
constexpr float CIRCLER_Y = 48.0f, CIRCLER_RADIUS = 2.0f;
struct circler_entry {
    float x, speed; // level px, radians a frame
};
constexpr circler_entry CIRCLERS[] = {
    {2464.0f, 0.2f}, {2512.0f, 0.2f},  {2560.0f, -0.2f}, {2592.0f, 0.2f},  {2640.0f, -0.2f},
    {2672.0f, 0.2f}, {2720.0f, -0.2f}, {2752.0f, 0.2f},  {2800.0f, -0.2f}, {2832.0f, 0.2f}};
static_assert(sizeof CIRCLERS / sizeof CIRCLERS[0] == 10);

constexpr int CLOUD_FLAGS[SUNSET_CLOUDS] = {}; // none mirrored

const stage_frame_desc STAGE = {
    .setup = stage_5_1_setup,
    .draw = stage_5_1_draw,
    .tick = stage_5_1_tick,
    .lights = nullptr,
    .music = music_desc_ragtime,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_5_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_5_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_5_1_new);
    trigger_platform_spawn_falling(s, RIDE_X, RIDE_Y, RIDE_TRIGGER, RIDE_FALL, PLATFORM_DIR_RIGHT,
                                   RIDE_SPEED, nullptr);
    warp_pipe_spawn_teleport(s, TELEPORT_X, TELEPORT_Y, frame_warp_entry_b, DROP_X, DROP_Y);
    warp_pipe_spawn_cannon(s, CANNON_X, CANNON_Y, frame_warp_entry_b, SHOT_X, SHOT_Y, SHOT_VX,
                           SHOT_VY);
    for (const circler_entry &c : CIRCLERS)
        winged_circler_spawn(s, c.x, CIRCLER_Y, CIRCLER_RADIUS, c.speed);
    stage_frame_exit_by_mode(s, stage_5_2_new);
}

void stage_5_1_tick(game_state *s) {
    level_update(s);
}

void stage_5_1_draw(game_state *s, render_context *render) {
    sunset_sky_draw();
    sunset_clouds_draw(render, s->camera.offset_x[0], CLOUD_FLAGS);
    level_draw(s, render);
}
