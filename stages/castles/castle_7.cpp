#include "stages/castles/castle_7.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/boss_sky_dropper.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/scene_letter.h"
#include "stages/world8/stage_8_1.h"

namespace {
constexpr const char *LAYOUT = "castle_7";

constexpr float BOSS_X = 3184.0f, BOSS_Y = 136.0f; // asleep on the bridge
constexpr float DOOR_X = 3376.0f, DOOR_Y = 144.0f, DOOR_TRIGGER_X = 3168.0f;

constexpr castle_fire_bar FIRE_BARS[] = {
    {120.0f, 228.0f, 4, -0.03f}, {264.0f, 228.0f, 4, -0.03f}, {1160.0f, 64.0f, 8, -0.1f},
    {1384.0f, 64.0f, 16, 0.01f}, {1624.0f, 40.0f, 4, -0.3f},  {1608.0f, 232.0f, 4, 0.3f},
};

// Stage coins 0 to 9 in this order.
constexpr castle_coin COINS[] = {
    {272.0f, 32.0f, false},   {288.0f, 32.0f, false},   {976.0f, 208.0f, false},
    {1568.0f, 48.0f, false},  {2032.0f, 144.0f, false}, {2208.0f, 96.0f, true},
    {2224.0f, 96.0f, true},   {2464.0f, 144.0f, false}, {2624.0f, 144.0f, false},
    {3248.0f, 160.0f, false},
};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The sky: black at the top to (33, 33, 67) at the bottom.
constexpr int SKY_RG_DIV = 8, SKY_B_DIV = 4;

// Nine copies of the picture's top-left 957 by 60, at half size, along the
// bottom of the screen at 0.15 of the camera's speed.
constexpr int BUSHES = 9;
constexpr float BUSH_SRC[4] = {0.0f, 0.0f, 957.0f, 60.0f};
constexpr float BUSH_STEP = 475.0f, BUSH_Y = 240.0f, BUSH_W = 475.0f, BUSH_H = 30.0f;
constexpr float BUSH_PARALLAX = 0.15f;
constexpr color BUSH_TINT = {0.1f, 0.1f, 0.1f, 0.3f};

const castle_desc CASTLE = {
    .setup = castle_7_setup,
    .draw = castle_7_draw,
    .tick = castle_7_tick,
    .lights = nullptr,
    .darkness = {},
    .own = castle_7_new,
    .normal_exit = scene_letter_6_new,
    .run_exit = stage_8_1_new,
    .figure = {},
};
} // namespace

castle_fade castle_7_fade = {};
namespace {
[[maybe_unused]] const bool castle_7_fade_kept =
    statics_register("castle 7 fade", &castle_7_fade, sizeof castle_7_fade);
} // namespace

game_state *castle_7_new() {
    return castle_frame_new(&CASTLE);
}

void castle_7_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_7_fade);
    boss_sky_dropper_spawn(BOSS_X, BOSS_Y);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    castle_frame_place_fire_bars(s, FIRE_BARS, sizeof FIRE_BARS / sizeof FIRE_BARS[0]);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    castle_frame_exit_by_mode(s, &CASTLE);
}

void castle_7_tick(game_state *s) {
    // Before the level moves the player: the door answers to the last tick's centre.
    actor_exit_door_update(s);
    level_update(s);
    player_clamp_top(s, CASTLE_CEILING_Y);
    boss_sky_dropper_update(s);
}

void castle_7_draw(game_state *s, render_context *render) {
    // The sky covers the screen whole: no clear first.
    draw_sky_rows(SKY_RG_DIV, SKY_B_DIV);
    const float ox = s->camera.offset_x[0];
    for (int k = 0; k < BUSHES; k++) {
        const float dst[4] = {BUSH_PARALLAX * ox + BUSH_STEP * static_cast<float>(k), BUSH_Y,
                              BUSH_W, BUSH_H};
        draw_tinted_scaled(render, BMP_BG_DISTANT_BUSHES, BUSH_SRC, dst, BUSH_TINT);
    }
    // Behind the door and the level: it sinks out of sight behind the ground.
    boss_sky_dropper_draw(s, render);
    actor_exit_door_draw(s, render);
    level_draw(s, render);
    castle_frame_fade(s, render, &castle_7_fade);
}
