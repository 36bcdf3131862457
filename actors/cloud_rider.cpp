/*
 * Runs the single cloud rider record, which lives outside any state. Spawn resets it, places the
 * rider and its load beyond view 0's right edge and arms the steer and load timers. Each update
 * moves the puffs. While active it also swings the load inside a box below the rider, kills a
 * player near the load or touching the rider, and pulls both ahead of a view that has passed them.
 * From view x 2640 it sends the rider left until it leaves the screen. The load moves by its own
 * motions and then by the rider's, so it follows the rider.
 */
#include "actors/cloud_rider.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/player_death.h"

namespace {
constexpr float RIDER_W = 20.0f, RIDER_H = 26.0f;
constexpr float LOAD_SIZE = 32.0f;
constexpr float ENTRY_GAP = 8.0f; // px beyond view 0's right edge
constexpr float ENTRY_Y = 50.0f;
// The load starts 16 px left of the rider's centre, its top 8 px above the rider's bottom.
constexpr float LOAD_LEFT = 16.0f, LOAD_RISE = 8.0f; // the load under the rider at the start
constexpr float SIDE_MAX = 3.0f;                     // px a frame
constexpr float BOB_ACCEL = 0.11f, BOB_MAX = 1.0f;
// The load starts swinging left at 3 px a frame and down at 0.5.
constexpr float LOAD_SPEED_X = -3.0f, LOAD_MAX_X = 3.1f;
constexpr float LOAD_SPEED_Y = 0.5f, LOAD_MAX_Y = 1.0f;
constexpr uint8_t RIDER_PERIOD = 3, LOAD_PERIOD = 10;
constexpr float STEER_ACCEL = 0.2f;
constexpr float STEER_FIRST_SECONDS = 0.3f, STEER_SECONDS = 0.5f;
constexpr float LOAD_FIRST_SECONDS = 0.5f;
constexpr float LOAD_SECONDS = 0.4f, LOAD_SECONDS_SPAN = 1.0f;
// The box the load swings in, from the rider's left and centre.
constexpr float SWING_LEFT = 48.0f, SWING_W = 92.0f, SWING_H = 128.0f;
// With the rider at x 400 and centre y 63, the load swings in x 352 to 444 and y 63 to 191.
constexpr float SWING_ACCEL_X = 0.4f, SWING_ACCEL_Y = 0.2f;
constexpr float LOAD_REACH = 20.0f; // half-size of the square around the load that kills
constexpr float TILT_STEP = 0.01f, TILT_MAX = 1.0f;
constexpr float TURN_BACK_X = 2640.0f; // view x from which the rider leaves
constexpr float LEAVE_SPEED = -1.0f;
constexpr float PUFF_RATE = 0.2f;
// The line's bends below the rider, from its centre.
constexpr float LINE_LEFT = 16.0f;
constexpr float LINE_DROP_1 = 8.0f, LINE_DROP_2 = 28.0f, LINE_DROP_3 = 64.0f;
constexpr float LINE_DARK = 3.0f, LINE_LIGHT = 1.0f; // thicknesses
// Grey storm smoke with a dark rim and a reddish top left.
constexpr cloud_puff_shade SHADES[CLOUD_PUFF_SHADES] = {
    {0, 0, 0, 1.0f, 1.5f},
    {120, 120, 120, 0.0f, -1.0f},
    {120, 100, 100, 1.0f, -1.5f},
    {160, 140, 140, 3.0f, -2.0f},
};

actor_cloud_rider_statics rider = {};
[[maybe_unused]] const bool rider_kept = statics_register("cloud rider", &rider, sizeof rider);

// The load accelerates back whenever it leaves its box below the rider.
void swing(actor_cloud_rider_statics &r) {
    box area;
    box_make(&area, r.box.x - SWING_LEFT, r.box.cy, SWING_W, SWING_H);
    // Inside the box the last acceleration stays, so the load overshoots each edge and swings
    // back.
    if (r.load_box.x < area.x) r.load_mx.accel = SWING_ACCEL_X;
    if (r.load_box.x2 > area.x2) r.load_mx.accel = -SWING_ACCEL_X;
    if (r.load_box.y < area.y) r.load_my.accel = SWING_ACCEL_Y;
    if (r.load_box.y2 > area.y2) r.load_my.accel = -SWING_ACCEL_Y;
}

// Moving left the load tilts up as it rises; moving right, down.
void tilt(actor_cloud_rider_statics &r) {
    float &angle = r.load_sprite.angle;
    const float vy = r.load_my.speed;
    // A rising load (negative y speed) steps +0.01 and a falling one -0.01. A load not moving left
    // has the step negated, and the angle is clamped to 0..1.
    float step = vy < 0.0f ? TILT_STEP : vy > 0.0f ? -TILT_STEP : 0.0f;
    if (!(r.load_mx.speed < 0.0f)) step = -step;
    angle += step;
    if (angle > TILT_MAX) angle = TILT_MAX;
    if (angle < 0.0f) angle = 0.0f;
    sprites_face_motion(&r.load_mx, &r.load_sprite, 1);
}

void update_active(game_state *s) {
    actor_cloud_rider_statics &r = rider;
    player &pl = s->player;
    const box &view = s->camera.view[0];
    if (r.puffs.count < CLOUD_PUFF_MAX)
        cloud_puffs_add(&r.puffs, r.box.cx, r.box.w, r.box.cy, r.box.h / 3.0f, PUFF_RATE);
    swing(r);
    timers_tick(s, &r.load_timer, 1);
    // The deadly square is 40 by 40 around the load's centre, larger than the 32 px load.
    if (box_touches_square(r.load_box.cx, r.load_box.cy, LOAD_REACH, &pl.box))
        player_die(&pl, DEATH_NORMAL);
    tilt(r);
    if (view.x > r.box.x2 && view.x < TURN_BACK_X) {
        r.box.x = view.x2 + ENTRY_GAP;
        // The load takes the rider's new x, so it loses its 16 px lead to the left.
        r.load_box.x = view.x2 + ENTRY_GAP;
    }
    // Steering still runs after x 2640, but the speed is then overwritten with -1 every frame.
    timers_tick(s, &r.steer_timer, 1);
    if (view.x >= TURN_BACK_X) {
        r.mx.speed = LEAVE_SPEED;
        // Going inactive stops only this function; the update keeps moving the puffs until they
        // are gone.
        if (view.x > r.box.x2) r.active = 0;
    }
    player_touch_hazards(&pl, DEATH_NORMAL, &r.box, 1);
    motion_apply(&r.box, &r.mx, &r.my, s->fps);
    box_refresh(&r.box);
    // The load is carried by the rider: the rider's motions step a second
    // time here, so its accelerations act twice a frame.
    motion_apply(&r.load_box, &r.load_mx, &r.load_my, s->fps);
    motion_apply(&r.load_box, &r.mx, &r.my, s->fps);
    box_refresh(&r.load_box);
}
} // namespace

