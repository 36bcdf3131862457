#include "stages/world3/stage_3_1.h"

#include "actors/item_blocks.h"
#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "actors/smashers.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world3/jungle.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"

namespace {
constexpr const char *LAYOUT = "stage_3_1";

// Circlers circle (x, y) at radius a with angular speed b; patrollers fly
// from (x, y) between A (a, b) and B (c, d), starting on B.
struct flyer_entry {
    bool circler;
    float x, y, a, b, c, d;
};
constexpr flyer_entry FLYERS[] = {
    {true, 208.0f, 80.0f, 32.0f, -0.05f, 0.0f, 0.0f},
    {false, 288.0f, 128.0f, 528.0f, 64.0f, 288.0f, 128.0f},
    {false, 592.0f, 16.0f, 592.0f, 192.0f, 592.0f, 16.0f},
    {false, 944.0f, 32.0f, 944.0f, 320.0f, 944.0f, 32.0f},
    {true, 1248.0f, 64.0f, 64.0f, 0.05f, 0.0f, 0.0f},
    {true, 1520.0f, 64.0f, 64.0f, -0.03f, 0.0f, 0.0f},
    {true, 1760.0f, 64.0f, 64.0f, 0.03f, 0.0f, 0.0f},
    {false, 2160.0f, 48.0f, 2464.0f, 112.0f, 2160.0f, 48.0f},
    {false, 2448.0f, 240.0f, 2496.0f, 16.0f, 2448.0f, 240.0f},
    {true, 2752.0f, 96.0f, 48.0f, -0.09f, 0.0f, 0.0f},
};
static_assert(sizeof FLYERS / sizeof FLYERS[0] == 10);
// The run's two, over the first gaps.
constexpr flyer_entry RUN_CIRCLERS[] = {{true, 688.0f, 64.0f, 64.0f, 0.05f, 0.0f, 0.0f},
                                        {true, 1024.0f, 64.0f, 64.0f, -0.05f, 0.0f, 0.0f}};

// The row of perch blocks before the goal, each springing its own blade.
constexpr int PERCH_COUNT = 11;
constexpr float PERCH_FIRST_X = 3072.0f, PERCH_STEP = 16.0f, PERCH_Y = 144.0f;

// Under the goal blocks, behind the foreground tiles of the bottom row.
constexpr float PIPE_X = 3456.0f, PIPE_Y = 256.0f;

// The run's plants hang down from above the level.
constexpr float RUN_PLANT_X[] = {832.0f, 1424.0f, 2112.0f};
constexpr float RUN_PLANT_Y = -32.0f;
constexpr int32_t RUN_PLANT_SPARE = 1, RUN_PLANT_SHOOTER = 0;
constexpr float SMASHER_X = 3248.0f, SMASHER_Y = 64.0f, SMASHER_TRIGGER = 3040.0f;

// Brush pairs hang from y -48, then -32.
constexpr float BRUSH_FIRST_Y = -48.0f, BRUSH_SECOND_Y = -32.0f;

const stage_frame_desc STAGE = {
    .setup = stage_3_1_setup,
    .draw = stage_3_1_draw,
    .tick = stage_3_1_tick,
    .lights = stage_3_1_lights,
    .music = music_desc_overworld,
    .darkness = {0.2f, 0.15f, 0.2f, 0.9f},
    .level_style = STYLE_BY_WORLD,
};

void flyer_spawn(game_state *s, const flyer_entry &f) {
    if (f.circler)
        winged_circler_spawn(s, f.x, f.y, f.a, f.b);
    else
        winged_patroller_spawn(s, f.x, f.y, f.a, f.b, f.c, f.d);
}
} // namespace

game_state *stage_3_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_3_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_3_1_new);
    for (const flyer_entry &f : FLYERS)
        flyer_spawn(s, f);
    for (int k = 0; k < PERCH_COUNT; k++)
        perch_block_spawn(s, PERCH_FIRST_X + PERCH_STEP * k, PERCH_Y);
    if (stage_frame_exit_by_mode(s, stage_3_2_new)) {
        warp_pipe_spawn_door_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_b, stage_3_1_room_new);
        return;
    }
    for (float x : RUN_PLANT_X)
        pipe_plant_spawn(s, x, RUN_PLANT_Y, RUN_PLANT_SPARE, RUN_PLANT_SHOOTER, PIPE_PLANT_DOWN);
    smasher_queue_spawn_at_player_left(s, SMASHER_X, SMASHER_Y, SMASHER_TRIGGER);
    for (const flyer_entry &f : RUN_CIRCLERS)
        flyer_spawn(s, f);
}

void stage_3_1_tick(game_state *s) {
    level_update(s);
    jungle_leaf_step(s);
}

void stage_3_1_draw(game_state *s, render_context *render) {
    jungle_backdrop_draw(s, render);
    level_draw(s, render);
    jungle_brush_draw(s, render, BRUSH_FIRST_Y, BRUSH_SECOND_Y);
}

void stage_3_1_lights(game_state *s, render_context *render) {
    jungle_shafts_draw(s, render);
}
