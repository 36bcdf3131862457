/*
 * Stage 1-1's slots on a frame descriptor. Setup loads the layout, then adds in code a hopping
 * figure, a ledge figure, the steward, the bouncing sprite, the kidnap board, queued runners,
 * signs, a decoy wall and, by play mode, a door to the secret room. The figures, the hop countdown
 * and the beam pulse live in stage_1_1_statics, outside the state, so tick, draw and lights share
 * them. Tick runs the level before the clamp and the figures; draw paints parallax layers around
 * the level; lights darkens the view and pulses the chandelier beams.
 */
#include "stages/world1/stage_1_1.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/kidnap_board.h"
#include "actors/runners.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/death.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/bounce_sprite.h"
#include "actors/actor_npc.h"
#include "actors/coins.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "stages/stage_frame.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"

namespace {
constexpr const char *LAYOUT = "stage_1_1";

// Applied after level_update on each tick: a jump that carries the player's top above y -5 is held
// at -5.
constexpr float PLAYER_TOP_MIN = -5.0f; // pixels above the level's top edge

constexpr float HOPPER_X = 1968.0f, HOPPER_Y = 224.0f; // its stand, pixels
// HOPPER_Y plus the 16-pixel figure size is 240, so a hopper resting at its stand does not trip
// the landing test; the test fires only once the box sinks past that line.
constexpr float HOPPER_GROUND = 240.0f;                // bottom past which it stands
constexpr float HOPPER_RIGHT_MAX = 2048.0f;            // right edge that cuts a hop
constexpr float HOPPER_TURN_X = 2032.0f;
// The countdown is reset to 300 on the tick that hops and then falls by one per tick, so hops come
// 301 ticks apart.
constexpr int32_t HOPPER_REST = 300; // frames between hops, less one
constexpr float HOP_SPEED_X = 2.0f, HOP_BACK_X = -0.6f, HOP_SPEED_Y = -2.0f; // pixels per frame
constexpr float HOPPER_GRAVITY = 0.1f, HOPPER_MAX = 2.0f;
constexpr float LEDGE_X = 1176.0f, LEDGE_Y = 60.8f;
constexpr float FIGURE_SIZE = 16.0f;
constexpr uint8_t LEDGE_PERIOD = 3;

constexpr float BOUNCE_SCALE = 0.5f, BOUNCE_DELAY = 0.5f; // half size, seconds
constexpr float STEWARD_X = 304.0f, STEWARD_Y = 224.0f;
constexpr const char *STEWARD_TEXT =
    "Oh my, the Princess has been taken! Who would guess that a free joyride with Dreknar in his "
    "Tarvel Whirlcup would be some kind of trick?";

struct runner_entry {
    float x, y, trigger_x;
    bool right;
};
constexpr runner_entry RUNNERS[] = {{688.0f, 224.0f, 672.0f, false},
                                    {496.0f, 224.0f, 992.0f, true},
                                    {1328.0f, 224.0f, 1312.0f, false},
                                    {2576.0f, 224.0f, 2592.0f, false},
                                    {2528.0f, 224.0f, 3008.0f, true}};
static_assert(sizeof RUNNERS / sizeof RUNNERS[0] == 5);

struct sign_entry {
    float x, y, w, h;
    int32_t bitmap;
};
constexpr sign_entry SIGNS[] = {{1296.0f, 192.0f, 32.0f, 64.0f, BMP_STATUE_PLAQUE},
                                {1792.0f, 224.0f, 16.0f, 16.0f, BMP_JUMPER_SNELK_SIGN},
                                {2624.0f, 224.0f, 16.0f, 16.0f, BMP_GUARD_SNELK_DIALOGUE}};

constexpr float DECOY_X = 2976.0f, DECOY_Y = 176.0f, DECOY_SIZE = 64.0f;
constexpr float DOOR_X = 2992.0f, DOOR_Y = 224.0f;

constexpr float SKY_R = 0.02f, SKY_G = 0.1f, SKY_B = 0.2f;
constexpr int STAR_COUNT = 10;
constexpr float STAR_STEP = 50.0f, STAR_PARALLAX = 0.01f, STAR_Y = 5.0f;
constexpr float STAR2_DX = 30.0f, STAR2_Y = 20.0f;
constexpr float HILLS_PARALLAX = 0.1f, HILLS_Y = 70.0f, HILLS_TINT = 0.31f;
constexpr float CASTLE_PARALLAX = 0.17f, CASTLE_Y = -15.0f;
constexpr float CHANDELIERS[] = {200.0f, 1200.0f, 1700.0f, 2200.0f, 2700.0f, 3200.0f, 3700.0f};
constexpr float GUARD_X = 2624.0f, GUARD_Y = 219.2f;
constexpr float STATUE_X = 1296.0f, STATUE_Y = 196.8f;

constexpr float BEAM_DX = 30.0f, BEAM_Y = 24.0f;
constexpr float DARK_R = 0.2f, DARK_G = 0.2f, DARK_B = 0.1f;
constexpr float PULSE_LOW = 0.5f, PULSE_HIGH = 1.0f;
constexpr float PULSE_UP = 0.005f, PULSE_DOWN = -0.01f, PULSE_FIRST = -0.005f;
constexpr double PULSE_FALL = 0.01; // taken in double, as the original build did

const stage_frame_desc STAGE = {
    .setup = stage_1_1_setup,
    .draw = stage_1_1_draw,
    .tick = stage_1_1_tick,
    .lights = stage_1_1_lights,
    .music = music_desc_airship,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};

void hopper_tick(double dt) {
    stage_1_1_record &k = stage_1_1_statics;
    motion &mx = k.hopper_x_motion, &my = k.hopper_y_motion;
    if (k.hopper_countdown == 0) {
        k.hopper_countdown = HOPPER_REST;
        mx.speed = HOP_SPEED_X;
        my.speed = HOP_SPEED_Y;
        anim_set(&k.hopper_sprite.anim, frame_stage_1_1_hopper_jump, false);
    } else {
        k.hopper_countdown--;
        // It lands by this rule alone; the hopper never meets the level's blocks.
        if (k.hopper_box.y2 > HOPPER_GROUND) {
            k.hopper_box.y = HOPPER_Y;
            mx.speed = 0.0f;
            my.speed = 0.0f;
        }
        // Passing x 2048 on the right puts the box back at 2032, where its 16-pixel width ends
        // exactly at 2048, and starts a backward hop at -0.6 across.
        if (k.hopper_box.x2 > HOPPER_RIGHT_MAX) {
            k.hopper_box.x = HOPPER_TURN_X;
            mx.speed = HOP_BACK_X;
            my.speed = HOP_SPEED_Y;
            anim_set(&k.hopper_sprite.anim, frame_stage_1_1_hopper_jump, false);
        } else {
            // On the left the stand at 1968 is a hard stop: a backward hop that overshoots is put
            // back there with its horizontal speed cleared.
            if (k.hopper_box.x < HOPPER_X) {
                k.hopper_box.x = HOPPER_X;
                mx.speed = 0.0f;
            }
            // The frame follows the vertical speed: zero, as the landing test leaves it, shows the
            // stand frame, and anything else shows the jump frame.
            anim_set(&k.hopper_sprite.anim,
                     my.speed == 0.0f ? frame_stage_1_1_hopper_stand : frame_stage_1_1_hopper_jump,
                     false);
        }
    }
    // A zero horizontal speed leaves the facing flag as it was, so the hopper keeps the way it
    // last moved.
    if (mx.speed < 0.0f) k.hopper_sprite.flags = 0;
    if (mx.speed > 0.0f) k.hopper_sprite.flags = 1;
    // Moves the box only after every speed is decided, then refreshes it so the next tick's edge
    // tests see the new position.
    motion_apply(&k.hopper_box, &mx, &my, dt);
    box_refresh(&k.hopper_box);
}

void place_figures() {
    stage_1_1_record &k = stage_1_1_statics;
    box_make(&k.hopper_box, HOPPER_X, HOPPER_Y, FIGURE_SIZE, FIGURE_SIZE);
    sprite_init(&k.hopper_sprite, ANCHOR_BOTTOM, BMP_MASTER);
    // Both motions restart at rest on every visit, but the countdown is not touched here and
    // carries over from the last visit.
    motion_set(&k.hopper_x_motion, 0.0f, 0.0f, HOPPER_MAX, 0.0f);
    motion_set(&k.hopper_y_motion, 0.0f, HOPPER_GRAVITY, HOPPER_MAX, 0.0f);
    anim_set(&k.hopper_sprite.anim, frame_stage_1_1_hopper_stand, false);

    box_make(&k.ledge_box, LEDGE_X, LEDGE_Y, FIGURE_SIZE, FIGURE_SIZE);
    sprite_init(&k.ledge_sprite, ANCHOR_BOTTOM, BMP_MASTER);
    // sprite_init sets a bottom anchor; the ledge figure replaces it with a centred one and a
    // period of 3 before its animation is set.
    k.ledge_sprite.anchor = ANCHOR_CENTRE;
    k.ledge_sprite.anim.period = LEDGE_PERIOD;
    anim_set(&k.ledge_sprite.anim, frame_stage_1_1_ledge_npc, true);
}
} // namespace

