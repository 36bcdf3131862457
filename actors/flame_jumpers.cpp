/*
 * Runs flame jumpers from timer callbacks and manages the sparks they shed. A spawned jumper
 * starts at y 270 rising at 6 px a frame, with a 0.1 s step timer. Each step either flips it and
 * turns on gravity once its top passes the peak line, or stops it and arms the 0.5 s relaunch once
 * it has fallen back below y 270, or sheds six sparks and rearms itself. Relaunch restores the
 * upward speed and clears the flip, so the cycle repeats. Sparks live in their own pool, and the
 * colour-fade runner removes each one when its strip reaches the last stage.
 */
#include "actors/flame_jumpers.h"

#include <cmath>

#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
// With a capacity of 32, a count above 31 means the pool is full, so this refuses once 32 jumpers
// exist; pool_append's -1 is a second guard.
constexpr int JUMPER_FULL = FLAME_JUMPER_MAX - 1; // a count above this refuses the spawn
constexpr float JUMPER_SIZE = 14.0f;
constexpr float FLOOR_Y = 270.0f;    // where a jumper starts and rests: below the view
constexpr float LEAP_SPEED = -6.0f;  // pixels a frame
constexpr float SPEED_LIMIT = 6.0f;  // pixels a frame
constexpr float FALL_GRAVITY = 1.0f; // once past the peak
constexpr float STEP_SECONDS = 0.1f;
constexpr float REST_SECONDS = 0.5f;
constexpr int32_t UPSIDE_DOWN = 2;
// Turns 0–255 channel values into the 0–1 range, e.g. 170 * C ≈ 0.667.
constexpr float C = 1.0f / 255.0f;
constexpr color BODY_TINT = {170 * C, 100 * C, 100 * C, 100 * C};
constexpr color GLOW_TINT = {1.0f, 0.0f, 0.0f, 10 * C};

constexpr int SPARKS_PER_STEP = 6;
constexpr float SPARK_SIZE = 6.0f;
// rand_float takes a start and a span, so these give speeds from -1 to 1.
constexpr float SPARK_SPEED_MIN = -1.0f, SPARK_SPEED_SPAN = 2.0f; // pixels a frame
constexpr float SPARK_REACH_LEFT = 4.0f;                          // they start from x - 4 to x + 10
constexpr float SPARK_RATE = 0.09f;                               // strip phase a frame
constexpr float SPARK_SPIN_MIN = -0.01f, SPARK_SPIN_SPAN = 0.02f;
constexpr float SPARK_SHRINK = -0.08f;
constexpr int SPARK_END_STAGE = 3;
// One colour for each strip stage, 0 to 3. The size comes from SPARK_END_STAGE, so the table
// matches the end stage that color_fades_run is given.
constexpr color SPARK_COLOURS[SPARK_END_STAGE + 1] = {
    {1.0f, 1.0f, 1.0f, 0.0f},
    {240 * C, 128 * C, 128 * C, 150 * C},
    {1.0f, 140 * C, 0.0f, 50 * C},
    {0.0f, 0.0f, 0.0f, 0.0f},
};

// Adapt the index callbacks to the timer's callback type, so a timer slot can switch between
// stepping and relaunching.
constexpr timer_fn STEP = index_thunk<flame_jumper_timer_step>;
constexpr timer_fn RELAUNCH = index_thunk<flame_jumper_timer_relaunch>;

// Body and glow share the anchor, bitmap and period 1. Only the loop flag and the frame function
// differ.
void jumper_sprite(::sprite *s, color tint, frame_fn frame, bool loop) {
    sprite_init_anim(s, ANCHOR_CENTRE, BMP_MASTER, 1, frame, loop);
    s->tint = tint;
}

