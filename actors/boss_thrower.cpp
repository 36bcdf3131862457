/*
 * Drives the final boss from one registered static record. Spawn arms two timers. Update patrols,
 * hops on landing, counts both timers, checks touch and the fall-out, then collides and moves the
 * boss, and draw shows it at view 0. The throw timer tosses an arcing object toward the player and
 * the volley timer fires a homing shot, and each re-arms itself with its shorter period. Kill
 * turns the boss into a defeated body and clears active, which stops update and draw.
 */
#include "actors/boss_thrower.h"

#include "actors/smashers.h"
#include "actors/defeated_bodies.h"
#include "actors/launchers.h"
#include "actors/pool.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/collide.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float THROWER_W = 60.0f, THROWER_H = 46.0f;
constexpr float WALK_SPEED = -2.0f, WALK_LIMIT = 2.0f; // px a frame
constexpr float GRAVITY = 0.15f, FALL_LIMIT = 4.0f;    // px a frame
constexpr float HOP_SPEED = -4.0f;                     // every landing
constexpr float FIRST_THROW_SECONDS = 1.5f, THROW_SECONDS = 0.8f;
constexpr float FIRST_VOLLEY_SECONDS = 2.7f, VOLLEY_SECONDS = 2.3f;
constexpr float THROW_VX = 2.0f;                           // toward the player
constexpr float THROW_VY_MIN = 1.0f, THROW_VY_SPAN = 5.0f; // upward
constexpr float THROWN_SIZE = 14.0f;
constexpr float DEFEAT_HOP = -6.0f; // thrown up harder than an ordinary body

boss_thrower_statics thrower = {};
[[maybe_unused]] const bool thrower_kept = statics_register("thrower", &thrower, sizeof thrower);

void patrol(boss_thrower_statics &t) {
    // Each flip also checks the current direction, so a centre still past a bound after turning
    // does not flip back on the next frame.
    if (t.mx.speed < 0 && t.box.cx < t.left_x) t.mx.speed = -t.mx.speed;
    if (t.mx.speed > 0 && t.box.cx > t.right_x) t.mx.speed = -t.mx.speed;
}

void face(boss_thrower_statics &t, const player &pl) {
    // Equal centres keep the last facing.
    if (t.box.cx > pl.box.cx) t.sprite.flags = 0;
    if (t.box.cx < pl.box.cx) t.sprite.flags = 1;
}
} // namespace

void boss_thrower_spawn(float x, float y, float left_x, float right_x) {
    thrower = {};
    box_make(&thrower.box, x, y, THROWER_W, THROWER_H);
    motion_set(&thrower.mx, WALK_SPEED, 0.0f, WALK_LIMIT, 0.0f);
    motion_set(&thrower.my, 0.0f, GRAVITY, FALL_LIMIT, 0.0f);
    thrower.left_x = left_x;
    thrower.right_x = right_x;
    sprite_init_anim(&thrower.sprite, ANCHOR_BOTTOM, BMP_BOSSES, 0, frame_boss_thrower, false);
    timer_set(&thrower.volley_timer, FIRST_VOLLEY_SECONDS,
              state_timer_thunk<boss_thrower_timer_volley>);
    timer_set(&thrower.throw_timer, FIRST_THROW_SECONDS,
              state_timer_thunk<boss_thrower_timer_throw>);
    thrower.defeated = 0;
    thrower.active = 1;
}

void boss_thrower_update(game_state *s) {
    boss_thrower_statics &t = thrower;
    if (!t.active) return;
    patrol(t);
    // A nonzero ground contact means it has landed: it hops up at 4 px a frame and shows the hurt
    // frame.
    if (t.contact.ground != 0) {
        t.my.speed = HOP_SPEED;
        anim_set(&t.sprite.anim, frame_boss_thrower_hurt, false);
    }
    timers_tick(s, &t.volley_timer, 1);
    timers_tick(s, &t.throw_timer, 1);
    player_touch_hazards(&s->player, DEATH_NORMAL, &t.box, 1);
    // This is checked after the touch test, so a player touching it on this frame still dies. Its
    // top passing view 0's lower limit is the defeat here.
    if (t.box.y > s->camera.limit[0].y2) {
        boss_thrower_kill(s);
        return;
    }
    if (t.contact.ground != 0) t.contact.ground--;
    face(t, s->player);
    level_collide_bodies(s, &t.box, &t.mx, &t.my, &t.contact, 1);
    motion_apply_all(&t.box, &t.mx, &t.my, 1, s->fps);
    box_refresh(&t.box);
}

void boss_thrower_draw(game_state *s, render_context *render) {
    if (!thrower.active) return;
    sprites_draw(&thrower.sprite, &thrower.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

bool boss_thrower_is_defeated() {
    return thrower.defeated != 0;
}

void boss_thrower_kill(game_state *s) {
    anim_set(&thrower.sprite.anim, frame_boss_thrower_defeated, false);
    const int i = defeated_body_spawn(s, thrower.box, thrower.sprite);
    // A negative index means no body fitted; the boss is still marked defeated.
    if (i >= 0) s->defeated_bodies.my[i].speed = DEFEAT_HOP;
    thrower.defeated = 1;
    thrower.active = 0;
}

void boss_thrower_timer_throw(game_state *s) {
    // Example: a thrower centre of 500 and a player centre of 300 give -2, leftward. Equal centres
    // throw right.
    const float vx = thrower.box.cx > s->player.box.cx ? -THROW_VX : THROW_VX;
    // Negated so the throw starts upward.
    const float vy = -rand_float(THROW_VY_MIN, THROW_VY_SPAN);
    thrown_object_spawn(s, thrower.box.cx, thrower.box.y, vx, vy, THROWN_SIZE, 0.0f,
                        frame_thrown_object, -1);
    anim_set(&thrower.sprite.anim, frame_boss_thrower_throw, false);
    // Re-arms itself, so after the first 1.5 s it throws every 0.8 s for as long as update keeps
    // ticking it.
    timer_set(&thrower.throw_timer, THROW_SECONDS, state_timer_thunk<boss_thrower_timer_throw>);
}

void boss_thrower_timer_volley(game_state *s) {
    anim_set(&thrower.sprite.anim, frame_boss_thrower_volley, false);
    homing_shot_spawn(s, thrower.box.cx, thrower.box.y);
    timer_set(&thrower.volley_timer, VOLLEY_SECONDS, state_timer_thunk<boss_thrower_timer_volley>);
}

const boss_thrower_statics &boss_thrower_peek() {
    return thrower;
}