stage_1_1_record stage_1_1_statics = {};
namespace {
[[maybe_unused]] const bool stage_1_1_statics_kept =
    statics_register("stage 1-1", &stage_1_1_statics, sizeof stage_1_1_statics);
} // namespace

// Zeroes the whole record, countdown and pulse included, so the next visit hops on its first tick
// and the beams start from dark.
void stage_1_1_statics_reset() {
    stage_1_1_statics = {};
}

game_state *stage_1_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_1_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_1_1_new);
    place_figures();
    bounce_sprite_start(BOUNCE_SCALE, BOUNCE_DELAY);
    actor_npc_spawn(STEWARD_X, STEWARD_Y, frame_hollibar, STEWARD_TEXT);
    kidnap_board_init();
    for (const runner_entry &r : RUNNERS) {
        if (r.right)
            runner_queue_spawn_right(s, r.x, r.y, r.trigger_x);
        else
            runner_queue_spawn_left(s, r.x, r.y, r.trigger_x);
    }
    for (const sign_entry &g : SIGNS)
        level_sign_add(&s->signs, g.x, g.y, g.w, g.h, g.bitmap);
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_PRINCESS_CASTLE_WALL);
    // stage_frame_exit_by_mode is given stage 1-2's factory, and the door to the secret room is
    // added only when it returns true.
    if (stage_frame_exit_by_mode(s, stage_1_2_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_a, stage_1_1_room_new);
}

