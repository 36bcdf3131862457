/*
 * Turns a stomped or killed actor into a pooled body. The spawn copies its box and sprite, forces
 * a looping period-1 animation, gives a 3 px upward hop under 0.3 gravity and plays the kick
 * sound. Each update moves, spins and fades the first count bodies from last to first, and removal
 * is left to the level update's despawn callback.
 */
#include "actors/defeated_bodies.h"

#include <initializer_list>

#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"

namespace {
constexpr float HOP_SPEED = -3.0f; // pixels a frame, upward
constexpr float GRAVITY = 0.3f;    // pixels a frame per frame
constexpr float FALL_LIMIT = 3.0f; // pixels a frame
constexpr float SPIN_START = 0.1f; // radians; one body in ten spins
constexpr float SPIN_STEP = 0.1f;  // radians a frame
constexpr float FADE_STEP = 0.01f; // per tint channel a frame
constexpr int SPIN_ONE_IN = 10;
} // namespace

int defeated_body_spawn(game_state *state, ::box box, ::sprite sprite) {
    defeated_body_pool &p = state->defeated_bodies;
    int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box;
    p.sprite[i] = sprite;
    p.sprite[i].anim.period = 1;
    p.sprite[i].anim.loop = 1;
    motion_set(&p.my[i], HOP_SPEED, GRAVITY, FALL_LIMIT, 0.0f);
    sound_queue_push(&state->sounds, SND_KICK, box.cx);
    // rand_range(0, 10) landing on 0 starts the spin; only a nonzero angle keeps turning in the
    // update.
    p.sprite[i].angle = rand_range(0, SPIN_ONE_IN) == 0 ? SPIN_START : 0.0f;
    return i;
}

void defeated_body_remove(game_state *state, int index) {
    pool_swap_remove(state->defeated_bodies, index);
}

void defeated_bodies_update(game_state *state, int count, int dt) {
    defeated_body_pool &p = state->defeated_bodies;
    for_each_desc(count, [&](int i) {
        motion &m = p.my[i];
        m.speed = motion_step(m.speed, m.accel, m.max, m.friction, dt);
        p.box[i].y += m.speed;
        ::sprite &s = p.sprite[i];
        if (s.angle != 0.0f) s.angle += SPIN_STEP;
        for (float *channel : {&s.tint.a, &s.tint.r, &s.tint.g, &s.tint.b})
            if (*channel > 0.0f) *channel -= FADE_STEP;
    });
}

void defeated_body_from(game_state *state, const ::box &box, const ::sprite &sprite,
                        void (*remove)(game_state *, int), int index) {
    (void)defeated_body_spawn(state, box, sprite);
    // Runs whether or not a body fitted, so the element leaves its own pool either way.
    remove(state, index);
}
