/*
 * Builds stage 7-3's state. The setup loads the layout, runs the common level init and registers
 * this factory for restarts. It then places the ten stage coins, loose or inside item blocks, and
 * the cloud bomber. The pipe into the side room is added only when stage_frame_exit_by_mode, which
 * sets 7-4 as the exit, returns true. Each tick updates the level, clamps the player's top and
 * then moves the bomber; the draw layers the sky, the skyline, the level and the bomber in that
 * order.
 */
#include "stages/world7/stage_7_3.h"

#include "actors/cloud_bomber.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "stages/world7/world7_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_7_3";

// Stage coins 0 to 9 in this order; the side room goes on from 10.
struct coin_entry {
    float x, y;
    bool block;
};
// An entry with block set is spawned as an item block holding a coin rather than a loose coin. For
// example, entry 0 at (80, 128) is a block.
constexpr coin_entry COINS[] = {
    {80.0f, 128.0f, true},    {272.0f, 80.0f, true},   {640.0f, 128.0f, false},
    {1104.0f, 112.0f, false}, {1504.0f, 96.0f, false}, {2032.0f, 144.0f, false},
    {2512.0f, 128.0f, true},  {2688.0f, 128.0f, true}, {2864.0f, 128.0f, true},
    {2976.0f, 128.0f, true},
};
// Keeps the count at ten, since the side room's coins are numbered on from 10.
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The bomber comes back after a stomp only while the view is left of this.
constexpr float BOMBER_RESPAWN_X = 400.0f;
constexpr int32_t BOMBER_SLOW = 0;

// The brick column before the goal reaches the level's top: no going over it.
constexpr float CEILING_Y = -2.0f;

constexpr float PIPE_X = 704.0f, PIPE_Y = 128.0f;

constexpr double SKYLINE_PARALLAX = 0.25;
constexpr float SKYLINE_Y = 158.0f;

const stage_frame_desc STAGE = world7_desc(stage_7_3_setup, stage_7_3_draw, stage_7_3_tick);
} // namespace

game_state *stage_7_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_7_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_7_3_new);
    for (const coin_entry &c : COINS) {
        if (c.block)
            item_block_spawn_content(s, c.x, c.y, ITEM_CONTENT_COIN);
        else
            coin_spawn(s, c.x, c.y);
    }
    // The bomber starts at the same x that bounds its respawn.
    actor_cloud_bomber_spawn(s, BOMBER_RESPAWN_X, BOMBER_SLOW);
    // When this returns false, the stage gets no pipe and the side room cannot be reached.
    if (stage_frame_exit_by_mode(s, stage_7_4_new))
        warp_pipe_spawn_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_b, stage_7_3_room_new);
}

void stage_7_3_tick(game_state *s) {
    level_update(s);
    // Runs after level_update so it corrects the position that frame's movement produced, before
    // the bomber reacts to it.
    player_clamp_top(s, CEILING_Y);
    actor_cloud_bomber_update(s);
}

void stage_7_3_draw(game_state *s, render_context *render) {
    draw_sky_rows(WORLD7_SKY_BRIGHT_RG, WORLD7_SKY_BRIGHT_B);
    world7_skyline_draw(s, render, BMP_M_STAGE_TWO, SKYLINE_PARALLAX, SKYLINE_Y);
    level_draw(s, render);
    // Drawn last so the bomber shows over the level.
    actor_cloud_bomber_draw(s, render);
}
