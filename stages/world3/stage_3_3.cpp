/*
 * Builds stage 3-3 on the shared stage frame, with light shafts in its lights slot. Setup loads
 * the layout, runs the common level init and makes this stage its own restart. In every mode it
 * then places the coins, coin blocks, swoopers, patrollers, hanging plants, world coin, lift timer
 * and river; only a false exit result adds the run's leapers and launchers. The lift timer lives
 * at file scope, is registered with the statics list, and re-arms itself from its own callback.
 * Each tick runs the level, then the timer, then the river.
 */
#include "stages/world3/stage_3_3.h"

#include <allegro5/allegro.h>

#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/flappers.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/lifts.h"
#include "actors/liquid.h"
#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "core/timer.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world3/jungle.h"
#include "stages/world3/stage_3_4.h"

namespace {
constexpr const char *LAYOUT = "stage_3_3";

struct place {
    float x, y;
};
// Numbers 0 to 4: one high in the first water column, two in the column of
// column 148, two over the post of column 103.
constexpr place COINS[] = {
    {560.0f, 16.0f}, {2368.0f, 112.0f}, {2368.0f, 128.0f}, {1648.0f, 112.0f}, {1648.0f, 96.0f}};
// Numbers 5 to 9: three before the goal, two between the bricks over the ground block.
constexpr place COIN_BLOCKS[] = {
    {3152.0f, 192.0f}, {3168.0f, 192.0f}, {3184.0f, 192.0f}, {864.0f, 160.0f}, {880.0f, 160.0f}};

// Trigger x each; a swooper comes from 500 px behind, skimming the water.
constexpr float SWOOPER_TRIGGERS[] = {800.0f, 1600.0f, 2000.0f, 2944.0f};
// This is four px above RIVER_TOP, so the swoopers fly just over the water's top edge.
constexpr float SWOOPER_Y = 236.0f;

struct patroller_entry {
    float x, y, ax, ay, bx, by;
};
// Each patroller starts on its own B point.
constexpr patroller_entry PATROLLERS[] = {{2272.0f, 224.0f, 2352.0f, 48.0f, 2272.0f, 224.0f},
                                          {2640.0f, 64.0f, 2816.0f, 208.0f, 2640.0f, 64.0f}};

constexpr place PLANTS[] = {
    {1696.0f, -64.0f}, {1792.0f, -48.0f}, {2480.0f, -64.0f}, {2720.0f, -48.0f}};
constexpr int32_t PLANT_SPARE = 0, PLANT_SHOOTER = 1;

constexpr float WORLD_COIN_X = 3008.0f, WORLD_COIN_Y = 64.0f;

// The river never rises: its bounds differ only so that its band is drawn deep.
constexpr float RIVER_LEVEL = 260.0f, RIVER_TOP = 240.0f, RIVER_SPEED = 0.0f;
constexpr unsigned char RIVER_R = 32, RIVER_G = 50, RIVER_B = 100;

// The first lift 18 frames after the setup, then one every 180, each firing
// 179 ticks after the last.
constexpr float LIFT_FIRST_S = 0.3f, LIFT_PERIOD_S = 3.0f;
constexpr float LIFT_X = -32.0f, LIFT_Y = -32.0f; // the river sets its height

// Leapers 4 to 6 take the triggers of 1 to 3 and start long before they are seen.
struct leaper_entry {
    float x, trigger_x, top_y;
};
constexpr leaper_entry RUN_LEAPERS[] = {{624.0f, 512.0f, 64.0f},   {1040.0f, 928.0f, 128.0f},
                                        {1440.0f, 1280.0f, 64.0f}, {2224.0f, 512.0f, 64.0f},
                                        {2640.0f, 928.0f, 128.0f}, {3040.0f, 1280.0f, 64.0f}};
constexpr float RUN_LEAPER_REST = 0.1f; // seconds
constexpr float RUN_LAUNCHER_X = 2576.0f;
constexpr float RUN_LAUNCHER_Y[] = {32.0f, 64.0f, 96.0f, 128.0f};

constexpr unsigned char SKY_R = 15, SKY_G = 15, SKY_B = 40;
constexpr int FOREST_COPIES = 12;
constexpr float FOREST_STEP = 256.0f;
constexpr double FOREST_PARALLAX = 0.5;
constexpr color FOREST_TINT = {0.5f, 0.5f, 0.6f, 1.0f};

// Every visit to the stage shares this timer, so setup and stage_3_3_statics_reset both clear it
// before it is used again.
timer lift_generator; // see the header

const stage_frame_desc STAGE = {
    .setup = stage_3_3_setup,
    .draw = stage_3_3_draw,
    .tick = stage_3_3_tick,
    .lights = stage_3_3_lights,
    .music = music_desc_ragtime,
    .darkness = {0.2f, 0.15f, 0.2f, 0.9f},
    .level_style = STYLE_BY_WORLD,
};
// Initialising this constant makes the registration call run when this file's statics are set up;
// nothing reads the flag itself.
[[maybe_unused]] const bool lift_generator_kept =
    statics_register("3-3 lift generator", &lift_generator, sizeof lift_generator);
} // namespace

