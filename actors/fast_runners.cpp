/*
 * Spawns, steps and removes four small actor kinds: fast runners, poppers, small hoppers and
 * pop-up items, which seek or flee the player. Runners, poppers and pop-up items act on timers
 * that re-arm themselves with index_thunk, while hoppers and popper snapping act once a frame.
 * Contact flags are only zeroed here at spawn; the runner step and hopper update read them as left
 * by other code. Pop-up fleers are seekers whose animation and timer are then replaced.
 */
#include "actors/fast_runners.h"

#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float RUNNER_W = 12.0f, RUNNER_H = 14.0f;
// Used as both the starting speed and the limit.
constexpr float RUNNER_SPEED = 4.0f;                        // px a frame, leftward at first
constexpr float RUNNER_GRAVITY = 0.07f, RUNNER_FALL = 3.0f; // a light fall
constexpr float RUNNER_STEP_SECONDS = 0.1f;

constexpr float POPPER_W = 10.0f, POPPER_H = 14.0f;
constexpr float POPPER_LIMIT = 100.0f; // px a frame: in practice no limit
constexpr uint8_t POPPER_PERIOD = 3;
constexpr int32_t UPSIDE_DOWN = 2;
constexpr float POPPER_FIRST_SECONDS = 0.5f, POPPER_EVERY_SECONDS = 2.0f;

constexpr float HOPPER_SIZE = 10.0f;
constexpr float HOPPER_SIDE_LIMIT = 3.0f;
constexpr float HOPPER_GRAVITY = 0.3f, HOPPER_FALL = 4.0f;
constexpr float HOPPER_PUSH = -4.0f; // y speed while a jump pushes
constexpr int32_t HOPPER_WAIT = 15;  // grounded frames between jumps
constexpr uint8_t HOPPER_PERIOD = 2;

constexpr float POPUP_SIZE = 14.0f;
constexpr float POPUP_DRIFT_LIMIT = 3.0f;
constexpr float POPUP_HOP = -3.0f, POPUP_GRAVITY = 0.3f, POPUP_FALL = 3.0f;
constexpr float POPUP_DRIFT = 0.1f; // x acceleration toward or away from the player
constexpr float POPUP_FIRST_SECONDS = 0.5f, POPUP_EVERY_SECONDS = 0.2f;

// The drift toward the player's centre (sign 1) or away from it (sign -1);
// equal centres keep the last aim.
void drift(game_state *s, int i, float sign) {
    popup_item_pool &p = s->popup_items;
    const float px = s->player.box.cx, cx = p.box[i].cx;
    // Example: with sign -1 and the player to the right, accel becomes -0.1, away from the player.
    if (px > cx) p.mx[i].accel = sign * POPUP_DRIFT;
    if (px < cx) p.mx[i].accel = -sign * POPUP_DRIFT;
}
} // namespace

void fast_runner_spawn(game_state *s, float x, float y) {
    fast_runner_pool &p = s->fast_runners;
    const int i = pool_append(p);
    if (i < 0) return;
    p.box[i] = box_unrefreshed(x, y, RUNNER_W, RUNNER_H);
    motion_set(&p.mx[i], -RUNNER_SPEED, 0.0f, RUNNER_SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, RUNNER_GRAVITY, RUNNER_FALL, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1, frame_fast_runner, true);
    // The step timer reads these flags, so they start clear.
    p.contact[i] = contact_flags_zero();
    timer_set(&p.step_timer[i], RUNNER_STEP_SECONDS, index_thunk<fast_runner_timer_step>);
}

void fast_runner_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<fast_runner_spawn>(s, x, y);
}

void fast_runner_timer_step(game_state *s, int i) {
    fast_runner_pool &p = s->fast_runners;
    const contact_flags &c = p.contact[i];
    motion &mx = p.mx[i];
    // On the ground vertical speed is zeroed and the loop animation plays. The runner reverses
    // only when it moves into a wall: speed -4 with a left contact becomes 4.
    if (c.ground != 0) {
        p.my[i].speed = 0.0f;
        anim_set(&p.sprite[i].anim, frame_fast_runner, true);
        if (c.left != 0 && mx.speed < 0.0f)
            mx.speed = -mx.speed;
        else if (c.right != 0 && mx.speed > 0.0f)
            mx.speed = -mx.speed;
    } else {
        // In the air the same frames play without looping.
        anim_set(&p.sprite[i].anim, frame_fast_runner, false);
    }
    // Wall turns are checked only on each 0.1 s step, not every frame.
    timer_set(&p.step_timer[i], RUNNER_STEP_SECONDS, index_thunk<fast_runner_timer_step>);
}

void fast_runner_remove(game_state *s, int i) {
    pool_swap_remove(s->fast_runners, i);
}

void popper_spawn(game_state *s, float x, float y, float gravity, float strength) {
    popper_pool &p = s->poppers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, POPPER_W, POPPER_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, POPPER_LIMIT, 0.0f);
    // The gravity argument is the y acceleration, and its sign sets which way the popper pops.
    motion_set(&p.my[i], 0.0f, gravity, POPPER_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, POPPER_PERIOD, frame_popper, true);
    // Negative gravity sets the sprite flags to UPSIDE_DOWN.
    if (gravity < 0.0f) p.sprite[i].flags = UPSIDE_DOWN;
    p.rest_y[i] = y;
    p.strength[i] = strength;
    timer_set(&p.flip_timer[i], POPPER_FIRST_SECONDS, index_thunk<popper_timer_flip>);
}