void actor_cloud_rider_spawn(game_state *s) {
    actor_cloud_rider_statics &r = rider;
    // Clearing the whole record also drops any puffs left from the rider's earlier run.
    r = {};
    box_make(&r.box, s->camera.view[0].x2 + ENTRY_GAP, ENTRY_Y, RIDER_W, RIDER_H);
    motion_set(&r.mx, 0.0f, 0.0f, SIDE_MAX, 0.0f);
    motion_set(&r.my, 0.0f, BOB_ACCEL, BOB_MAX, 0.0f);
    sprite_init(&r.sprite, ANCHOR_CENTRE, BMP_MASTER);
    r.sprite.anim.period = RIDER_PERIOD;
    anim_set(&r.sprite.anim, frame_cloud_rider, false);
    timer_set(&r.steer_timer, STEER_FIRST_SECONDS,
              state_timer_thunk<actor_cloud_rider_timer_steer>);
    box_make(&r.load_box, r.box.cx - LOAD_LEFT, r.box.y2 - LOAD_RISE, LOAD_SIZE, LOAD_SIZE);
    motion_set(&r.load_mx, LOAD_SPEED_X, 0.0f, LOAD_MAX_X, 0.0f);
    motion_set(&r.load_my, LOAD_SPEED_Y, 0.0f, LOAD_MAX_Y, 0.0f);
    sprite_init(&r.load_sprite, ANCHOR_CENTRE, BMP_MASTER);
    r.load_sprite.anim.period = LOAD_PERIOD;
    anim_set(&r.load_sprite.anim, frame_cloud_rider_load, false);
    timer_set(&r.load_timer, LOAD_FIRST_SECONDS, state_timer_thunk<actor_cloud_rider_timer_load>);
    r.active = 1;
}

