/*
 * Builds castle 2-5 on the shared castle frame and adds a screen-space backdrop scene of its own.
 * The setup loads the layout, starts the frame with the fade kept in castle_2_statics, and spawns
 * a falling ride, the tide, the leaping giant, the door, two sinking platforms and the coins, then
 * scatters the critters and bubbles. Each tick may drop water from the ceiling, moves the critters
 * and bubbles, and updates the tide, giant, door and figure. The draw paints back to front, and
 * castle_2_statics is registered with statics_register so it carries between states.
 */
#include "stages/castles/castle_2.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_leaping_giant.h"
#include "actors/actor_npc.h"
#include "actors/liquid.h"
#include "actors/trigger_platforms.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/draw.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/unlock_screens.h"
#include "stages/world3/stage_3_1.h"

namespace {
constexpr const char *LAYOUT = "castle_2";

// Smaller y is higher, so the tide moves through 110 px between its marks; at 0.3 px a frame, one
// way takes about 367 frames.
constexpr float TIDE_LOW = 260.0f, TIDE_HIGH = 150.0f, TIDE_SPEED = 0.3f; // y, px a frame
constexpr float GIANT_WAKE_X = 1040.0f;
constexpr float DOOR_X = 3472.0f, DOOR_Y = 64.0f, DOOR_TRIGGER_X = 3360.0f;

struct platform_entry {
    float x, y, trigger_x;
};
// The ride moves right from x 800 once triggered at 824, and the x where it falls lies 576 px past
// its start.
constexpr float RIDE_X = 800.0f, RIDE_Y = 136.0f, RIDE_TRIGGER_X = 824.0f, RIDE_FALL_X = 1376.0f;
constexpr platform_entry SINKERS[] = {{1552.0f, 208.0f, 1568.0f}, {1664.0f, 208.0f, 1664.0f}};
constexpr float PLATFORM_SPEED = 1.0f;

// Stage coins 0 to 9 in this order.
constexpr castle_coin COINS[] = {
    {560.0f, 176.0f, false},  {576.0f, 176.0f, false},  {832.0f, 80.0f, true},
    {960.0f, 80.0f, true},    {1088.0f, 80.0f, true},   {1424.0f, 208.0f, false},
    {1440.0f, 208.0f, false}, {2176.0f, 128.0f, false}, {2416.0f, 144.0f, true},
    {2576.0f, 144.0f, true},
};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The critters and bubbles live in screen pixels behind the backdrop.
constexpr float SPAWN_W = 464.0f, SPAWN_H = 256.0f;
constexpr float CRITTER_SIZE = 14.0f;
constexpr float WALK_MAX = 1.0f, LEAP_MAX = 3.0f;          // px a frame
constexpr float WALK_FROM = -1.5f, WALK_SPAN = 3.0f;       // drawn x speed
constexpr float LEAP_FROM = 1.0f, LEAP_SPAN = 3.0f;        // drawn upward speed
// A leaper's y speed grows by LEAP_GRAVITY each step, and critters_tick throws it back up with a
// fresh upward speed once that speed passes 1, so leapers keep bouncing.
constexpr float LEAP_GRAVITY = 0.1f, LEAP_FALL_MAX = 1.0f; // falling faster throws it up
constexpr uint8_t CRITTER_PERIOD = 5;
constexpr int KIND_LEAPER = 1, KINDS = 3;
// A critter whose x drops below 0 reappears at x 480, and one whose right edge passes 500
// reappears at x 10.
constexpr float WRAP_LEFT_TO = 480.0f, WRAP_RIGHT_PAST = 500.0f, WRAP_RIGHT_TO = 10.0f;
// A critter that rises above the top comes back at y 270 with a fresh x and size, but its motions
// are kept.
constexpr float REENTER_Y = 270.0f;
// At 0.1 px a tick, a bubble restarted at y 256 takes 2560 ticks to pass the top.
constexpr float BUBBLE_RISE = 0.1f, BUBBLE_RESTART_Y = 256.0f;
constexpr float BUBBLE_R_FROM = 1.0f, BUBBLE_R_SPAN = 2.0f;

// Drips never fall left of x 80 and start at the ceiling's y 32; DRIP_AHEAD stretches the drawn
// range 64 px further right.
constexpr float DRIP_AHEAD = 64.0f, DRIP_MIN_X = 80.0f, CEILING_Y = 32.0f;
constexpr int DRIP_CHANCE = 60;

constexpr ALLEGRO_COLOR VEIL = {0.1f, 0.2f, 0.3f, 0.8f};
constexpr double BACKDROP_PARALLAX = 0.1;

const castle_desc CASTLE = {
    .setup = castle_2_setup,
    .draw = castle_2_draw,
    .tick = castle_2_tick,
    .lights = level_draw_lights,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .own = castle_2_new,
    .normal_exit = unlock_dalvet_new,
    .run_exit = stage_3_1_new,
    .figure = {.x = 3304.0f,
               .y = 176.0f,
               .pimbor_frame = frame_dalvet_stand,
               .pimbor_text = "Wow, bro! Thanks for rescuing me. Mind if I  \ntag along?",
               .others_frame = frame_dalvet_stand,
               .others_text = "Hey. I got lost in here. Has anybody found   \nVelmi yet?",
               .none_for_dalvet = true},
};

// A bubble keeps its radius in w and leaves h at zero, and the draw reads w as the circle's
// radius.
box bubble_at(float x, float y, float radius) {
    box b = {};
    b.x = x;
    b.y = y;
    b.w = radius;
    return b;
}

// Fills every slot from the random source in a fixed order: a kind, a position, zeroed motions and
// a sprite, then the kind's speed and animation, and finally a bubble with its own position and
// radius.
void critters_place() {
    castle_2_record &k = castle_2_statics;
    for (int i = 0; i < CASTLE_2_CRITTERS; i++) {
        const int kind = rand_range(0, KINDS);
        const float x = rand_float(0.0f, SPAWN_W);
        const float y = rand_float(0.0f, SPAWN_H);
        box_make(&k.critter_box[i], x, y, CRITTER_SIZE, CRITTER_SIZE);
        motion &mx = k.critter_x_motion[i], &my = k.critter_y_motion[i];
        motion_set(&mx, 0.0f, 0.0f, WALK_MAX, 0.0f);
        motion_set(&my, 0.0f, 0.0f, LEAP_MAX, 0.0f);
        sprite &sp = k.critter_sprite[i];
        sprite_init(&sp, ANCHOR_CENTRE, BMP_MASTER);
        sp.anim.period = CRITTER_PERIOD;
        if (kind == KIND_LEAPER) {
            my.speed = -rand_float(LEAP_FROM, LEAP_SPAN);
            my.accel = LEAP_GRAVITY;
            anim_set(&sp.anim, frame_leaper, true);
        } else {
            mx.speed = rand_float(WALK_FROM, WALK_SPAN);
            anim_set(&sp.anim,
                     rand_range(0, 2) == 0 ? frame_emitted_walker : frame_castle_2_critter, true);
            sprites_face_motion(&mx, &sp, 1);
        }
        const float bx = rand_float(0.0f, SPAWN_W);
        const float by = rand_float(0.0f, SPAWN_H);
        k.bubble[i] = bubble_at(bx, by, rand_float(BUBBLE_R_FROM, BUBBLE_R_SPAN));
    }
}

// Runs before the motions are applied, so wrapping, re-entry, the bounce and the bubbles' rise all
// read last tick's boxes; boxes_refresh at the end brings the edges up to the moved positions.
void critters_tick(game_state *s) {
    castle_2_record &k = castle_2_statics;
    for (int i = 0; i < CASTLE_2_CRITTERS; i++) {
        box &b = k.critter_box[i];
        if (b.x < 0.0f) b.x = WRAP_LEFT_TO;
        // The right edge is last tick's: a critter just wrapped in from the left keeps it.
        if (b.x2 > WRAP_RIGHT_PAST) b.x = WRAP_RIGHT_TO;
        if (b.y < 0.0f) {
            b = {};
            b.x = rand_float(0.0f, SPAWN_W);
            b.y = REENTER_Y;
            b.w = b.h = CRITTER_SIZE;
        }
        motion &my = k.critter_y_motion[i];
        if (my.speed > LEAP_FALL_MAX) my.speed = -rand_float(LEAP_FROM, LEAP_SPAN);
        box &u = k.bubble[i];
        u.y -= BUBBLE_RISE;
        if (u.y < 0.0f) {
            const float bx = rand_float(0.0f, SPAWN_W);
            u = bubble_at(bx, BUBBLE_RESTART_Y, rand_float(BUBBLE_R_FROM, BUBBLE_R_SPAN));
        }
    }
    motion_apply_all(k.critter_box, k.critter_x_motion, k.critter_y_motion, CASTLE_2_CRITTERS,
                     s->fps);
    boxes_refresh(k.critter_box, CASTLE_2_CRITTERS);
}
} // namespace