void popper_timer_flip(game_state *s, int i) {
    popper_pool &p = s->poppers;
    const float gravity = p.my[i].accel;
    // The pop goes against gravity: positive gravity gives speed -strength, upward. Zero gravity
    // gives no pop.
    if (gravity > 0.0f) p.my[i].speed = -p.strength[i];
    if (gravity < 0.0f) p.my[i].speed = p.strength[i];
    // The first pop is 0.5 s after spawn, then one every 2 s.
    timer_set(&p.flip_timer[i], POPPER_EVERY_SECONDS, index_thunk<popper_timer_flip>);
}

void poppers_update(game_state *s) {
    popper_pool &p = s->poppers;
    for_each_desc(p.count, [&](int i) {
        motion &my = p.my[i];
        const float y = p.box[i].y, line = p.rest_y[i];
        // Snaps a popper back to rest_y when it returns past it with gravity. Example: positive
        // gravity, launched up, then on falling below rest_y it is placed on the line and stopped.
        // Zero gravity never snaps.
        const bool back_up = my.accel < 0.0f && my.speed < 0.0f && y < line;
        const bool back_down = my.accel > 0.0f && my.speed > 0.0f && y > line;
        if (back_up || back_down) {
            p.box[i].y = line;
            my.speed = 0.0f;
        }
    });
}

void popper_remove(game_state *s, int i) {
    pool_swap_remove(s->poppers, i);
}

void small_hopper_spawn(game_state *s, float x, float y, int32_t strength) {
    small_hopper_pool &p = s->small_hoppers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, HOPPER_SIZE, HOPPER_SIZE);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, HOPPER_PERIOD, frame_small_hopper,
                     true);
    motion_set(&p.mx[i], 0.0f, 0.0f, HOPPER_SIDE_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, HOPPER_GRAVITY, HOPPER_FALL, 0.0f);
    p.contact[i] = contact_flags_zero();
    p.strength[i] = strength;
    p.push_frames[i] = 0;
    // A new hopper waits 15 grounded frames before its first jump.
    p.wait[i] = HOPPER_WAIT;
}

void small_hoppers_update(game_state *s) {
    small_hopper_pool &p = s->small_hoppers;
    for_each_desc(p.count, [&](int i) {
        if (p.contact[i].ground != 0) {
            anim_set(&p.sprite[i].anim, frame_small_hopper, true);
            // The wait counts down only on grounded frames; at zero it resets to 15 and starts a
            // push of strength frames.
            if (p.wait[i] != 0) {
                p.wait[i]--;
            } else {
                p.wait[i] = HOPPER_WAIT;
                p.push_frames[i] = p.strength[i];
            }
        } else {
            anim_set(&p.sprite[i].anim, frame_small_hopper_jump, true);
        }
        // The push holds y speed at -4 for strength frames, airborne ones included; a strength of
        // 3 gives 3 frames. A strength of 0 or less gives no jump, but the wait still cycles.
        if (p.push_frames[i] > 0) {
            p.my[i].speed = HOPPER_PUSH;
            p.push_frames[i]--;
        }
    });
}

void small_hopper_remove(game_state *s, int i) {
    pool_swap_remove(s->small_hoppers, i);
}

int popup_item_spawn_seeker(game_state *s, float x, float y) {
    popup_item_pool &p = s->popup_items;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box_unrefreshed(x, y, POPUP_SIZE, POPUP_SIZE);
    motion_set(&p.mx[i], 0.0f, 0.0f, POPUP_DRIFT_LIMIT, 0.0f);
    // A pop-up starts with an upward hop of 3 px a frame under gravity 0.3.
    motion_set(&p.my[i], POPUP_HOP, POPUP_GRAVITY, POPUP_FALL, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1, frame_popup_seeker, false);
    p.contact[i] = contact_flags_zero();
    // The first drift comes 0.5 s after spawn.
    timer_set(&p.drift_timer[i], POPUP_FIRST_SECONDS, index_thunk<popup_item_timer_seek>);
    return i;
}

int popup_item_spawn_fleer(game_state *s, float x, float y) {
    // Builds a seeker, then swaps in the fleer frames and a flee timer, which replaces the seek
    // timer just set.
    const int i = popup_item_spawn_seeker(s, x, y);
    if (i < 0) return -1;
    popup_item_pool &p = s->popup_items;
    anim_set(&p.sprite[i].anim, frame_popup_fleer, false);
    timer_set(&p.drift_timer[i], POPUP_FIRST_SECONDS, index_thunk<popup_item_timer_flee>);
    return i;
}

void popup_item_timer_seek(game_state *s, int i) {
    drift(s, i, 1.0f);
    // Re-aims every 0.2 s.
    timer_set(&s->popup_items.drift_timer[i], POPUP_EVERY_SECONDS,
              index_thunk<popup_item_timer_seek>);
}

void popup_item_timer_flee(game_state *s, int i) {
    drift(s, i, -1.0f);
    timer_set(&s->popup_items.drift_timer[i], POPUP_EVERY_SECONDS,
              index_thunk<popup_item_timer_flee>);
}

void popup_item_remove(game_state *s, int i) {
    pool_swap_remove(s->popup_items, i);
}
