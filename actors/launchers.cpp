/*
 * Spawns launchers and their three kinds of shot, and runs their timers. Each launcher has three
 * timers: rearm sets ready after 1 s and then every 2 s; aim checks every 0.3 s and, when the
 * launcher is ready and the player is inside a watch circle, schedules a fire toward that side 0.3
 * s later and clears ready; the fire callbacks build the muzzle box and call fire. Homing shots
 * re-aim themselves on their own steer timer, and lob shots only get their motion and gravity
 * here. Every removal is a swap removal, so the last slot's index changes.
 */
#include "actors/launchers.h"

#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/body.h"

namespace {
constexpr float LAUNCHER_W = 16.0f, LAUNCHER_H = 30.0f;
constexpr float LAUNCHER_RAISE = 14.0f;
constexpr float AIM_SECONDS = 0.3f, FIRE_DELAY_SECONDS = 0.3f;
constexpr float FIRST_READY_SECONDS = 1.0f, REARM_SECONDS = 2.0f;
constexpr float WATCH_REACH = 120.0f; // px from its centre to each watch circle's
constexpr float WATCH_DROP = 13.0f;   // the circles' centres below its top
constexpr float WATCH_RADIUS = 80.0f;
constexpr float MUZZLE_W = 6.0f, MUZZLE_H = 30.0f, MUZZLE_RAISE = 2.0f;
constexpr float BULLET_RAISE = 8.0f; // a bullet leaves 8 px below the top
constexpr float LEFT_MUZZLE = 26.0f; // px left of the launcher a left shot starts
constexpr float SHOT_SPEED = 2.0f;
constexpr int MUZZLE_PUFFS = 16;
constexpr float PUFF_X_MIN = 1.0f, PUFF_X_SPAN = 2.0f;
constexpr float PUFF_Y_MIN = -2.0f, PUFF_Y_SPAN = 4.0f;

constexpr float BULLET_W = 34.0f, BULLET_H = 28.0f;
constexpr float BULLET_LIMIT = 2.0f;
constexpr float BULLET_START_WIDTH = 0.5f, BULLET_GROW = 0.05f;
constexpr float CANNON_SOUND_X = 12.0f;

constexpr float HOMING_SIDE = 7.0f;
constexpr float HOMING_LIMIT = 2.0f, HOMING_AIM_SPEED = 3.0f;
constexpr float HOMING_REACH = 32.0f; // half-size of the square that re-aims it
constexpr float STEER_SECONDS = 0.3f;
constexpr uint8_t HOMING_PERIOD = 3;

constexpr float LOB_LIMIT = 3.0f, LOB_GRAVITY = 0.3f;

// The launcher's side of a shot: the bullet, the fire picture, a burst of
// dust and a cloud of puffs out of the muzzle; the puffs start at puff_x and
// drift the way the shot goes.
void fire(game_state *s, int i, const ::box &muzzle, float bullet_x, float dir, float puff_x) {
    launcher_pool &p = s->launchers;
    // The bullet's y is the launcher's top minus 8, whichever way it fires.
    bullet_spawn(s, bullet_x, p.box[i].y - BULLET_RAISE, dir * SHOT_SPEED);
    anim_set(&p.sprite[i].anim, frame_launcher_fire, false);
    // The dust gets the shot's velocity, so it moves along with the bullet.
    dust_burst(s, &muzzle, dir * SHOT_SPEED);
    // Each of the 16 puffs gets its own random height within the muzzle and a random velocity,
    // with its horizontal part signed by dir.
    for (int k = 0; k < MUZZLE_PUFFS; k++) {
        const float y = rand_float(muzzle.y, MUZZLE_H);
        const float vx = dir * rand_float(PUFF_X_MIN, PUFF_X_SPAN);
        const float vy = rand_float(PUFF_Y_MIN, PUFF_Y_SPAN);
        puff_spawn(s, puff_x, y, vx, vy);
    }
}

// Sets both speeds of shot i toward the player's centre at aim speed 3.
void aim_shot(game_state *s, int i) {
    homing_shot_pool &p = s->homing_shots;
    const ::box &pb = s->player.box;
    velocity_toward_until_reached(pb.cx, pb.cy, p.box[i].cx, p.box[i].cy, &p.mx[i].speed,
                                  &p.my[i].speed, HOMING_AIM_SPEED);
}
} // namespace

void launcher_spawn(game_state *s, float x, float y) {
    launcher_pool &p = s->launchers;
    const int i = pool_append(p);
    if (i < 0) return;
    // Raised 14 px, so a 30 px launcher ends at y + 16.
    box_make(&p.box[i], x, y - LAUNCHER_RAISE, LAUNCHER_W, LAUNCHER_H);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1, frame_launcher, false);
    // Aim ticks fall at 0.3, 0.6, 0.9, 1.2 s while ready first comes at 1.0 s, so the earliest
    // shot is aimed at 1.2 s.
    timer_set(&p.aim_timer[i], AIM_SECONDS, index_thunk<launcher_timer_aim>);
    timer_set(&p.rearm_timer[i], FIRST_READY_SECONDS, index_thunk<launcher_timer_rearm>);
    p.fire_timer[i] = {};
    p.ready[i] = 0;
}

