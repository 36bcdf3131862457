/*
 * Builds stage 3-2 on the shared stage frame, with its own lights slot in a faint darkness. Setup
 * loads the layout, runs the common level init and makes this stage its own restart. In every mode
 * it then spawns the sinking bars, the patrollers, the hanging plants, the temple sign and the
 * devourer. Only when the exit by mode returns false does it add the run's thrower, smashers and
 * launchers. Each tick updates the level before the devourer, and each draw lays down the temple,
 * then the devourer, then the level.
 */
#include "stages/world3/stage_3_2.h"

#include <allegro5/allegro.h>

#include "actors/actor_devourer.h"
#include "actors/drifters.h"
#include "actors/launchers.h"
#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "actors/smashers.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world3/stage_3_3.h"

namespace {
constexpr const char *LAYOUT = "stage_3_2";

// The two lattice bars past the brick bridge sink once the player is on them.
struct sinking_entry {
    float x, y, trigger_x;
};
// Each trigger x sits 16 px right of its bar's own x.
constexpr sinking_entry SINKING[] = {{1568.0f, 176.0f, 1584.0f}, {1648.0f, 176.0f, 1664.0f}};
constexpr float SINK_SPEED = 1.5f; // px a frame

// Start, A, B; the second and fourth have both points at (x, 144), so they
// settle there instead of flying up and down.
struct patroller_entry {
    float x, y, ax, ay, bx, by;
};
constexpr patroller_entry PATROLLERS[] = {{2112.0f, 96.0f, 2112.0f, 144.0f, 2112.0f, 96.0f},
                                          {2240.0f, 96.0f, 2240.0f, 144.0f, 2240.0f, 144.0f},
                                          {2368.0f, 96.0f, 2368.0f, 144.0f, 2368.0f, 96.0f},
                                          {2496.0f, 96.0f, 2496.0f, 144.0f, 2496.0f, 144.0f}};

struct place {
    float x, y;
};
// Shooters hanging down from above the level.
constexpr place PLANTS[] = {
    {1232.0f, -48.0f}, {1696.0f, -64.0f}, {1792.0f, -48.0f}, {2480.0f, -64.0f}, {2720.0f, -48.0f}};
// These are the reverse of 3-1's run plants, which pass spare 1 and shooter 0.
constexpr int32_t PLANT_SPARE = 0, PLANT_SHOOTER = 1;

// The temple sign where the devourer wakes.
constexpr float SIGN_X = 144.0f, SIGN_Y = 128.0f, SIGN_SIZE = 16.0f;

constexpr float RUN_THROWER_X = 720.0f, RUN_THROWER_Y = 128.0f; // on the one-way bridge
struct smasher_entry {
    float x, y, trigger_x;
};
// Each smasher triggers 128 px left of where it stands.
constexpr smasher_entry RUN_SMASHERS[] = {{3008.0f, 224.0f, 2880.0f}, {3040.0f, 224.0f, 2912.0f}};
// The first two launchers stack 32 px apart at the same x.
constexpr place RUN_LAUNCHERS[] = {{1584.0f, 80.0f}, {1584.0f, 112.0f}, {2224.0f, 80.0f}};

constexpr double TEMPLE_PARALLAX = 0.01;
constexpr float TEMPLE_DIM = 100.0f / 255.0f; // every channel, alpha too

const stage_frame_desc STAGE = {
    .setup = stage_3_2_setup,
    .draw = stage_3_2_draw,
    .tick = stage_3_2_tick,
    .lights = stage_3_2_lights,
    .music = music_desc_ragtime_two,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_3_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_3_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_3_2_new);
    for (const sinking_entry &p : SINKING)
        trigger_platform_spawn(s, p.x, p.y, p.trigger_x, PLATFORM_DIR_DOWN, SINK_SPEED, nullptr);
    for (const patroller_entry &p : PATROLLERS)
        winged_patroller_spawn(s, p.x, p.y, p.ax, p.ay, p.bx, p.by);
    for (const place &p : PLANTS)
        pipe_plant_spawn(s, p.x, p.y, PLANT_SPARE, PLANT_SHOOTER, PIPE_PLANT_DOWN);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_SIZE, SIGN_SIZE, BMP_FOREST_TEMPLE_SIGN);
    // Called after the sign is added and before the exit check, so the devourer exists in both
    // modes.
    actor_devourer_spawn();
    if (stage_frame_exit_by_mode(s, stage_3_3_new)) return;
    volley_thrower_queue_spawn(s, RUN_THROWER_X, RUN_THROWER_Y);
    for (const smasher_entry &m : RUN_SMASHERS)
        smasher_queue_spawn_at_player_up(s, m.x, m.y, m.trigger_x);
    for (const place &l : RUN_LAUNCHERS)
        launcher_spawn(s, l.x, l.y);
}

void stage_3_2_tick(game_state *s) {
    level_update(s);
    actor_devourer_update(s);
}

void stage_3_2_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    const float x = static_cast<float>(TEMPLE_PARALLAX * s->camera.offset_x[0]);
    // The dim applies to alpha as well as colour, about 0.39 on each channel. The temple moves at
    // a hundredth of the offset, so offset_x -2000 puts it at x -20.
    draw_tinted(render, BMP_BG_PIPE_CASTLE, x, 0.0f,
                {TEMPLE_DIM, TEMPLE_DIM, TEMPLE_DIM, TEMPLE_DIM});
    // Drawn before the level, so the devourer passes behind the level's tiles.
    actor_devourer_draw(s, render);
    level_draw(s, render);
}

void stage_3_2_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
