/*
 * Builds stage 8-4, with three registered statics: the thunder countdown, the bullet countdown and
 * the bullet row step. The setup arms the first flash 100 frames out, then spawns the cloud rider,
 * a springy chaser, three trap blades and the dragon coin, and sets 8-3 as the exit. Each tick
 * runs the level, the bullets, the rider and the thunder. bullets_step fires along two stretches
 * of the course, and fire_bullet picks the row. The draw reads the thunder countdown to choose a
 * red or a black clear. stage_8_4_statics_reset zeroes all three statics.
 */
#include "stages/world8/stage_8_4.h"

#include <allegro5/allegro.h>

#include "actors/chasers.h"
#include "actors/cloud_rider.h"
#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/launchers.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/world8_frame.h"

// Frames left until the next flash; the draw paints the sky red while it is 10 or less.
int32_t stage_8_4_thunder_countdown = 0;
int32_t stage_8_4_bullet_countdown = 0;
int32_t stage_8_4_bullet_step = 0;
namespace {
// Each registration runs during static initialization, because its result initialises a
// namespace-scope constant. It passes the name, the address and the byte size of its static.
[[maybe_unused]] const bool stage_8_4_thunder_countdown_kept = statics_register(
    "8-4 thunder countdown", &stage_8_4_thunder_countdown, sizeof stage_8_4_thunder_countdown);
[[maybe_unused]] const bool stage_8_4_bullet_countdown_kept = statics_register(
    "8-4 bullet countdown", &stage_8_4_bullet_countdown, sizeof stage_8_4_bullet_countdown);
[[maybe_unused]] const bool stage_8_4_bullet_step_kept =
    statics_register("8-4 bullet step", &stage_8_4_bullet_step, sizeof stage_8_4_bullet_step);
} // namespace

namespace {
constexpr const char *LAYOUT = "stage_8_4";

constexpr int32_t THUNDER_FIRST = 100;  // frames after the setup
constexpr int32_t THUNDER_SOUND_AT = 9; // the clap is heard in the flash's third frame
constexpr int32_t THUNDER_RED_FROM = 10;
// Relies on SND_THUNDER1 to SND_THUNDER5 being consecutive; the assert pins the count at five.
constexpr int THUNDER_SOUNDS = SND_THUNDER5 - SND_THUNDER1 + 1;
static_assert(THUNDER_SOUNDS == 5);
// After a flash the countdown is reloaded to rand_range(90, 180) minus one.
constexpr int THUNDER_GAP_MIN = 90, THUNDER_GAP_SPAN = 180; // frames between flashes

constexpr float SPRINGY_X = 512.0f, SPRINGY_Y = 224.0f;
struct blade_entry {
    float x, y, trigger_x;
};
// The first two blades trigger 8 px before their own x.
constexpr blade_entry BLADES[] = {
    {640.0f, 224.0f, 632.0f},
    {1472.0f, 224.0f, 1464.0f},
    {1968.0f, 224.0f, 1971.2f}, // under the dragon coin, just past its x
};
constexpr float WORLD_COIN_X = 1968.0f, WORLD_COIN_Y = 208.0f;

// The two stretches of bullets: the player's right edge strictly between
// the bounds, one bullet every period frames.
struct bullet_stretch {
    float left, right;
    int32_t period;
};
constexpr bullet_stretch STRETCHES[] = {{1152.0f, 1664.0f, 30}, {1984.0f, 2464.0f, 15}};
// Taken from the table's size, so rows can be added to STAGE_8_4_BULLET_ROWS without changing
// this.
constexpr int BULLET_ROW_COUNT = sizeof STAGE_8_4_BULLET_ROWS / sizeof STAGE_8_4_BULLET_ROWS[0];
constexpr float BULLET_ROW_H = 16.0f, BULLET_VX = -2.0f;

constexpr double CASTLE_PARALLAX = 0.1;
constexpr float CASTLE_X = 500.0f, CASTLE_Y = 30.0f;

const stage_frame_desc STAGE =
    world8_desc(stage_8_4_setup, stage_8_4_draw, stage_8_4_tick, stage_8_4_lights, 4);

void fire_bullet(game_state *s) {
    // The step advances before use, so after a reset the first bullet uses row index 1. The step
    // wraps to 0 when it reaches the row count.
    stage_8_4_bullet_step++;
    if (stage_8_4_bullet_step >= BULLET_ROW_COUNT) stage_8_4_bullet_step = 0;
    // The bullet starts at view 0's right edge and moves left 2 px a frame. A row value of 5 puts
    // it at y 80.
    bullet_spawn(s, s->camera.view[0].x2,
                 BULLET_ROW_H * static_cast<float>(STAGE_8_4_BULLET_ROWS[stage_8_4_bullet_step]),
                 BULLET_VX);
}

void bullets_step(game_state *s) {
    // While the player is dying, no bullet fires and the countdown stays frozen.
    if (s->player.dying) return;
    const float r = s->player.box.x2;
    // Held at 0 rather than run down for as long as the program runs, which
    // would overflow it in the end; both stretches only ask for 0 or less.
    if (stage_8_4_bullet_countdown > 0) stage_8_4_bullet_countdown--;
    for (const bullet_stretch &st : STRETCHES)
        if (st.left < r && r < st.right && stage_8_4_bullet_countdown <= 0) {
            fire_bullet(s);
            stage_8_4_bullet_countdown = st.period;
        }
}

// The clap goes out at x 0, left of every view's pan band: always heard on
// the left.
void thunder_step(game_state *s) {
    if (stage_8_4_thunder_countdown == THUNDER_SOUND_AT)
        sound_queue_push(&s->sounds, SND_THUNDER1 + rand_range(0, THUNDER_SOUNDS), 0.0f);
    // The frame at 0 plus the reload count form one cycle. A draw of 90 reloads 89, so flashes are
    // 90 frames apart. The minimum reload of 89 lies above 10, so the red ends at once.
    if (stage_8_4_thunder_countdown == 0)
        stage_8_4_thunder_countdown = rand_range(THUNDER_GAP_MIN, THUNDER_GAP_SPAN) - 1;
    else
        stage_8_4_thunder_countdown--;
}
} // namespace