castle_2_record castle_2_statics = {};
namespace {
[[maybe_unused]] const bool castle_2_statics_kept =
    statics_register("castle 2", &castle_2_statics, sizeof castle_2_statics);
} // namespace

void castle_2_statics_reset() {
    castle_2_statics = {};
}

game_state *castle_2_new() {
    return castle_frame_new(&CASTLE);
}

void castle_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_2_statics.fade);
    trigger_platform_spawn_falling(s, RIDE_X, RIDE_Y, RIDE_TRIGGER_X, RIDE_FALL_X,
                                   PLATFORM_DIR_RIGHT, PLATFORM_SPEED, nullptr);
    // The giant takes its height from the tide, so the tide comes first.
    liquid_spawn(s, TIDE_LOW, TIDE_HIGH, TIDE_SPEED, render);
    actor_leaping_giant_spawn(s, GIANT_WAKE_X);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    for (const platform_entry &p : SINKERS)
        trigger_platform_spawn(s, p.x, p.y, p.trigger_x, PLATFORM_DIR_DOWN, PLATFORM_SPEED,
                               nullptr);
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    critters_place();
    if (castle_frame_exit_by_mode(s, &CASTLE)) castle_frame_place_figure(s, &CASTLE);
}

void castle_2_tick(game_state *s) {
    const box &view = s->camera.view[0];
    // Drawn before the update moves the view, as the drip always was.
    const float drip_x = rand_float(view.x, view.w + DRIP_AHEAD);
    level_update(s);
    // The rand_range draw happens only when drip_x clears 80, so the number of random draws per
    // tick varies with the view.
    if (drip_x > DRIP_MIN_X && rand_range(0, DRIP_CHANCE) == 0)
        water_drop_spawn(s, drip_x, CEILING_Y, 0.0f, 0.0f);
    critters_tick(s);
    liquid_update(s);
    actor_leaping_giant_update(s);
    actor_exit_door_update(s);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_update(s);
}

