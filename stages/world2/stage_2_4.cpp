/*
 * Builds stage 2-4 on the shared stage frame, with the seaside music, no lights slot and no
 * darkness. Setup loads the layout and runs the common level init before anything is spawned, and
 * makes this stage its own restart. It then adds the sea, one walker emitter per EMITTERS row and
 * the world coin, and chains the exit to castle 2. Each tick updates the level, then the sea. Each
 * draw paints the sky, clouds and hills, then the level, then the sea on top.
 */
#include "stages/world2/stage_2_4.h"

#include <allegro5/allegro.h>

#include "actors/burrowers.h"
#include "actors/coins.h"
#include "actors/liquid.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_2.h"
#include "stages/stage_frame.h"
#include "stages/world2/seaside.h"

namespace {
constexpr const char *LAYOUT = "stage_2_4";

// Goes in the count column in place of a positive count and reaches walker_emitter_spawn
// unchanged.
constexpr int32_t ENDLESS = -1;
// Each row gives the spawn point, the x that triggers it, the horizontal speed in px a frame, the
// period in seconds and the count, in the order walker_emitter_spawn takes them.
struct emitter_entry {
    float x, y, trigger_x, vx, period_s;
    int32_t count;
};
// One at each spout end, left to right (heads A to L; J throws nothing). The
// walkers' motion holds them to 3 px a frame, whatever the speed given here;
// the foam keeps the given speed.
constexpr emitter_entry EMITTERS[] = {{560.0f, 80.0f, 480.0f, -2.5f, 0.5f, 5},
                                      {624.0f, 80.0f, 480.0f, 2.5f, 0.5f, 5},
                                      {784.0f, 128.0f, 480.0f, -2.5f, 0.5f, ENDLESS},
                                      {816.0f, 128.0f, 480.0f, 2.5f, 0.5f, ENDLESS},
                                      {1392.0f, 80.0f, 1376.0f, -2.5f, 0.3f, ENDLESS},
                                      {1424.0f, 80.0f, 1424.0f, 2.5f, 1.0f, ENDLESS},
                                      {1680.0f, 128.0f, 1680.0f, -4.0f, 0.2f, ENDLESS},
                                      {1744.0f, 128.0f, 1680.0f, 4.0f, 0.2f, ENDLESS},
                                      {2048.0f, 64.0f, 1984.0f, -2.5f, 0.3f, ENDLESS},
                                      {2080.0f, 64.0f, 1984.0f, 2.5f, 0.3f, 20},
                                      {2224.0f, 112.0f, 1984.0f, -5.5f, 0.5f, 20},
                                      {2256.0f, 112.0f, 2352.0f, 2.5f, 0.3f, ENDLESS},
                                      {2368.0f, 80.0f, 2240.0f, -2.5f, 0.5f, 3},
                                      {2432.0f, 80.0f, 2240.0f, 2.5f, 0.5f, ENDLESS},
                                      {2544.0f, 112.0f, 2544.0f, -4.5f, 0.2f, ENDLESS},
                                      {2576.0f, 112.0f, 2544.0f, 4.5f, 2.5f, 2},
                                      {2656.0f, 112.0f, 2544.0f, -4.5f, 1.7f, 2},
                                      {2720.0f, 112.0f, 2544.0f, 4.5f, 0.2f, ENDLESS},
                                      {3056.0f, 144.0f, 3056.0f, 4.5f, 1.0f, 1},
                                      {3328.0f, 112.0f, 3072.0f, -4.5f, 1.0f, 1}};
// Pins the table at twenty rows.
static_assert(sizeof EMITTERS / sizeof EMITTERS[0] == 20);

constexpr float WORLD_COIN_X = 3376.0f, WORLD_COIN_Y = 176.0f; // under the goal platform

constexpr unsigned char SKY_R = 200, SKY_G = 240, SKY_B = 255;
constexpr float HILLS_PARALLAX = 0.5f, HILLS_Y = 128.0f;

const stage_frame_desc STAGE = {
    .setup = stage_2_4_setup,
    .draw = stage_2_4_draw,
    .tick = stage_2_4_tick,
    .lights = nullptr,
    .music = music_desc_seaside,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_2_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_2_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_2_4_new);
    seaside_sea_spawn(s, render);
    for (const emitter_entry &e : EMITTERS)
        walker_emitter_spawn(s, e.x, e.y, e.trigger_x, e.vx, e.period_s, e.count);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    // The result is not checked, so the emitters, the world coin and the sea are in place in every
    // mode.
    stage_frame_exit_by_mode(s, castle_2_new);
}

void stage_2_4_tick(game_state *s) {
    level_update(s);
    liquid_update(s);
}

void stage_2_4_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(SKY_R, SKY_G, SKY_B));
    draw_at(render, BMP_BG_CLOUDS, 0.0f, 0.0f);
    // The hills move at half the camera offset, so offset_x -800 draws them at x -400; the clouds
    // stay at the origin.
    draw_at(render, BMP_BG_HILLS2, HILLS_PARALLAX * s->camera.offset_x[0], HILLS_Y);
    level_draw(s, render);
    // The sea is drawn after the level, so it covers whatever part of the level it overlaps.
    seaside_sea_draw(s);
}
