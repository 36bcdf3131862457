/*
 * Builds stage 9-4 on the world-9 frame: the shared layout first, then the eraser button, world
 * coin, sign, ten queued two-hit walkers and the exit to 9-5 by play mode. Each tick runs the
 * world-9 tick, then the cannon, which counts down and fires a leftward bullet from the view's
 * right edge at heights stepped through the table. The index and countdown live outside the state
 * and setup leaves them alone; only stage_9_4_cannon_reset zeroes them.
 */
#include "stages/world9/stage_9_4.h"

#include <algorithm>

#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/eraser_button.h"
#include "actors/launchers.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/signs.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world9/world9_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_4";

constexpr float ERASER_X = 3312.0f, ERASER_Y = 80.0f;
constexpr float WORLD_COIN_X = 2752.0f, WORLD_COIN_Y = 0.0f;
constexpr float SIGN_X = 80.0f, SIGN_Y = 208.0f, SIGN_W = 16.0f, SIGN_H = 16.0f;

struct walker_entry {
    float x, y, trigger_x;
};
constexpr walker_entry WALKERS[] = {
    {800.0f, 176.0f, 784.0f},   {976.0f, 208.0f, 960.0f},   {1296.0f, 208.0f, 1280.0f},
    {1600.0f, 208.0f, 1584.0f}, {1728.0f, 208.0f, 1728.0f}, {2208.0f, 208.0f, 2192.0f},
    {2304.0f, 208.0f, 2288.0f}, {2464.0f, 208.0f, 2448.0f}, {2672.0f, 192.0f, 2656.0f},
    {2832.0f, 192.0f, 2816.0f},
};
static_assert(sizeof WALKERS / sizeof WALKERS[0] == 10);

// The fire stops for good once the view's right edge reaches this: the view
// only moves forward.
constexpr float CANNON_END_X = 2500.0f;
constexpr float CELL = 16.0f, SHOT_VX = -2.0f;
// The reload shortens by a tick for every 20 px of the view's right edge.
constexpr int RELOAD_BASE = 100, RELOAD_MIN = 20;
constexpr double RELOAD_PER_PX = 0.05;

// The foliage scrolls faster than the backdrop, nearer the player.
constexpr double FOLIAGE_PARALLAX = 0.3;

void cannon_fire(game_state *s) {
    const float right = s->camera.view[0].x2;
    // Tested before the countdown, so once the edge passes 2500 the countdown stops and keeps its
    // value.
    if (right >= CANNON_END_X) return;
    // Pre-decrement: a countdown of 0 or 1 fires on this tick, so the first tick after program
    // start fires at once.
    if (--stage_9_4_cannon_countdown > 0) return;
    // The index steps before the shot and wraps from 15 to 0; from 0 the first shot takes entry 1,
    // 4 cells, so y 64.
    stage_9_4_cannon_index =
        stage_9_4_cannon_index + 1 >= STAGE_9_4_CANNON_SHOTS ? 0 : stage_9_4_cannon_index + 1;
    bullet_spawn(s, right, CELL * stage_9_4_cannon_heights[stage_9_4_cannon_index], SHOT_VX);
    // At a right edge of 320 the reload is 100 - 16 = 84 ticks; from 1600 on the product reaches
    // 80 and the floor of 20 holds.
    const int reload = RELOAD_BASE - static_cast<int>(RELOAD_PER_PX * static_cast<double>(right));
    stage_9_4_cannon_countdown = std::max(RELOAD_MIN, reload);
}

const stage_frame_desc STAGE =
    world9_desc(stage_9_4_setup, stage_9_4_draw, stage_9_4_tick, music_desc_athletic);
} // namespace

const float stage_9_4_cannon_heights[STAGE_9_4_CANNON_SHOTS] = {2, 4, 9, 8, 2, 2, 8, 3,
                                                                1, 9, 2, 3, 2, 1, 4, 2};
int32_t stage_9_4_cannon_index = 0;
int32_t stage_9_4_cannon_countdown = 0;
namespace {
[[maybe_unused]] const bool stage_9_4_cannon_index_kept =
    statics_register("9-4 cannon index", &stage_9_4_cannon_index, sizeof stage_9_4_cannon_index);
[[maybe_unused]] const bool stage_9_4_cannon_countdown_kept = statics_register(
    "9-4 cannon countdown", &stage_9_4_cannon_countdown, sizeof stage_9_4_cannon_countdown);
} // namespace

game_state *stage_9_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_9_4_setup(game_state *s, render_context *render, audio_context *audio) {
    world9_lay_out(s, render, audio, LAYOUT, stage_9_4_new);
    eraser_button_spawn(s, ERASER_X, ERASER_Y);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_W, SIGN_H, BMP_HISTORY_ERASER_SIGN);
    for (const walker_entry &w : WALKERS)
        two_hit_walker_queue_spawn(s, w.x, w.y, w.trigger_x);
    stage_frame_exit_by_mode(s, stage_9_5_new);
}

void stage_9_4_tick(game_state *s) {
    world9_tick(s);
    cannon_fire(s);
}

void stage_9_4_draw(game_state *s, render_context *render) {
    world9_draw_over_backdrop(s, render, BMP_BG_MINUS_WORLD, 0);
    const float x =
        static_cast<float>(FOLIAGE_PARALLAX * static_cast<double>(s->camera.offset_x[0]));
    draw_at(render, BMP_BG_FOREST_TWO, x, 0.0f);
}

// After this the next tick short of 2500 fires at once, starting again from entry 1.
void stage_9_4_cannon_reset() {
    stage_9_4_cannon_index = 0;
    stage_9_4_cannon_countdown = 0;
}
