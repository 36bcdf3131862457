#include "stages/castles/castle_5.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_poof_trap.h"
#include "actors/boss_vine_plant.h"
#include "actors/launchers.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/scene_letter.h"
#include "stages/world6/stage_6_1.h"

namespace {
constexpr const char *LAYOUT = "castle_5";

// Over the first row of bulb hoppers; the trigger is 1300.8 as the platform
// looks only every 0.1 s.
constexpr float RIDE_X = 1296.0f, RIDE_Y = 128.0f, RIDE_TRIGGER_X = 1300.8f, RIDE_FALL_X = 1520.0f;
constexpr float RIDE_SPEED = 1.0f;

// The scroll-right camera keeps the view's right edge near 1968 then, so the
// bullet enters at the screen's edge.
constexpr float BULLET_TRIGGER_X = 1632.0f; // the player's right edge beyond it
constexpr float BULLET_X = 1952.0f, BULLET_Y = 80.0f, BULLET_VX = -2.0f;

constexpr float TRAP_X = 3296.0f, TRAP_Y = 160.0f;
constexpr float DOOR_X = 3472.0f, DOOR_Y = 144.0f, DOOR_TRIGGER_X = 3392.0f;
constexpr float BACKDROP_PARALLAX = 0.01f;

// Stage coins 0 to 9 in this order.
constexpr castle_coin COINS[] = {
    {336.0f, 208.0f, false}, {352.0f, 208.0f, false},  {976.0f, 80.0f, false},
    {1104.0f, 80.0f, false}, {1280.0f, 80.0f, false},  {1568.0f, 112.0f, true},
    {1584.0f, 112.0f, true}, {2016.0f, 144.0f, false}, {2176.0f, 176.0f, false},
    {2560.0f, 80.0f, false},
};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

const castle_desc CASTLE = {
    .setup = castle_5_setup,
    .draw = castle_5_draw,
    .tick = castle_5_tick,
    .lights = level_draw_lights,
    .darkness = {0.1f, 0.2f, 0.1f, 0.1f},
    .own = castle_5_new,
    .normal_exit = scene_letter_4_new,
    .run_exit = stage_6_1_new,
    .figure = {},
};
} // namespace

castle_5_record castle_5_statics = {};
namespace {
[[maybe_unused]] const bool castle_5_statics_kept =
    statics_register("castle 5", &castle_5_statics, sizeof castle_5_statics);
} // namespace

void castle_5_statics_reset() {
    castle_5_statics = {};
}

game_state *castle_5_new() {
    return castle_frame_new(&CASTLE);
}

void castle_5_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_5_statics.fade);
    trigger_platform_spawn_falling(s, RIDE_X, RIDE_Y, RIDE_TRIGGER_X, RIDE_FALL_X,
                                   PLATFORM_DIR_RIGHT, RIDE_SPEED, nullptr);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    castle_5_statics.bullet_fired = 0;
    boss_vine_plant_spawn();
    actor_poof_trap_spawn(TRAP_X, TRAP_Y);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    castle_frame_exit_by_mode(s, &CASTLE);
}

void castle_5_tick(game_state *s) {
    level_update(s);
    // Marked before the spawn: a full pool means no bullet for the whole run.
    if (s->player.box.x2 > BULLET_TRIGGER_X && !castle_5_statics.bullet_fired) {
        castle_5_statics.bullet_fired = 1;
        bullet_spawn(s, BULLET_X, BULLET_Y, BULLET_VX);
    }
    boss_vine_plant_update(s);
    actor_exit_door_update(s);
    player_clamp_top(s, CASTLE_CEILING_Y);
    actor_poof_trap_update(s);
}

void castle_5_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_at(render, BMP_BG_PIPE_CASTLE, BACKDROP_PARALLAX * s->camera.offset_x[0], 0.0f);
    actor_exit_door_draw(s, render);
    boss_vine_plant_draw(s, render);
    level_draw(s, render);
    castle_frame_fade(s, render, &castle_5_statics.fade);
    // Over the veil: the decoy shows from the start.
    actor_poof_trap_draw(s, render);
}
