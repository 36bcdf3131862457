/*
 * Runs the patroller from one file-scope record driven by three timers that rearm themselves: turn
 * every 1 s, face every 2 s, and throw every 3 s after a first throw at 0.5 s. The update ticks
 * them, kills on touch, counts down the ground contact, then collides and moves it. Turning and
 * hopping read the contact left by the previous frame's collision, since the timers tick first.
 */
#include "actors/boss_patroller.h"

#include "actors/smashers.h"
#include "actors/pool.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/collide.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float PATROLLER_W = 20.0f, PATROLLER_H = 24.0f;
// Friction 1 brakes the first step's -0.1 to a stand: it never walks.
constexpr float START_SPEED = -0.1f, WALK_LIMIT = 1.0f, WALK_FRICTION = 1.0f;
constexpr float START_FALL = 1.0f, GRAVITY = 0.01f, FALL_LIMIT = 1.0f;
constexpr uint8_t PATROLLER_PERIOD = 3;
constexpr float TURN_SECONDS = 1.0f, FACE_SECONDS = 2.0f;
constexpr float FIRST_THROW_SECONDS = 0.5f, THROW_SECONDS = 3.0f;
constexpr float HOP_SPEED = -1.0f;
constexpr float THROW_VX = 2.0f, THROW_VY = -3.0f, THROWN_SIZE = 14.0f;

boss_patroller_statics patroller = {};
[[maybe_unused]] const bool patroller_kept =
    statics_register("patroller", &patroller, sizeof patroller);
} // namespace

// The reset drops the previous run's contact and timers; left_x and right_x bound the turn test by
// centre x. The state argument is unused.
void boss_patroller_spawn(game_state *, float x, float y, float left_x, float right_x) {
    boss_patroller_statics &p = patroller;
    p = {};
    box_make(&p.box, x, y, PATROLLER_W, PATROLLER_H);
    motion_set(&p.mx, START_SPEED, 0.0f, WALK_LIMIT, WALK_FRICTION);
    // It begins falling at its limit of 1; a hop sets -1, and the 0.01 gravity brings it back
    // slowly, which makes the hop slow.
    motion_set(&p.my, START_FALL, GRAVITY, FALL_LIMIT, 0.0f);
    p.left_x = left_x;
    p.right_x = right_x;
    // Its animation does not loop.
    sprite_init_anim(&p.sprite, ANCHOR_BOTTOM, BMP_BOSSES, PATROLLER_PERIOD, frame_boss_patroller,
                     false);
    timer_set(&p.turn_timer, TURN_SECONDS, state_timer_thunk<boss_patroller_timer_turn>);
    timer_set(&p.face_timer, FACE_SECONDS, state_timer_thunk<boss_patroller_timer_face>);
    timer_set(&p.throw_timer, FIRST_THROW_SECONDS, state_timer_thunk<boss_patroller_timer_throw>);
    p.active = 1;
}

void boss_patroller_update(game_state *s) {
    boss_patroller_statics &p = patroller;
    if (!p.active) return;
    timers_tick(s, &p.turn_timer, 1);
    timers_tick(s, &p.face_timer, 1);
    timers_tick(s, &p.throw_timer, 1);
    player_touch_hazards(&s->player, DEATH_NORMAL, &p.box, 1);
    // The ground counter drops by one each frame before the collision runs.
    if (p.contact.ground != 0) p.contact.ground--;
    level_collide_bodies(s, &p.box, &p.mx, &p.my, &p.contact, 1);
    motion_apply_all(&p.box, &p.mx, &p.my, 1, s->fps);
    box_refresh(&p.box);
}

void boss_patroller_draw(game_state *s, render_context *render) {
    if (!patroller.active) return;
    sprites_draw(&patroller.sprite, &patroller.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void boss_patroller_timer_turn(game_state *) {
    boss_patroller_statics &p = patroller;
    // Reverses only when moving outward past a bound: going left with its centre below left_x, or
    // going right with it above right_x. Speed -0.5 at cx 90 with left_x 100 becomes 0.5.
    if (p.mx.speed < 0 && p.box.cx < p.left_x) p.mx.speed = -p.mx.speed;
    if (p.mx.speed > 0 && p.box.cx > p.right_x) p.mx.speed = -p.mx.speed;
    // The hop shares this 1 s timer and happens only when grounded.
    if (p.contact.ground != 0) p.my.speed = HOP_SPEED;
    timer_set(&p.turn_timer, TURN_SECONDS, state_timer_thunk<boss_patroller_timer_turn>);
}

void boss_patroller_timer_face(game_state *s) {
    boss_patroller_statics &p = patroller;
    // When the centres are equal the last facing is kept.
    if (s->player.box.cx > p.box.cx) p.sprite.flags = 1;
    if (s->player.box.cx < p.box.cx) p.sprite.flags = 0;
    timer_set(&p.face_timer, FACE_SECONDS, state_timer_thunk<boss_patroller_timer_face>);
}

void boss_patroller_timer_throw(game_state *s) {
    boss_patroller_statics &p = patroller;
    // Thrown toward the player's side at 2 across and 3 upward, from its top centre, 14 in size.
    const float vx = p.box.cx > s->player.box.cx ? -THROW_VX : THROW_VX;
    thrown_object_spawn(s, p.box.cx, p.box.y, vx, THROW_VY, THROWN_SIZE, 0.0f, frame_thrown_object,
                        -1);
    timer_set(&p.throw_timer, THROW_SECONDS, state_timer_thunk<boss_patroller_timer_throw>);
}

const boss_patroller_statics &boss_patroller_peek() {
    return patroller;
}
