/*
 * Builds castle 4 from its layout and a few fixed tables, and runs it through the shared castle
 * frame. CASTLE links this file's setup, tick and draw to the frame code, which makes the state,
 * picks the exit by play mode and chooses the figure. The setup loads the layout and calls
 * castle_frame_begin before any of its spawns. The figure is spawned only when
 * castle_frame_exit_by_mode returns true, and tick and draw mirror that with
 * castle_frame_shows_figure. castle_4_fade lives outside the state and is restarted by every
 * setup.
 */
#include "stages/castles/castle_4.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_npc.h"
#include "actors/boss_pouncer.h"
#include "actors/segment_stacks.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/theatre_scenes.h"
#include "stages/castles/castle_frame.h"
#include "stages/world5/stage_5_1.h"

namespace {
constexpr const char *LAYOUT = "castle_4";

constexpr float DOOR_X = 3440.0f, DOOR_Y = 112.0f, DOOR_TRIGGER_X = 3360.0f;
// The platform starts at 1536, and its trigger (1560) and fall point (1632) lie 24 and 96 px to
// the right of that start.
constexpr float RIDE_X = 1536.0f, RIDE_Y = 112.0f, RIDE_TRIGGER_X = 1560.0f, RIDE_FALL_X = 1632.0f;
constexpr float RIDE_SPEED = 1.0f;

// One segment stack: its start point, sideways acceleration, segment count and the x range passed
// as its bounds.
struct stack_entry {
    float x, y, x_acceleration;
    int segments;
    float left_x, right_x;
};
// The two stacks start with opposite x_acceleration: five segments over 1904 to 1984, and four
// over 2320 to 2400.
constexpr stack_entry STACKS[] = {{1904.0f, 176.0f, -0.2f, 5, 1904.0f, 1984.0f},
                                  {2352.0f, 176.0f, 0.2f, 4, 2320.0f, 2400.0f}};

// Stage coins 0 to 4 in this order; the blocks fill the gap between the two bricks.
constexpr castle_coin COINS[] = {{96.0f, 128.0f, true},
                                 {112.0f, 128.0f, true},
                                 {640.0f, 176.0f, false},
                                 {1808.0f, 80.0f, false},
                                 {1824.0f, 80.0f, false}};
static_assert(sizeof COINS / sizeof COINS[0] == 5);

// A sign's box and the bitmap id it shows, handed to level_sign_add unchanged.
struct sign_entry {
    float x, y, w, h;
    int32_t bitmap;
};
constexpr sign_entry SIGNS[] = {{160.0f, 192.0f, 16.0f, 16.0f, BMP_GRIMVIS_SIGN},
                                {3024.0f, 144.0f, 16.0f, 16.0f, BMP_EXIT_IN_MOUTH_SIGN}};

constexpr int PYRAMIDS = 5;
// There are five copies 424 px apart. With the camera's offset_x[0] at -1000 the shift is -100, so
// copy 2 lands at 848 - 100 = 748.
constexpr double PYRAMID_STEP = 424.0, PYRAMID_PARALLAX = 0.1; // taken in double
constexpr float PYRAMID_Y = 16.0f;

// none_for_dalvet is false, so outside the run every character meets a figure: the Pimbor frame
// and text for CHAR_PIMBOR, and the others' frame and text for everyone else.
const castle_desc CASTLE = {
    .setup = castle_4_setup,
    .draw = castle_4_draw,
    .tick = castle_4_tick,
    .lights = level_draw_lights,
    .darkness = {0.1f, 0.2f, 0.1f, 0.1f},
    .own = castle_4_new,
    .normal_exit = scene_c_new,
    .run_exit = stage_5_1_new,
    .figure = {.x = 3328.0f,
               .y = 128.0f,
               .pimbor_frame = frame_npc_castle_4_a,
               .pimbor_text = "Lo! Dost thou returneth to thine Orvendal    \nto gage abhorrent "
                              "Zexorr, gentle plumber hero?",
               .others_frame = frame_npc_castle_4_b,
               .others_text = "I'm a bit lost. Do you know the way to Cerebrix? I think I'm close "
                              "to Cindervale...",
               .none_for_dalvet = false},
};
} // namespace

castle_fade castle_4_fade = {};
namespace {
// The bool is never read; its initializer runs statics_register once during static initialization,
// before any setup can run.
[[maybe_unused]] const bool castle_4_fade_kept =
    statics_register("castle 4 fade", &castle_4_fade, sizeof castle_4_fade);
} // namespace

game_state *castle_4_new() {
    return castle_frame_new(&CASTLE);
}

void castle_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_4_fade);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    trigger_platform_spawn_falling(s, RIDE_X, RIDE_Y, RIDE_TRIGGER_X, RIDE_FALL_X,
                                   PLATFORM_DIR_RIGHT, RIDE_SPEED, nullptr);
    for (const stack_entry &k : STACKS)
        segment_stack_spawn(s, k.x, k.y, k.x_acceleration, k.segments, k.left_x, k.right_x);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    boss_pouncer_spawn();
    for (const sign_entry &g : SIGNS)
        level_sign_add(&s->signs, g.x, g.y, g.w, g.h, g.bitmap);
    // There is no figure in the run, because castle_frame_exit_by_mode swaps in the run exit there
    // and returns false.
    if (castle_frame_exit_by_mode(s, &CASTLE)) castle_frame_place_figure(s, &CASTLE);
}

void castle_4_tick(game_state *s) {
    level_update(s);
    actor_exit_door_update(s);
    // Gated by the same test as the draw, so the NPC is updated only in the modes where the setup
    // spawned it.
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_update(s);
    boss_pouncer_update(s);
}

void castle_4_draw(game_state *s, render_context *render) {
    // A flickering clear instead of black, so the colour behind the pyramids changes on every
    // frame.
    castle_frame_clear_flickering();
    const double shift = PYRAMID_PARALLAX * s->camera.offset_x[0];
    for (int k = 0; k < PYRAMIDS; k++)
        draw_at(render, BMP_BG_PYRAMID,
                static_cast<float>(PYRAMID_STEP * k) + static_cast<float>(shift), PYRAMID_Y);
    actor_exit_door_draw(s, render);
    // Behind the level: the tiles and every figure cover the giant.
    boss_pouncer_draw(s, render);
    level_draw(s, render);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_draw(s, render);
    // Last, so the veil lies over the pyramids, boss, level and figure, with only the redrawn
    // player above it.
    castle_frame_fade(s, render, &castle_4_fade);
}