game_state *stage_3_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_3_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_3_3_new);
    for (const place &c : COINS)
        coin_spawn(s, c.x, c.y);
    for (const place &b : COIN_BLOCKS)
        item_block_spawn_content(s, b.x, b.y, ITEM_CONTENT_COIN);
    for (float x : SWOOPER_TRIGGERS)
        rear_swooper_queue_spawn(s, x, SWOOPER_Y);
    for (const patroller_entry &p : PATROLLERS)
        winged_patroller_spawn(s, p.x, p.y, p.ax, p.ay, p.bx, p.by);
    for (const place &p : PLANTS)
        pipe_plant_spawn(s, p.x, p.y, PLANT_SPARE, PLANT_SHOOTER, PIPE_PLANT_DOWN);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    // Clears any time left over from an earlier visit before the first lift is scheduled.
    lift_generator = {};
    timer_set(&lift_generator, LIFT_FIRST_S, stage_3_3_lift_timer);
    // Spawned before the exit check, so the river is present in both modes.
    liquid_spawn(s, RIVER_LEVEL, RIVER_TOP, RIVER_SPEED, render);
    if (stage_frame_exit_by_mode(s, stage_3_4_new)) return;
    for (const leaper_entry &l : RUN_LEAPERS)
        leaper_spawn(s, l.x, l.trigger_x, l.top_y, RUN_LEAPER_REST);
    for (float y : RUN_LAUNCHER_Y)
        launcher_spawn(s, RUN_LAUNCHER_X, y);
}

void stage_3_3_tick(game_state *s) {
    level_update(s);
    timers_tick(s, &lift_generator, 1);
    liquid_update(s);
}

void stage_3_3_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(SKY_R, SKY_G, SKY_B));
    const double scroll = FOREST_PARALLAX * s->camera.offset_x[0];
    // Copy k sits at 256k plus half the offset. With offset_x at -600, the twelve copies run from
    // x -300 to -300 + 11 × 256 = 2516.
    for (int k = 0; k < FOREST_COPIES; k++)
        draw_tinted(render, BMP_BG_RIVER_FOREST, static_cast<float>(FOREST_STEP * k + scroll), 0.0f,
                    FOREST_TINT);
    level_draw(s, render);
    // The river colour is mapped afresh each frame and drawn over the level.
    liquid_draw(s, al_map_rgb(RIVER_R, RIVER_G, RIVER_B));
}

void stage_3_3_lights(game_state *s, render_context *render) {
    jungle_shafts_draw(s, render);
}

// Spawns one lift at (-32, -32) for the owner, cast back to the game state, then re-arms the same
// timer 3 s ahead. Each lift therefore schedules the next until the timer is cleared.
void stage_3_3_lift_timer(void *owner, int) {
    lift_spawn(static_cast<game_state *>(owner), LIFT_X, LIFT_Y);
    timer_set(&lift_generator, LIFT_PERIOD_S, stage_3_3_lift_timer);
}

// Reads the frames field of the file-scope timer.
int stage_3_3_lift_frames() {
    return lift_generator.frames;
}

void stage_3_3_statics_reset() {
    // Leaves the timer zeroed, as setup does before arming it.
    lift_generator = {};
}