// The random values are drawn for every spark, so a full pool does not
// change what the next ones look like.
void shed_sparks(game_state *s, const box &b) {
    flame_particle_pool &p = s->flame_particles;
    for (int n = 0; n < SPARKS_PER_STEP; n++) {
        const float a = rand_float(SPARK_SPEED_MIN, SPARK_SPEED_SPAN);
        const float v = rand_float(SPARK_SPEED_MIN, SPARK_SPEED_SPAN);
        // y is spread over the jumper's 14 px height from its top; x runs from 4 px left of its
        // edge to 10 px right.
        const float py = rand_float(b.y, JUMPER_SIZE);
        const float px = rand_float(b.x - SPARK_REACH_LEFT, JUMPER_SIZE);
        const int i = pool_append(p);
        if (i < 0) continue;
        box_make(&p.box[i], px, py, SPARK_SIZE, SPARK_SIZE);
        // Zero acceleration and a limit equal to the start speed's size: each spark drifts at its
        // drawn speed.
        motion_set(&p.mx[i], v, 0.0f, std::fabs(v), 0.0f);
        motion_set(&p.my[i], a, 0.0f, std::fabs(a), 0.0f);
        sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 0, frame_flame_particle, false);
        // Zeroed first so no field left over from a removed spark carries into this one.
        p.fade[i] = {};
        p.fade[i].rate = SPARK_RATE;
        p.fade[i].spin = rand_float(SPARK_SPIN_MIN, SPARK_SPIN_SPAN);
        p.fade[i].grow = SPARK_SHRINK;
    }
}
} // namespace

void flame_jumper_spawn(game_state *s, float x, float peak_y) {
    flame_jumper_pool &p = s->flame_jumpers;
    if (p.count > JUMPER_FULL) return;
    const int i = pool_append(p);
    if (i < 0) return;
    p.box[i] = {x, FLOOR_Y, JUMPER_SIZE, JUMPER_SIZE, 0, 0, 0, 0}; // refreshed with the others
    p.peak_y[i] = peak_y;
    motion_set(&p.mx[i], 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    // No acceleration, so it rises at a steady 6 px a frame until a step finds it past the peak.
    motion_set(&p.my[i], LEAP_SPEED, 0.0f, SPEED_LIMIT, 0.0f);
    jumper_sprite(&p.sprite[i], BODY_TINT, frame_flame_jumper, true);
    jumper_sprite(&p.glow[i], GLOW_TINT, frame_flame_jumper_glow, false);
    p.light[i] = BMP_INVERTED_BIGLIGHT;
    timer_set(&p.step_timer[i], STEP_SECONDS, STEP);
}

void flame_jumper_queue_spawn(game_state *s, float x, float peak_y, float trigger_x) {
    trigger_add(&s->view_triggers, trigger_thunk<flame_jumper_spawn>, x, peak_y, trigger_x);
}

void flame_jumper_timer_step(game_state *s, int i) {
    flame_jumper_pool &p = s->flame_jumpers;
    const box &b = p.box[i];
    motion &my = p.my[i];
    // Smaller y is higher. The jumper has passed the peak once its top is above peak_y. The
    // gravity then turns -6 into 0 in six frames, after which it falls, capped at 6.
    if (p.peak_y[i] > b.y) {
        my.accel = FALL_GRAVITY;
        p.sprite[i].flags = UPSIDE_DOWN;
    }
    // A fresh jumper sits at exactly 270 and moves up, so only a falling one can reach this.
    // Acceleration is cleared so the relaunch speed is not pulled back, and the early return means
    // a resting jumper sheds nothing.
    if (b.y > FLOOR_Y && my.speed > 0.0f) {
        my.speed = 0.0f;
        my.accel = 0.0f;
        timer_set(&p.step_timer[i], REST_SECONDS, RELAUNCH);
        return;
    }
    shed_sparks(s, b);
    timer_set(&p.step_timer[i], STEP_SECONDS, STEP);
}

void flame_jumper_timer_relaunch(game_state *s, int i) {
    flame_jumper_pool &p = s->flame_jumpers;
    const box &b = p.box[i];
    const box &view = s->camera.view[0];
    // Acceleration was cleared at rest, so the -6 holds until the next peak.
    p.my[i].speed = LEAP_SPEED;
    p.sprite[i].flags = 0;
    // The sound plays only when the box overlaps view 0 horizontally.
    if (b.x < view.x2 && b.x2 > view.x) sound_queue_push(&s->sounds, SND_FLAME, b.cx);
    timer_set(&p.step_timer[i], STEP_SECONDS, STEP);
}

void flame_jumper_remove(game_state *s, int i) {
    pool_swap_remove(s->flame_jumpers, i);
}

void flame_particles_update(game_state *s) {
    flame_particle_pool &p = s->flame_particles;
    // The fade runner walks the fade and sprite columns for count particles and calls the remove
    // callback when a particle reaches stage 3.
    color_fades_run(s, SPARK_END_STAGE, p.count, index_thunk<flame_particle_remove>, SPARK_COLOURS,
                    p.fade, p.sprite);
}

void flame_particle_remove(game_state *s, int i) {
    pool_swap_remove(s->flame_particles, i);
}
