#include "actors/runners.h"

#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float SIZE = 14.0f;      // pixels, both sides
constexpr float SPEED = 3.0f;      // pixels per frame
constexpr float GRAVITY = 0.3f;    // pixels per frame, per frame
constexpr float FALL_MAX = 3.0f;   // pixels per frame
constexpr uint8_t ANIM_PERIOD = 2; // ticks a frame is held

int spawn(game_state *s, float x, float y, float speed) {
    runner_pool &p = s->runners;
    int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, SIZE, SIZE);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    p.sprite[i].anim.period = ANIM_PERIOD;
    motion_set(&p.mx[i], speed, 0.0f, SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, FALL_MAX, 0.0f);
    // The slot may still hold the wall counter of the runner that left it;
    // kept, it would turn the new one round in open ground.
    p.contact[i] = contact_flags_zero();
    anim_set(&p.sprite[i].anim, frame_runner, true);
    return i;
}
} // namespace

int runner_spawn_left(game_state *state, float x, float y) {
    return spawn(state, x, y, -SPEED);
}

int runner_spawn_right(game_state *state, float x, float y) {
    return spawn(state, x, y, SPEED);
}

void runner_queue_spawn_left(game_state *state, float x, float y, float trigger_x) {
    trigger_add(&state->view_triggers, trigger_thunk<runner_spawn_left>, x, y, trigger_x);
}

void runner_queue_spawn_right(game_state *state, float x, float y, float trigger_x) {
    trigger_add(&state->view_triggers, trigger_thunk<runner_spawn_right>, x, y, trigger_x);
}

void runner_remove(game_state *state, int index) {
    pool_swap_remove(state->runners, index);
}
