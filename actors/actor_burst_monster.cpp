/*
 * Runs one figure through a fixed sequence of phases and then releases a monster that flies left
 * and kills on touch. The figure waits until the player's right edge passes 175 px left of it,
 * then aims, swells, wobbles and bursts. The per-frame step advances the phases that depend on
 * position or scale, and the phase timer's callbacks advance the ones that depend on time. The
 * step runs before the timer tick, so a phase a callback sets is first acted on in the next frame.
 * Every function reads and writes the single registered record, which spawn resets whole.
 */
#include "actors/actor_burst_monster.h"

#include "actors/effects.h"
#include "actors/pool.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float FIGURE_W = 16.0f, FIGURE_H = 30.0f;
// With the 100 by 80 size below, a figure at (x, y) gets a monster box from x - 90 to x + 10 and
// from y - 60 to y + 20, so the monster starts hidden behind the figure.
constexpr float MONSTER_LEFT = 90.0f, MONSTER_UP = 60.0f; // px from the figure's corner
constexpr float MONSTER_W = 100.0f, MONSTER_H = 80.0f;
constexpr float MONSTER_ACCEL = -0.1f, MONSTER_LIMIT = 2.0f; // to the left
constexpr uint8_t PERIOD = 3;
constexpr float MONSTER_SCALE = 2.0f;
constexpr float NOTICE_RANGE = 175.0f; // px left of the figure the player's right edge wakes it
constexpr float AIM_SECONDS = 0.3f, WOBBLE_SECONDS = 0.5f, BURST_SECONDS = 0.5f;
constexpr float SWELL_STEP = 0.5f; // scale a frame
constexpr float SWELL_TO = 3.0f;   // scale at which the wobble starts
constexpr float WOBBLE_STEP = 0.1f, WOBBLE_LOW = 3.0f, WOBBLE_HIGH = 3.5f;
constexpr float BURST_DUST = -0.1f;

actor_burst_monster_statics burst = {};
[[maybe_unused]] const bool burst_kept = statics_register("burst monster", &burst, sizeof burst);

// Adds the same amount to both axes so the figure keeps its proportions; a negative amount shrinks
// it.
void grow(float by) {
    burst.figure_sprite.scale_x += by;
    burst.figure_sprite.scale_y += by;
}

void figure_step(game_state *s) {
    switch (burst.phase) {
    case BURST_WAITING:
        // For a figure at x 400, this fires on the first frame the player's x2 exceeds 225.
        if (s->player.box.x2 > burst.figure_box.x - NOTICE_RANGE) {
            anim_set(&burst.figure_sprite.anim, frame_launcher_aim, false);
            timer_set(&burst.phase_timer, AIM_SECONDS,
                      state_timer_thunk<actor_burst_monster_timer_swell>);
            burst.phase = BURST_AIMING;
        }
        break;
    // The phase is left on the first frame the scale exceeds 3, so the wobble timer is set only
    // once.
    case BURST_SWELLING:
        grow(SWELL_STEP);
        if (burst.figure_sprite.scale_x > SWELL_TO) {
            timer_set(&burst.phase_timer, WOBBLE_SECONDS,
                      state_timer_thunk<actor_burst_monster_timer_burst>);
            burst.phase = BURST_WOBBLING;
        }
        break;
    case BURST_WOBBLING:
        // The rate starts at +0.1 from spawn. It turns to -0.1 above 3.5 and back to +0.1 below 3,
        // so the scale rocks between about 3 and 3.6 until the burst timer fires.
        grow(burst.wobble_rate);
        if (burst.figure_sprite.scale_x > WOBBLE_HIGH) burst.wobble_rate = -WOBBLE_STEP;
        if (burst.figure_sprite.scale_x < WOBBLE_LOW) burst.wobble_rate = WOBBLE_STEP;
        break;
    case BURST_BURSTING:
        // Puffs dust from the figure's box on every frame of the 0.5 s burst.
        dust_burst(s, &burst.figure_box, BURST_DUST);
        break;
    default:
        break;
    }
}

void monster_step(game_state *s) {
    motion &m = burst.monster_mx;
    m.speed = motion_step(m.speed, m.accel, m.max, m.friction, s->fps);
    burst.monster_box.x += m.speed;
    box_refresh(&burst.monster_box);
    player_touch_hazards(&s->player, DEATH_NORMAL, &burst.monster_box, 1);
    // Once its right edge is left of x 0, it stops moving, touching and drawing; within one spawn
    // nothing sets it active again.
    if (burst.monster_box.x2 < 0.0f) burst.monster_active = 0;
}
} // namespace

void actor_burst_monster_spawn(game_state *, float x, float y) {
    // Clearing the whole record gives phase WAITING, an inactive monster and an idle timer.
    burst = {};
    box_make(&burst.figure_box, x, y, FIGURE_W, FIGURE_H);
    sprite_init_anim(&burst.figure_sprite, ANCHOR_BOTTOM, BMP_MASTER, PERIOD, frame_launcher,
                     false);
    burst.wobble_rate = WOBBLE_STEP;
    box_make(&burst.monster_box, x - MONSTER_LEFT, y - MONSTER_UP, MONSTER_W, MONSTER_H);
    motion_set(&burst.monster_mx, 0.0f, MONSTER_ACCEL, MONSTER_LIMIT, 0.0f);
    sprite_init_anim(&burst.monster_sprite, ANCHOR_BOTTOM, BMP_BOSSES, PERIOD, frame_burst_monster,
                     false);
    burst.monster_sprite.scale_x = burst.monster_sprite.scale_y = MONSTER_SCALE;
}

void actor_burst_monster_update(game_state *s) {
    figure_step(s);
    // The timer is ticked after the step, so a callback's phase change is first acted on next
    // frame.
    timers_tick(s, &burst.phase_timer, 1);
    if (burst.monster_active) monster_step(s);
}

void actor_burst_monster_draw(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    // This relies on the enum order: WAITING through WOBBLING draw the figure, and BURSTING and
    // GONE do not.
    if (burst.phase <= BURST_WOBBLING)
        sprites_draw(&burst.figure_sprite, &burst.figure_box, 1, ox, oy, render);
    if (burst.monster_active)
        sprites_draw(&burst.monster_sprite, &burst.monster_box, 1, ox, oy, render);
}

// Fires 0.3 s after the figure aims; from then on the step grows it by 0.5 a frame.
void actor_burst_monster_timer_swell(game_state *) {
    burst.phase = BURST_SWELLING;
    anim_set(&burst.figure_sprite.anim, frame_burst_monster_swell, false);
}

// Reuses the single phase timer, replacing the finished wobble timer with the 0.5 s done timer.
// The boom is positioned at the monster's x.
void actor_burst_monster_timer_burst(game_state *s) {
    burst.monster_active = 1;
    burst.phase = BURST_BURSTING;
    timer_set(&burst.phase_timer, BURST_SECONDS, state_timer_thunk<actor_burst_monster_timer_done>);
    sound_queue_push(&s->sounds, SND_BOOM, burst.monster_box.x);
}

// Only stops the dust; the figure has been undrawn since BURSTING, and the monster flies on
// independently.
void actor_burst_monster_timer_done(game_state *) {
    burst.phase = BURST_GONE;
}

const actor_burst_monster_statics &actor_burst_monster_peek() {
    return burst;
}
