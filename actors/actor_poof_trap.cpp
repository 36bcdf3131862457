/*
 * Keeps one trap in a file-level record. Spawn arms it with its trigger 16 px left of x. Update
 * springs it the first frame the player's right edge passes the trigger: it disarms the trap,
 * scatters dust and sparkles over its box, and queues the poof sound and a chaser there. Draw
 * shows it only while it is armed.
 */
#include "actors/actor_poof_trap.h"

#include "actors/chasers.h"
#include "actors/coins.h"
#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"

namespace {
constexpr float TRAP_SIZE = 16.0f;
constexpr float TRIGGER_LEAD = 16.0f; // px before the trap
constexpr int DUST_BURSTS = 10;
constexpr float FIRST_DUST_SPEED = -5.0f; // then -4, -3, ... up to 4
constexpr int SPARKLES = 20;

actor_poof_trap_statics trap = {};
[[maybe_unused]] const bool trap_kept = statics_register("poof trap", &trap, sizeof trap);
} // namespace

void actor_poof_trap_spawn(float x, float y) {
    trap = {};
    box_make(&trap.box, x, y, TRAP_SIZE, TRAP_SIZE);
    sprite_init_anim(&trap.sprite, ANCHOR_BOTTOM, BMP_MASTER, 0, frame_poof_trap, false);
    trap.armed = 1;
    trap.trigger_x = x - TRIGGER_LEAD;
}

void actor_poof_trap_update(game_state *s) {
    if (!trap.armed || s->player.box.x2 <= trap.trigger_x) return;
    // Disarming first means later frames return at the check above.
    trap.armed = 0;
    const box &b = trap.box;
    for (int k = 0; k < DUST_BURSTS; k++)
        dust_burst(s, &b, FIRST_DUST_SPEED + static_cast<float>(k));
    for (int k = 0; k < SPARKLES; k++) {
        // rand_float takes a base and a span, so each sparkle starts inside the trap's box.
        const float x = rand_float(b.x, b.w);
        const float y = rand_float(b.y, b.h);
        const float vx = rand_float(-1.0f, 2.0f);
        const float vy = rand_float(-1.0f, 2.0f);
        sparkle_spawn(s, x, y, vx, vy);
    }
    sound_queue_push(&s->sounds, SND_POOF, b.x);
    chaser_queue_spawn(s, b.x, b.y);
}

void actor_poof_trap_draw(game_state *s, render_context *render) {
    if (!trap.armed) return;
    sprites_draw(&trap.sprite, &trap.box, 1, s->camera.offset_x[0], s->camera.offset_y[0], render);
}

const actor_poof_trap_statics &actor_poof_trap_peek() {
    return trap;
}
