/*
 * Sets up stage 7-1 on the world-7 frame descriptor. Its setup loads the layout, runs the common
 * level setup and routes restarts to stage_7_1_new. It then adds coin blocks, loose coins, the
 * eight tightropes and five queued smashers from tables, spawns the rope striker and names 7-2 as
 * the chained exit. Each tick updates the level before the striker, and each draw puts the sky and
 * a slow skyline behind the level, with the striker drawn last.
 */
#include "stages/world7/stage_7_1.h"

#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/lifts.h"
#include "actors/rope_striker.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/world7_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_7_1";

// Stage coins 0 to 2 in the blocks over the first pillars, 3 to 5 loose.
constexpr float COIN_BLOCK_X[] = {352.0f, 368.0f, 384.0f};
constexpr float COIN_BLOCK_Y = 64.0f;
constexpr float COIN_X[] = {1152.0f, 1216.0f, 1424.0f};
constexpr float COIN_Y = 96.0f;

// Each rope hangs from (x, y) to right_x, its line 15 px lower.
struct rope_entry {
    float x, y, right_x;
    // Selects tightrope_spawn_fragile over tightrope_spawn; three of the eight entries set it.
    bool fragile;
};
constexpr rope_entry ROPES[] = {
    {112.0f, 208.0f, 224.0f, false},   {544.0f, 208.0f, 1120.0f, false},
    {1232.0f, 144.0f, 1428.8f, true}, // ends 4.8 px inside the pillar
    {1584.0f, 208.0f, 1840.0f, false}, {1856.0f, 192.0f, 2240.0f, false},
    {2256.0f, 208.0f, 2416.0f, true},  {2640.0f, 192.0f, 2768.0f, true},
    {2784.0f, 208.0f, 2912.0f, false},
};
// Ties the table to a count of eight, so adding or removing a rope fails to compile until this
// check changes too.
static_assert(sizeof ROPES / sizeof ROPES[0] == 8);

// One smasher through each of ropes 3 to 7, the last rising from below.
struct smasher_entry {
    // Each entry carries its own queue function, so one loop in setup can queue all five different
    // smasher kinds with their start point and trigger x.
    void (*queue)(game_state *, float x, float y, float trigger_x);
    float x, y, trigger_x;
};
const smasher_entry SMASHERS[] = {
    {smasher_queue_spawn_at_player_drop_a, 1664.0f, -32.0f, 1648.0f},
    {smasher_queue_spawn_at_player_drop_c, 2048.0f, -32.0f, 1984.0f},
    {smasher_queue_spawn_at_player_drop_b, 2352.0f, -32.0f, 2288.0f},
    {smasher_queue_spawn_at_player_cow_down, 2704.0f, -32.0f, 2672.0f},
    {smasher_queue_spawn_at_player_cow_up, 2832.0f, 256.0f, 2816.0f},
};

// Slower than the skylines of the other stages: the level is 30 px shorter.
constexpr double SKYLINE_PARALLAX = 0.35;
constexpr float SKYLINE_Y = 142.0f;

const stage_frame_desc STAGE = world7_desc(stage_7_1_setup, stage_7_1_draw, stage_7_1_tick);
} // namespace

game_state *stage_7_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_7_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_7_1_new);
    for (float x : COIN_BLOCK_X)
        item_block_spawn_content(s, x, COIN_BLOCK_Y, ITEM_CONTENT_COIN);
    for (float x : COIN_X)
        coin_spawn(s, x, COIN_Y);
    for (const rope_entry &r : ROPES) {
        if (r.fragile)
            tightrope_spawn_fragile(s, r.x, r.y, r.right_x);
        else
            tightrope_spawn(s, r.x, r.y, r.right_x);
    }
    for (const smasher_entry &m : SMASHERS)
        m.queue(s, m.x, m.y, m.trigger_x);
    actor_rope_striker_spawn();
    // The result is ignored: nothing in this stage's setup depends on the play mode.
    stage_frame_exit_by_mode(s, stage_7_2_new);
}

void stage_7_1_tick(game_state *s) {
    level_update(s);
    // Runs after level_update, so the striker acts on the state this frame's level update has
    // already produced.
    actor_rope_striker_update(s);
}

void stage_7_1_draw(game_state *s, render_context *render) {
    draw_sky_rows(WORLD7_SKY_BRIGHT_RG, WORLD7_SKY_BRIGHT_B);
    world7_skyline_draw(s, render, BMP_M_STAGE_ONE, SKYLINE_PARALLAX, SKYLINE_Y);
    level_draw(s, render);
    actor_rope_striker_draw(s);
}
