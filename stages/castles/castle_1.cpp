/*
 * Builds castle 1-5 by filling a castle_desc that plugs this file's setup, tick, draw and lights,
 * its exits and its figure into the shared castle frame. The setup loads the layout and starts the
 * frame with the file-level fade. It then spawns the lava sea, the knife, the queued flame
 * jumpers, the fire bars, the boss, the exit door and the coins, and places the figure only when
 * castle_frame_exit_by_mode returns true. The tick and draw run the level first and the lava,
 * boss, door and figure after it; the figure is gated by castle_frame_shows_figure, and the fade
 * is drawn last.
 */
#include "stages/castles/castle_1.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_lava_sea.h"
#include "actors/actor_npc.h"
#include "actors/boss_patroller.h"
#include "actors/flame_jumpers.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/theatre_scenes.h"
#include "stages/castles/castle_frame.h"
#include "stages/world2/stage_2_1.h"

namespace {
constexpr const char *LAYOUT = "castle_1";

// The knife waiting at the far end of the boss's bridge.
constexpr float KNIFE_X = 3072.0f, KNIFE_Y = 176.0f, KNIFE_SIZE = 14.0f;
// The knife is thrown toward smaller x and upward, and its launch x sits 16 px short of where it
// waits.
constexpr float KNIFE_VX = -2.5f, KNIFE_VY = -5.0f, KNIFE_LAUNCH_X = 3056.0f;

struct jumper_entry {
    float x, peak_y, trigger_x;
};
constexpr jumper_entry JUMPERS[] = {{1024.0f, 120.0f, 1024.0f}, {1216.0f, 120.0f, 1216.0f}};

constexpr castle_fire_bar FIRE_BARS[] = {{50.0f, 50.0f, 8, -0.1f}, {108.0f, 175.0f, 4, 0.1f}};

// The boss starts 64 px from the left end of its 144 px patrol and 80 px from the right end.
constexpr float BOSS_X = 2944.0f, BOSS_Y = 144.0f, BOSS_LEFT = 2880.0f, BOSS_RIGHT = 3024.0f;
constexpr float DOOR_X = 3488.0f, DOOR_Y = 160.0f, DOOR_TRIGGER_X = 3360.0f;

// Stage coins 0 to 9 in this order.
constexpr castle_coin COINS[] = {
    {96.0f, 144.0f, false},   {112.0f, 144.0f, false},  {128.0f, 144.0f, false},
    {1472.0f, 160.0f, true},  {1488.0f, 160.0f, true},  {1600.0f, 160.0f, true},
    {1616.0f, 160.0f, true},  {1792.0f, 128.0f, false}, {1904.0f, 192.0f, false},
    {2080.0f, 160.0f, false},
};
// Adding or dropping an entry stops the build.
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The figure block gives one frame and text for Pimbor and another for everyone else, with
// none_for_dalvet off here.
const castle_desc CASTLE = {
    .setup = castle_1_setup,
    .draw = castle_1_draw,
    .tick = castle_1_tick,
    .lights = castle_1_lights,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .own = castle_1_new,
    .normal_exit = scene_a_new,
    .run_exit = stage_2_1_new,
    .figure = {.x = 3296.0f,
               .y = 176.0f,
               .pimbor_frame = frame_npc_castle_1,
               .pimbor_text = "Hey. I see you're rescuing some other damsel in\ndistress. Is she "
                              "younger? Prettier? A Princess,\nmaybe?",
               .others_frame = frame_npc_castle_1,
               .others_text = "Hey. You haven't seen Pimbor around, have you?",
               .none_for_dalvet = false},
};
} // namespace

castle_fade castle_1_fade = {};
namespace {
[[maybe_unused]] const bool castle_1_fade_kept =
    statics_register("castle 1 fade", &castle_1_fade, sizeof castle_1_fade);
} // namespace

game_state *castle_1_new() {
    return castle_frame_new(&CASTLE);
}

void castle_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_1_fade);
    actor_lava_sea_spawn(s);
    thrown_object_spawn(s, KNIFE_X, KNIFE_Y, KNIFE_VX, KNIFE_VY, KNIFE_SIZE, KNIFE_LAUNCH_X,
                        frame_bridge_switch, SND_KNIFE);
    for (const jumper_entry &j : JUMPERS)
        flame_jumper_queue_spawn(s, j.x, j.peak_y, j.trigger_x);
    castle_frame_place_fire_bars(s, FIRE_BARS, sizeof FIRE_BARS / sizeof FIRE_BARS[0]);
    boss_patroller_spawn(s, BOSS_X, BOSS_Y, BOSS_LEFT, BOSS_RIGHT);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    if (castle_frame_exit_by_mode(s, &CASTLE)) castle_frame_place_figure(s, &CASTLE);
}

void castle_1_tick(game_state *s) {
    level_update(s);
    actor_lava_sea_update(s);
    boss_patroller_update(s);
    actor_exit_door_update(s);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_update(s);
}

void castle_1_draw(game_state *s, render_context *render) {
    castle_frame_draw_hall(s, render);
    actor_exit_door_draw(s, render);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
    boss_patroller_draw(s, render);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_draw(s, render);
    // Drawn last, so the fade covers everything drawn before it.
    castle_frame_fade(s, render, &castle_1_fade);
}

void castle_1_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}
