/*
 * Builds stage 7-4. The setup loads the layout, runs the common init and registers the restart
 * factory. It then adds two loose coins, the dragon coin, the balloon and two hidden blocks, and
 * queues four smashers that wait for the player. Finally it sets castle 7 as the exit. Ticks run
 * the level alone; the draw paints the dark sky, the skyline and then the level.
 */
#include "stages/world7/stage_7_4.h"

#include "actors/balloons.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_7.h"
#include "stages/world7/world7_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_7_4";

struct place {
    float x, y;
};
// Stage coins 0 and 1, over the balloon; the hidden blocks give 2 and 3.
constexpr place COINS[] = {{1088.0f, 64.0f}, {1104.0f, 64.0f}};
constexpr place DRAGON_COIN = {2624.0f, 224.0f};
constexpr place BALLOON = {1088.0f, 112.0f};
constexpr place HIDDEN_BLOCKS[] = {{3184.0f, 176.0f}, {3200.0f, 96.0f}};

// Each falls from above the level once the player's right edge passes its
// trigger; those at 1352 and 3256 break a pair of bricks on the way.
struct smasher_entry {
    float x, trigger_x;
};
constexpr smasher_entry SMASHERS[] = {
    {944.0f, 928.0f}, {1352.0f, 1328.0f}, {2840.0f, 2816.0f}, {3256.0f, 3200.0f}};
// A negative y starts every smasher above the level's top edge.
constexpr float SMASHER_Y = -16.0f;

constexpr double SKYLINE_PARALLAX = 0.25;
constexpr float SKYLINE_Y = 170.0f;

const stage_frame_desc STAGE = world7_desc(stage_7_4_setup, stage_7_4_draw, stage_7_4_tick);
} // namespace

game_state *stage_7_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_7_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_7_4_new);
    for (const place &c : COINS)
        coin_spawn(s, c.x, c.y);
    world_coin_spawn(s, DRAGON_COIN.x, DRAGON_COIN.y);
    balloon_spawn(s, BALLOON.x, BALLOON.y);
    for (const place &b : HIDDEN_BLOCKS)
        hidden_block_spawn(s, b.x, b.y);
    for (const smasher_entry &m : SMASHERS)
        smasher_queue_spawn_at_player_drop_d(s, m.x, SMASHER_Y, m.trigger_x);
    // The result is not used, since this stage has no side door to gate.
    stage_frame_exit_by_mode(s, castle_7_new);
}

void stage_7_4_tick(game_state *s) {
    level_update(s);
}

void stage_7_4_draw(game_state *s, render_context *render) {
    draw_sky_rows(WORLD7_SKY_DARK_RG, WORLD7_SKY_DARK_B);
    world7_skyline_draw(s, render, BMP_M_STAGE_FOUR, SKYLINE_PARALLAX, SKYLINE_Y);
    level_draw(s, render);
}