void actor_cloud_rider_update(game_state *s) {
    actor_cloud_rider_statics &r = rider;
    // Returning early skips even the puff update once nothing is left.
    if (r.puffs.count == 0 && !r.active) return;
    // Judging on rate lets puffs grow much larger: rate 0.2 first passes 1.5 on frame 22, when the
    // size is about 15.3.
    cloud_puffs_update(&r.puffs, r.mx.speed, r.my.speed, PUFF_TURN_ON_RATE, s->fps);
    if (r.active) update_active(s);
}

void actor_cloud_rider_draw(game_state *s, render_context *render) {
    actor_cloud_rider_statics &r = rider;
    const float ox = s->camera.offset_x[0];
    cloud_puffs_draw(&r.puffs, SHADES, r.active ? &r.box : nullptr, ox, render);
    if (!r.active) return;
    sprites_draw(&r.sprite, &r.box, 1, ox, s->camera.offset_y[0], render);
    const float lx = ox + r.box.cx - LINE_LEFT;
    // al_draw_spline uses the middle two points as Bézier controls, so the line runs from 8 px
    // below the rider's centre to the load's centre and only bends toward the 28 and 64 px points.
    float line[8] = {lx,
                     r.box.cy + LINE_DROP_1,
                     lx,
                     r.box.cy + LINE_DROP_2,
                     lx,
                     r.box.cy + LINE_DROP_3,
                     ox + r.load_box.cx,
                     r.load_box.cy};
    // The thin white line drawn over the thick dark one gives an outlined cord.
    al_draw_spline(line, al_map_rgb(15, 15, 15), LINE_DARK);
    al_draw_spline(line, al_map_rgb(255, 255, 255), LINE_LIGHT);
    // The load gets a vertical offset of 0 while the rider uses offset_y[0].
    sprites_draw(&r.load_sprite, &r.load_box, 1, ox, 0.0f, render);
}

void actor_cloud_rider_timer_steer(game_state *s) {
    actor_cloud_rider_statics &r = rider;
    cloud_steer(&r.mx, &r.my, r.box, s->player.box.cx, STEER_ACCEL);
    timer_set(&r.steer_timer, STEER_SECONDS, state_timer_thunk<actor_cloud_rider_timer_steer>);
}

void actor_cloud_rider_timer_load(game_state *s) {
    actor_cloud_rider_statics &r = rider;
    anim_set(&r.load_sprite.anim, frame_cloud_rider_load, true);
    anim_set(&r.load_sprite.anim, frame_cloud_rider_load, false);
    // The sound is placed at the load's x.
    sound_queue_push(&s->sounds, SND_GNASHBALL, r.load_box.cx);
    // Later restarts come at random, 0.4 to 1.4 s apart.
    timer_set(&r.load_timer, rand_float(LOAD_SECONDS, LOAD_SECONDS_SPAN),
              state_timer_thunk<actor_cloud_rider_timer_load>);
}

actor_cloud_rider_statics &actor_cloud_rider_record() {
    return rider;
}
