/*
 * Manages a pool of background giants, each driven by its own timer through steps 1 s apart. Spawn
 * starts a rise and schedules the halt. The halt stops the giant, roars, switches to the throw
 * frame and schedules the throw. The throw sinks the giant, spawns a far shot at its box corner
 * and schedules its removal. Update ticks every timer, applies motion and refreshes boxes; draw
 * scrolls with 1 % of the camera's x offset.
 */
#include "actors/actor_far_giant.h"

#include "actors/actor_far_shot.h"
#include "actors/pool.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"

namespace {
constexpr float GIANT_SIZE = 40.0f;
constexpr float RISE_SPEED = -1.0f, SINK_SPEED = 1.0f, SPEED_LIMIT = 4.0f; // px a frame
constexpr uint8_t GIANT_PERIOD = 6;
constexpr float STEP_SECONDS = 1.0f;
constexpr float PARALLAX_X = 0.01f; // share of the camera's x offset

actor_far_giant_statics giants = {};
[[maybe_unused]] const bool giants_kept = statics_register("far giants", &giants, sizeof giants);

// Every step changes the animation and rearms the timer together, so each frame change lasts
// exactly one 1 s step.
void next_step(int i, frame_fn frame, timer_fn step) {
    anim_set(&giants.sprite[i].anim, frame, false);
    timer_set(&giants.timer[i], STEP_SECONDS, step);
}
} // namespace

void actor_far_giant_reset() {
    // The shots are cleared as well, since only the giants spawn them.
    giants.count = 0;
    actor_far_shot_reset();
}

void actor_far_giant_queue_spawn_at_player(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<actor_far_giant_spawn>(s, x, y, trigger_x);
}

void actor_far_giant_spawn(game_state *, float x, float y) {
    const int i = pool_append(giants);
    // A full pool leaves the giant unspawned.
    if (i < 0) return;
    box_make(&giants.box[i], x, y, GIANT_SIZE, GIANT_SIZE);
    // Giants move only vertically.
    giants.mx[i] = {};
    motion_set(&giants.my[i], RISE_SPEED, 0.0f, SPEED_LIMIT, 0.0f);
    sprite_init(&giants.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    giants.sprite[i].anim.period = GIANT_PERIOD;
    // The period is set after sprite_init so that it applies to the first animation.
    next_step(i, frame_far_giant, index_thunk<actor_far_giant_timer_halt>);
}

void actor_far_giant_timer_halt(game_state *s, int i) {
    // The roar is queued at position 0.
    sound_queue_push(&s->sounds, SND_GIANT, 0.0f);
    giants.my[i].speed = 0.0f;
    next_step(i, frame_far_giant_throw, index_thunk<actor_far_giant_timer_throw>);
}

void actor_far_giant_timer_throw(game_state *s, int i) {
    giants.my[i].speed = SINK_SPEED;
    actor_far_shot_spawn(s, giants.box[i].x, giants.box[i].y);
    next_step(i, frame_far_giant, index_thunk<actor_far_giant_remove>);
}

void actor_far_giant_remove(game_state *, int i) {
    // Swap removal moves the last giant, with its timer, into slot i.
    pool_swap_remove(giants, i);
}

void actor_far_giant_update(game_state *s) {
    timers_tick(s, giants.timer, giants.count);
    motion_apply_all(giants.box, giants.mx, giants.my, giants.count, s->fps);
    boxes_refresh(giants.box, giants.count);
}

void actor_far_giant_draw(game_state *s, render_context *render) {
    // With a camera x offset of -1000, the giants shift by only -10 px.
    sprites_draw(giants.sprite, giants.box, giants.count, s->camera.offset_x[0] * PARALLAX_X,
                 s->camera.offset_y[0], render);
}

const actor_far_giant_statics &actor_far_giant_peek() {
    return giants;
}
