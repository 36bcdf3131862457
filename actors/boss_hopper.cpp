/*
 * Runs the hopper from one file-scope record shared by its spawn, update, draw and two timers that
 * rearm themselves. The update ticks both timers, kills the player on touch, then collides and
 * moves it. The hop timer sets an upward speed only when the ground contact is set, and the throw
 * timer launches a lob shot and plays the throw picture once. Its x motion is never set after the
 * reset, so it only moves up and down.
 */
#include "actors/boss_hopper.h"

#include "actors/launchers.h"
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
constexpr float HOPPER_SIZE = 40.0f;
constexpr float GRAVITY = 0.03f, FALL_LIMIT = 1.0f; // a slow hop
constexpr uint8_t HOPPER_PERIOD = 3;
constexpr float HOP_SECONDS = 1.0f, FIRST_THROW_SECONDS = 0.5f, THROW_SECONDS = 3.0f;
constexpr float HOP_SPEED = -1.0f;
constexpr float SHOT_SIZE = 16.0f, SHOT_VX = -3.0f; // always to the left
constexpr float SHOT_GRAVITY = 0.03f;

boss_hopper_statics hopper = {};
[[maybe_unused]] const bool hopper_kept = statics_register("hopper", &hopper, sizeof hopper);
} // namespace

void boss_hopper_spawn(game_state *, float x, float y) {
    boss_hopper_statics &h = hopper;
    // The reset clears contact, mx and the timers of any previous run; the state argument is
    // unused.
    h = {};
    box_make(&h.box, x, y, HOPPER_SIZE, HOPPER_SIZE);
    motion_set(&h.my, 0.0f, GRAVITY, FALL_LIMIT, 0.0f);
    sprite_init_anim(&h.sprite, ANCHOR_BOTTOM, BMP_BOSSES, HOPPER_PERIOD, frame_boss_hopper, true);
    timer_set(&h.hop_timer, HOP_SECONDS, state_timer_thunk<boss_hopper_timer_hop>);
    // The first throw comes 0.5 s after the spawn; the callback rearms it every 3 s after that.
    timer_set(&h.throw_timer, FIRST_THROW_SECONDS, state_timer_thunk<boss_hopper_timer_throw>);
    h.active = 1;
}

void boss_hopper_update(game_state *s) {
    boss_hopper_statics &h = hopper;
    if (!h.active) return;
    // Timers tick before the collision, so a hop reads the ground contact of the previous frame.
    timers_tick(s, &h.hop_timer, 1);
    timers_tick(s, &h.throw_timer, 1);
    player_touch_hazards(&s->player, DEATH_NORMAL, &h.box, 1);
    // While the ground counter is above zero it counts down and the looping hop picture is set
    // again, which replaces the throw picture while it stands.
    if (h.contact.ground != 0) {
        h.contact.ground--;
        anim_set(&h.sprite.anim, frame_boss_hopper, true);
    }
    level_collide_bodies(s, &h.box, &h.mx, &h.my, &h.contact, 1);
    motion_apply(&h.box, &h.mx, &h.my, s->fps);
    box_refresh(&h.box);
}

void boss_hopper_draw(game_state *s, render_context *render) {
    if (!hopper.active) return;
    sprites_draw(&hopper.sprite, &hopper.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void boss_hopper_timer_hop(game_state *) {
    // A hop happens only when grounded at the 1 s mark; a hopper in the air waits a full second
    // for the next try.
    if (hopper.contact.ground != 0) hopper.my.speed = HOP_SPEED;
    timer_set(&hopper.hop_timer, HOP_SECONDS, state_timer_thunk<boss_hopper_timer_hop>);
}

void boss_hopper_timer_throw(game_state *s) {
    const box &b = hopper.box;
    const int i =
        lob_shot_spawn(s, b.cx, b.y, SHOT_SIZE, SHOT_SIZE, SHOT_VX, 0.0f, frame_boss_hopper_shot);
    if (i >= 0) s->lob_shots.my[i].accel = SHOT_GRAVITY;
    timer_set(&hopper.throw_timer, THROW_SECONDS, state_timer_thunk<boss_hopper_timer_throw>);
    anim_set(&hopper.sprite.anim, frame_boss_hopper_throw, false);
}

const boss_hopper_statics &boss_hopper_peek() {
    return hopper;
}
