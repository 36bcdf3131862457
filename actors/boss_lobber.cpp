/*
 * Runs the lobber as a chain of steps on one timer, each step's callback calling next to set the
 * pose and arm the step after it. The update wakes it once the player's centre passes x 2352 and
 * only then ticks the timer, so the first 1 s wind-up counts from waking. Rest leads to throw,
 * throw to a 3 s wind-up, and the wind-up back to rest.
 */
#include "actors/boss_lobber.h"

#include "actors/launchers.h"
#include "actors/pool.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float LOBBER_X = 2944.0f, LOBBER_Y = 126.0f, LOBBER_W = 20.0f, LOBBER_H = 48.0f;
constexpr uint8_t LOBBER_PERIOD = 10;
constexpr float WAKE_X = 2352.0f; // the player's centre x past this
// How long each pose lasts before the next step; the first wind-up lasts 1 s.
constexpr float FIRST_WINDUP_SECONDS = 1.0f, REST_SECONDS = 1.0f, THROW_SECONDS = 1.0f;
constexpr float WINDUP_SECONDS = 3.0f;
constexpr float SHOT_SIZE = 16.0f, SHOT_VX = 3.0f;
constexpr float SHOT_GRAVITY = 0.03f; // a long slow arc

boss_lobber_statics lobber = {};
[[maybe_unused]] const bool lobber_kept = statics_register("lobber", &lobber, sizeof lobber);

// Sets the pose and the single timer together; whatever step was armed is replaced.
void next(frame_fn frame, bool loop, float seconds, timer_fn step) {
    anim_set(&lobber.sprite.anim, frame, loop);
    timer_set(&lobber.timer, seconds, step);
}
} // namespace

void boss_lobber_spawn() {
    lobber = {};
    box_make(&lobber.box, LOBBER_X, LOBBER_Y, LOBBER_W, LOBBER_H);
    sprite_init(&lobber.sprite, ANCHOR_BOTTOM, BMP_BOSSES);
    lobber.sprite.anim.period = LOBBER_PERIOD;
    next(frame_boss_lobber_windup, true, FIRST_WINDUP_SECONDS,
         state_timer_thunk<boss_lobber_timer_rest>);
}

void boss_lobber_update(game_state *s) {
    if (!lobber.active) {
        // The waking frame returns before ticking, so the timer starts on the next frame.
        if (s->player.box.cx > WAKE_X) lobber.active = 1;
        return;
    }
    timers_tick(s, &lobber.timer, 1);
    player_touch_hazards(&s->player, DEATH_NORMAL, &lobber.box, 1);
}

void boss_lobber_draw(game_state *s, render_context *render) {
    if (!lobber.active) return;
    sprites_draw(&lobber.sprite, &lobber.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void boss_lobber_timer_rest(game_state *) {
    next(frame_boss_lobber_rest, false, REST_SECONDS, state_timer_thunk<boss_lobber_timer_throw>);
}

void boss_lobber_timer_throw(game_state *s) {
    // With its centre right of the player it throws at -3 with flags 0, otherwise at +3 with flags
    // 1, including when the centres match.
    const bool left = lobber.box.cx > s->player.box.cx;
    lobber.sprite.flags = left ? 0 : 1;
    const float vx = left ? -SHOT_VX : SHOT_VX;
    const box &b = lobber.box;
    // The shot starts from its centre; the slow 0.03 fall is set only if lob_shot_spawn gave a
    // slot.
    const int i =
        lob_shot_spawn(s, b.cx, b.cy, SHOT_SIZE, SHOT_SIZE, vx, 0.0f, frame_boss_lobber_shot);
    if (i >= 0) s->lob_shots.my[i].accel = SHOT_GRAVITY;
    next(frame_boss_lobber_throw, true, THROW_SECONDS, state_timer_thunk<boss_lobber_timer_windup>);
}

// Rest 1 s, throw 1 s and wind-up 3 s make a 5 s cycle; after waking, the first 1 s wind-up and a
// 1 s rest put the first shot at 2 s.
void boss_lobber_timer_windup(game_state *) {
    next(frame_boss_lobber_windup, true, WINDUP_SECONDS, state_timer_thunk<boss_lobber_timer_rest>);
}

const boss_lobber_statics &boss_lobber_peek() {
    return lobber;
}
