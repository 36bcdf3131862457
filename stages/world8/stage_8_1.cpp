/*
 * Builds stage 8-1. The setup loads the layout, runs the common init and registers the restart
 * factory. It then spawns the lava sea, the smasher trap block, two queued knife hoppers, the
 * dark-world sign, a hidden block and six trap blades. Next it hands the sea its seven spouts and
 * sets 8-2 as the exit. Each tick updates the level before the sea. The draw gives the lava
 * backdrop view 0's offset, then draws the level and the sea. The lights slot draws the lava glow
 * at the shared world-8 height.
 */
#include "stages/world8/stage_8_1.h"

#include "actors/actor_lava_sea.h"
#include "actors/chasers.h"
#include "actors/drifters.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/world8_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_8_1";

constexpr float TRAP_BLOCK_X = 160.0f, TRAP_BLOCK_Y = 160.0f;
struct place {
    float x, y;
};
constexpr place KNIFE_HOPPERS[] = {{1968.0f, 192.0f}, {2368.0f, 160.0f}};
constexpr float SIGN_X = 64.0f, SIGN_Y = 208.0f, SIGN_SIZE = 16.0f;
constexpr float HIDDEN_BLOCK_X = 176.0f, HIDDEN_BLOCK_Y = 96.0f;

// Six blades in a row on the floor, all springing once the player's right
// edge passes 192.
constexpr float BLADE_FIRST_X = 192.0f, BLADE_STEP = 16.0f, BLADE_Y = 208.0f;
constexpr int BLADE_COUNT = 6;
constexpr float BLADE_TRIGGER_X = 192.0f;

// x and period (seconds) of each spout, in the order they are added. The
// periods stay single-precision: 0.7f makes a 41-frame timer, 0.7 would
// make 42.
struct spout_entry {
    float x, period;
};
constexpr spout_entry SPOUTS[] = {{528.0f, 1.0f},  {1056.0f, 0.7f}, {1664.0f, 1.2f},
                                  {2160.0f, 1.1f}, {2560.0f, 1.1f}, {2672.0f, 0.9f},
                                  {2848.0f, 0.8f}};
static_assert(sizeof SPOUTS / sizeof SPOUTS[0] == 7);

const stage_frame_desc STAGE =
    world8_desc(stage_8_1_setup, stage_8_1_draw, stage_8_1_tick, stage_8_1_lights, 1);
} // namespace

game_state *stage_8_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_8_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_8_1_new);
    actor_lava_sea_spawn(s);
    // This block holds a smasher rather than a coin.
    item_block_spawn_content(s, TRAP_BLOCK_X, TRAP_BLOCK_Y, ITEM_CONTENT_SMASHER);
    for (const place &p : KNIFE_HOPPERS)
        knife_hopper_queue_spawn(s, p.x, p.y);
    // A 16 by 16 sign box at (64, 208), showing the dark-world picture.
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_SIZE, SIGN_SIZE, BMP_DARK_WORLD_SIGN);
    hidden_block_spawn(s, HIDDEN_BLOCK_X, HIDDEN_BLOCK_Y);
    // The blade x runs from 192 at k 0 to 272 at k 5, 16 px a step. All six share one trigger, so
    // they spring on the same frame.
    for (int k = 0; k < BLADE_COUNT; k++)
        trap_blade_queue_spawn_at_player(s, BLADE_FIRST_X + BLADE_STEP * static_cast<float>(k),
                                         BLADE_Y, BLADE_TRIGGER_X);
    for (const spout_entry &sp : SPOUTS)
        actor_lava_sea_add_spout(sp.x, sp.period);
    stage_frame_exit_by_mode(s, stage_8_2_new);
}

void stage_8_1_tick(game_state *s) {
    level_update(s);
    // The sea updates after the level, so it sees the player where this frame's movement left
    // them.
    actor_lava_sea_update(s);
}

void stage_8_1_draw(game_state *s, render_context *render) {
    // The backdrop scrolls with view 0's horizontal offset.
    world8_lava_backdrop(s, render, s->camera.offset_x[0]);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
}

void stage_8_1_lights(game_state *s, render_context *render) {
    draw_lava_glow_lights(s, render, WORLD8_GLOW_Y);
}
