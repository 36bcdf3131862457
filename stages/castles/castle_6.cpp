/*
 * Builds castle 6 from its layout and a few spawns, and runs it through the shared castle frame.
 * The setup loads the layout and lets castle_frame_begin set the exit and restart the fade. It
 * then puts the player on ice and spawns the hopping boss, the door, the coins and, outside the
 * run, the figure. Tick and draw gate the figure with castle_frame_shows_figure, and the draw ends
 * with the fade kept in castle_6_fade.
 */
#include "stages/castles/castle_6.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_npc.h"
#include "actors/boss_hopper.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/theatre_scenes.h"
#include "stages/world6/ice_cave.h"
#include "stages/world7/stage_7_1.h"

namespace {
constexpr const char *LAYOUT = "castle_6";

constexpr float BOSS_X = 3168.0f, BOSS_Y = 128.0f;
constexpr float DOOR_X = 3424.0f, DOOR_Y = 144.0f, DOOR_TRIGGER_X = 3360.0f;
constexpr float BACKDROP_PARALLAX = 0.01f;

// Stage coins 0 to 8 in this order.
constexpr castle_coin COINS[] = {
    {240.0f, 208.0f, false},  {368.0f, 208.0f, false},  {960.0f, 112.0f, true},
    {1600.0f, 160.0f, true},  {1616.0f, 160.0f, true},  {1776.0f, 160.0f, false},
    {2400.0f, 176.0f, false}, {2656.0f, 176.0f, false}, {3040.0f, 176.0f, false},
};
static_assert(sizeof COINS / sizeof COINS[0] == 9);

// The padding is the panel's: the lines are shown as they stand.
constexpr char FIGURE_TEXT[] = "Yeah, I used to work for Dreknar. The hours were\ngood, and he "
                               "always paid in small, spinning    \ngold coins.          "
                               "                          \n";
// Fails the build if the literal's length without its terminator changes from 145, so its spaces
// and line breaks cannot be edited away unnoticed.
static_assert(sizeof FIGURE_TEXT - 1 == 145);

const castle_desc CASTLE = {
    .setup = castle_6_setup,
    .draw = castle_6_draw,
    .tick = castle_6_tick,
    .lights = level_draw_lights,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .own = castle_6_new,
    .normal_exit = scene_b_new,
    .run_exit = stage_7_1_new,
    // One figure and one text, whoever plays.
    .figure = {.x = 3328.0f,
               .y = 160.0f,
               .pimbor_frame = frame_npc_castle_6,
               .pimbor_text = FIGURE_TEXT,
               .others_frame = frame_npc_castle_6,
               .others_text = FIGURE_TEXT,
               .none_for_dalvet = false},
};
} // namespace

castle_fade castle_6_fade = {};
namespace {
// Never read: its initializer registers castle_6_fade once, at static initialization.
[[maybe_unused]] const bool castle_6_fade_kept =
    statics_register("castle 6 fade", &castle_6_fade, sizeof castle_6_fade);
} // namespace

game_state *castle_6_new() {
    return castle_frame_new(&CASTLE);
}

void castle_6_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_6_fade);
    // Set after castle_frame_begin, so level_init_common has already run by the time the ground is
    // set to ice for this stage.
    s->player.ground_type = GROUND_ICE;
    boss_hopper_spawn(s, BOSS_X, BOSS_Y);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    if (castle_frame_exit_by_mode(s, &CASTLE)) castle_frame_place_figure(s, &CASTLE);
}

void castle_6_tick(game_state *s) {
    level_update(s);
    boss_hopper_update(s);
    actor_exit_door_update(s);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_update(s);
    // Runs after every update in this tick, so nothing later in the tick moves the player above
    // CASTLE_CEILING_Y (-8) before the draw.
    player_clamp_top(s, CASTLE_CEILING_Y);
}

void castle_6_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    const float ox = s->camera.offset_x[0];
    // The pipe castle picture, mirrored, moves at 0.01 of the camera's offset: at offset_x[0] =
    // -2000 it sits at -20.
    draw_flipped(render, BMP_BG_PIPE_CASTLE, BACKDROP_PARALLAX * ox, 0.0f);
    ice_cave_draw(render, ox);
    actor_exit_door_draw(s, render);
    level_draw(s, render);
    // Drawn after level_draw, so unlike the castle 4 giant this boss shows in front of the tiles.
    boss_hopper_draw(s, render);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_draw(s, render);
    castle_frame_fade(s, render, &castle_6_fade);
}