// Critters go out at a zero offset because they live in screen pixels, so they stay put as the
// camera scrolls.
void castle_2_draw(game_state *s, render_context *render) {
    castle_2_record &k = castle_2_statics;
    const float ox = s->camera.offset_x[0];
    al_clear_to_color(al_map_rgb(0, 0, 0));
    sprites_draw(k.critter_sprite, k.critter_box, CASTLE_2_CRITTERS, 0.0f, 0.0f, render);
    al_draw_filled_rectangle(0.0f, 0.0f, 480.0f, 270.0f, VEIL);
    for (const box &b : k.bubble)
        al_draw_circle(b.x, b.y, b.w, al_map_rgb(255, 255, 255), 1.0f);
    // The backdrop moves at a tenth of the camera offset: an offset of 1000 places it at 100.
    draw_at(render, BMP_BG_SEACASTLE, static_cast<float>(BACKDROP_PARALLAX * ox), 0.0f);
    actor_exit_door_draw(s, render);
    level_draw(s, render);
    actor_leaping_giant_draw(s, render);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_draw(s, render);
    liquid_draw(s, al_map_rgb(32, 178, 170));
    bubble_pool &b = s->bubbles;
    // These are the state's bubble pool, drawn at the camera offsets, apart from the backdrop
    // bubbles in castle_2_statics.
    bubbles_draw(b.box, b.radius, ox, s->camera.offset_y[0], b.count);
    castle_frame_fade(s, render, &k.fade);
}