game_state *stage_8_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_8_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_8_4_new);
    // Only the thunder countdown is set here. The bullet countdown and row step carry over until
    // stage_8_4_statics_reset.
    stage_8_4_thunder_countdown = THUNDER_FIRST;
    actor_cloud_rider_spawn(s);
    springy_chaser_queue_spawn(s, SPRINGY_X, SPRINGY_Y);
    for (const blade_entry &b : BLADES)
        trap_blade_queue_spawn_at_player(s, b.x, b.y, b.trigger_x);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    stage_frame_exit_by_mode(s, stage_8_3_new);
}

void stage_8_4_tick(game_state *s) {
    level_update(s);
    bullets_step(s);
    actor_cloud_rider_update(s);
    thunder_step(s);
}

void stage_8_4_draw(game_state *s, render_context *render) {
    // Red while the countdown is 10 or less, which covers the eleven frames from 10 down to 0.
    if (stage_8_4_thunder_countdown <= THUNDER_RED_FROM)
        al_clear_to_color(al_map_rgb(100, 50, 50));
    else
        al_clear_to_color(al_map_rgb(0, 0, 0));
    const double ox = static_cast<double>(s->camera.offset_x[0]);
    // The castle scrolls at a tenth of the view; an offset of 1000 places it at x 600.
    draw_at(render, BMP_CASTLE_SHAPE, static_cast<float>(CASTLE_PARALLAX * ox) + CASTLE_X,
            CASTLE_Y);
    level_draw(s, render);
    actor_cloud_rider_draw(s, render);
}

void stage_8_4_lights(game_state *s, render_context *render) {
    // Uses the high glow height, where 8-1 to 8-3 use WORLD8_GLOW_Y.
    draw_lava_glow_lights(s, render, WORLD8_GLOW_HIGH_Y);
}

// With the thunder countdown at 0, the next thunder_step reloads a random gap instead of counting
// from 100.
void stage_8_4_statics_reset() {
    stage_8_4_thunder_countdown = 0;
    stage_8_4_bullet_countdown = 0;
    stage_8_4_bullet_step = 0;
}