void stage_1_1_tick(game_state *s) {
    level_update(s);
    if (s->player.box.y < PLAYER_TOP_MIN) s->player.box.y = PLAYER_TOP_MIN;
    // s->fps is passed on as the time step, as a double to the hopper and narrowed to float for
    // the bouncing sprite.
    const double dt = s->fps;
    hopper_tick(dt);
    actor_npc_update(s);
    bounce_sprite_tick(static_cast<float>(dt));
    kidnap_board_tick(s);
}

// Painted back to front, each layer scrolled by its own share of the camera offset. With an offset
// of -1000, the stars shift by -10, the hills by -100 and the castle by -170, while the
// chandeliers move with the level, so the one at 1200 lands at 200.
void stage_1_1_draw(game_state *s, render_context *render) {
    stage_1_1_record &k = stage_1_1_statics;
    const float ox = s->camera.offset_x[0];
    al_clear_to_color(al_map_rgba_f(SKY_R, SKY_G, SKY_B, 1.0f));
    for (int i = 0; i < STAR_COUNT; i++) {
        float x = static_cast<float>(i) * STAR_STEP + STAR_PARALLAX * ox;
        draw_at(render, BMP_STAR, x, STAR_Y);
        draw_at(render, BMP_STAR, x + STAR2_DX, STAR2_Y);
    }
    draw_tinted(render, BMP_BG_HILLS, HILLS_PARALLAX * ox, HILLS_Y,
                {HILLS_TINT, HILLS_TINT, HILLS_TINT, HILLS_TINT});
    bounce_sprite_draw(render);
    draw_at(render, BMP_BG_ORLAVI_CASTLE, CASTLE_PARALLAX * ox, CASTLE_Y);
    for (float x : CHANDELIERS)
        draw_at(render, BMP_CHANDELIER, x + ox, 0.0f);
    sprites_draw(&k.hopper_sprite, &k.hopper_box, 1, ox, 0.0f, render);
    draw_at(render, BMP_GUARD_SNELK, GUARD_X + ox, GUARD_Y);
    draw_at(render, BMP_PIMBOR_STATUE, STATUE_X + ox, STATUE_Y);
    // The hopper, guard and statue come before the level so its tiles cover them; the kidnap
    // board, ledge figure and steward come after it and stay in front.
    level_draw(s, render);
    kidnap_board_draw(s, render);
    sprites_draw(&k.ledge_sprite, &k.ledge_box, 1, ox, 0.0f, render);
    actor_npc_draw(s, render);
}

void stage_1_1_lights(game_state *s, render_context *render) {
    stage_1_1_record &k = stage_1_1_statics;
    float v = k.light_value;
    const float beam = v;
    // A zero step exists only in zeroed statics. It is set to -0.005 here, but with the value
    // starting at 0 the next test at once overrules it.
    if (k.light_step == 0.0f) k.light_step = PULSE_FIRST;
    // Below 0.5 the pulse climbs 0.005 per call; once above 1 it turns and falls 0.01 per call
    // until it drops under 0.5 again, so the beams swing between about 0.5 and 1. The beams use
    // the value from before this call's step.
    if (v < PULSE_LOW) k.light_step = PULSE_UP;
    if (v > PULSE_HIGH) {
        k.light_step = PULSE_DOWN;
        v = static_cast<float>(v - PULSE_FALL);
    } else {
        v += k.light_step;
    }
    k.light_value = v;
    // The stage's darkness is drawn here rather than set as its colour.
    al_draw_filled_rectangle(0.0f, 0.0f, render->width, render->height,
                             al_map_rgba_f(DARK_R, DARK_G, DARK_B, 1.0f));
    render_note_light(render);
    level_draw_lights(s, render);
    const float ox = s->camera.offset_x[0];
    // Each beam hangs 30 pixels right of its chandelier at y 24, scrolls with the level and is
    // tinted in all four channels by the pulse value.
    for (float x : CHANDELIERS)
        draw_tinted(render, BMP_INVERTED_BIGLIGHT, x + ox + BEAM_DX, BEAM_Y,
                    {beam, beam, beam, beam});
}