void launcher_timer_aim(game_state *s, int i) {
    launcher_pool &p = s->launchers;
    // A launcher that is not ready only reschedules its aim check.
    if (p.ready[i]) {
        const ::box &pb = s->player.box, &b = p.box[i];
        const float wy = b.y + WATCH_DROP;
        timer_fn side = nullptr;
        // The player counts as a circle with radius equal to its width. The left circle is tested
        // first, so it wins when the player is in both; the circles sit 120 px either side of the
        // centre and 13 px below the top, with radius 80.
        if (circles_overlap(pb.cx, pb.cy, pb.w, b.cx - WATCH_REACH, wy, WATCH_RADIUS))
            side = index_thunk<launcher_timer_fire_left>;
        else if (circles_overlap(pb.cx, pb.cy, pb.w, b.cx + WATCH_REACH, wy, WATCH_RADIUS))
            side = index_thunk<launcher_timer_fire_right>;
        if (side) {
            timer_set(&p.fire_timer[i], FIRE_DELAY_SECONDS, side);
            anim_set(&p.sprite[i].anim, frame_launcher_aim, false);
            // Clearing ready stops later aim ticks from firing again; the rearm timer runs on its
            // own, so ready returns at its next 2 s tick.
            p.ready[i] = 0;
        }
    }
    // The aim check always reschedules itself, whether or not it fired.
    timer_set(&p.aim_timer[i], AIM_SECONDS, index_thunk<launcher_timer_aim>);
}

void launcher_timer_rearm(game_state *s, int i) {
    launcher_pool &p = s->launchers;
    p.ready[i] = 1;
    timer_set(&p.rearm_timer[i], REARM_SECONDS, index_thunk<launcher_timer_rearm>);
}

void launcher_timer_fire_left(game_state *s, int i) {
    const ::box &b = s->launchers.box[i];
    ::box muzzle;
    // A 6 px muzzle just left of the launcher, starting 2 px above its top.
    box_make(&muzzle, b.x - MUZZLE_W, b.y - MUZZLE_RAISE, MUZZLE_W, MUZZLE_H);
    // The bullet starts 26 px left of the launcher's x; the puffs start at the muzzle's right
    // edge, which is the launcher's left edge.
    fire(s, i, muzzle, b.x - LEFT_MUZZLE, -1.0f, muzzle.x2);
}

void launcher_timer_fire_right(game_state *s, int i) {
    const ::box &b = s->launchers.box[i];
    ::box muzzle;
    box_make(&muzzle, b.x2, b.y - MUZZLE_RAISE, MUZZLE_W, MUZZLE_H);
    // Rightward, the bullet starts at the launcher's own x and the puffs at the launcher's right
    // edge.
    fire(s, i, muzzle, b.x, 1.0f, muzzle.x);
}

void bullet_spawn(game_state *s, float x, float y, float vx) {
    bullet_pool &p = s->bullets;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, BULLET_W, BULLET_H);
    motion_set(&p.mx[i], vx, 0.0f, BULLET_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, BULLET_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame_bullet, false);
    // The sprite starts at half width and stores a growth rate of 0.05; the growth itself is
    // applied elsewhere.
    p.sprite[i].scale_x = BULLET_START_WIDTH;
    // Only a rightward bullet sets sprite flag 1.
    if (vx > 0.0f) p.sprite[i].flags = 1;
    p.grow_rate[i] = BULLET_GROW;
    // The cannon sound is placed 12 px right of the bullet's x.
    sound_queue_push(&s->sounds, SND_CANNON, x + CANNON_SOUND_X);
}

void bullet_stomp(game_state *s, int i) {
    // Passes bullet_remove and the index along with the bullet's box and sprite, so the removal
    // goes through that callback.
    defeated_body_from(s, s->bullets.box[i], s->bullets.sprite[i], bullet_remove, i);
}

void bullet_remove(game_state *s, int i) {
    pool_swap_remove(s->bullets, i);
}

void homing_shot_spawn(game_state *s, float x, float y) {
    homing_shot_pool &p = s->homing_shots;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, HOMING_SIDE, HOMING_SIDE);
    motion_set(&p.mx[i], 0.0f, 0.0f, HOMING_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, HOMING_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, HOMING_PERIOD, frame_homing_shot,
                     true);
    // The shot is aimed at once, and then the steer step runs straight away, which starts its 0.3
    // s timer loop.
    aim_shot(s, i);
    homing_shot_timer_steer(s, i);
}

void homing_shot_timer_steer(game_state *s, int i) {
    homing_shot_pool &p = s->homing_shots;
    // Re-aims only while the player's box touches the square of half-size 32 about the shot's
    // centre; otherwise the shot keeps its speed.
    if (box_touches_square(p.box[i].cx, p.box[i].cy, HOMING_REACH, &s->player.box)) aim_shot(s, i);
    timer_set(&p.steer_timer[i], STEER_SECONDS, index_thunk<homing_shot_timer_steer>);
}

void homing_shot_remove(game_state *s, int i) {
    pool_swap_remove(s->homing_shots, i);
}

int lob_shot_spawn(game_state *s, float x, float y, float w, float h, float vx, float vy,
                   frame_fn frame) {
    lob_shot_pool &p = s->lob_shots;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, w, h);
    motion_set(&p.mx[i], vx, 0.0f, LOB_LIMIT, 0.0f);
    // Only the vertical motion gets gravity, 0.3; both axes are limited to 3.
    motion_set(&p.my[i], vy, LOB_GRAVITY, LOB_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1, frame, true);
    // The contact flags start cleared.
    p.contact[i] = contact_flags_zero();
    return i;
}

void lob_shot_remove(game_state *s, int i) {
    pool_swap_remove(s->lob_shots, i);
}
