/*
 * Spawns, updates and removes the decoration pools held in game_state: ambient and effect sprites,
 * dust specks, snowflakes and puffs. A spawn takes a slot with pool_append and gives up quietly,
 * or returns -1, when none is free. Every removal is a swap removal, so the pool's last entry
 * moves into the freed index. Dust specks fade through a colour strip run by color_fades_run,
 * which calls dust_end back for each finished speck. Puffs fade in their own per-frame loop, and
 * ambient and effect sprites share one starter template.
 */
#include "actors/effects.h"

#include <cmath>
#include <initializer_list>

#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr int32_t CENTRED = 4; // the sprite anchor that centres the picture on its box
constexpr float SPRITE_SIZE = 3.0f;
constexpr float DRIFT_LIMIT = 3.0f; // ambient and effect sprites, pixels a frame

constexpr float DUST_PER_PIXEL = 0.1f;
constexpr float DUST_LIMIT = 1.0f;
constexpr float DUST_RATE_MIN = 0.03f, DUST_RATE_SPAN = 0.1f; // strip phase a frame
constexpr float DUST_SPIN_MIN = -0.01f, DUST_SPIN_SPAN = 0.02f;
constexpr float DUST_GROW = 0.051f;
constexpr int DUST_END_STAGE = 3;
// The strip holds DUST_END_STAGE + 1 entries, so every stage from 0 to 3 indexes a real colour;
// the last entry is fully transparent.
constexpr color DUST_COLOURS[DUST_END_STAGE + 1] = {
    {0.5f, 0.5f, 0.5f, 1.0f},
    {0.4f, 0.4f, 0.4f, 0.7f},
    {0.1f, 0.1f, 0.1f, 0.1f},
    {0.0f, 0.0f, 0.0f, 0.0f},
};

constexpr float SNOW_TOP = -10.0f;
constexpr float SNOW_BEYOND_VIEW = 100.0f; // px past the view's right edge
constexpr float SNOW_DRIFT_MIN = 0.1f, SNOW_DRIFT_SPAN = 0.3f;
constexpr float SNOW_FRICTION_SPAN = 0.01f;
constexpr float SNOW_X_LIMIT = 9.0f;
constexpr float SNOW_SINK = 0.3f, SNOW_SINK_LIMIT = 2.0f;

constexpr float PUFF_W = 14.0f, PUFF_H = 16.0f;
constexpr float PUFF_SPIN = 0.05f; // radians a frame
constexpr float PUFF_FADE = 0.03f; // per tint channel a frame
constexpr float PUFF_GONE = 0.1f;  // alpha below which a puff ends

// White, scales 1, on the master sheet, showing frame from its start.
void sprite_start(::sprite *s, uint8_t period, frame_fn frame, bool loop) {
    *s = {};
    // The whole sprite was just zeroed, so angle, flags and every field not set below start at
    // zero.
    s->tint = {1.0f, 1.0f, 1.0f, 1.0f};
    s->bitmap = BMP_MASTER;
    s->scale_x = s->scale_y = 1.0f;
    s->anchor = CENTRED;
    s->anim.period = period;
    s->anim.getter = frame;
    s->anim.loop = loop ? 1 : 0;
}

void small_box(::box *b, float x, float y) {
    box_make(b, x, y, SPRITE_SIZE, SPRITE_SIZE);
}

// Ambient and effect sprites start alike: still, limited to 3 px a frame,
// showing frame looping; the callers give them speed and spin.
template <class P> int drifting_sprite_spawn(P &p, frame_fn frame, float x, float y) {
    // Only the box, motions and sprite are written; any other column, such as spin rate, keeps
    // what the slot last held.
    int i = pool_append(p);
    if (i < 0) return -1;
    small_box(&p.box[i], x, y);
    motion_set(&p.mx[i], 0.0f, 0.0f, DRIFT_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, DRIFT_LIMIT, 0.0f);
    sprite_start(&p.sprite[i], 0, frame, true);
    return i;
}

// Adapts color_fades_run's untyped owner and index callback to the typed removal; owner is the
// game_state passed to it.
void dust_end(void *owner, int index) {
    dust_particle_remove(static_cast<game_state *>(owner), index);
}
} // namespace

int ambient_sprite_spawn(game_state *state, frame_fn frame, float x, float y) {
    return drifting_sprite_spawn(state->ambient_sprites, frame, x, y);
}

void ambient_sprite_remove(game_state *state, int index) {
    pool_swap_remove(state->ambient_sprites, index);
}

int fx_sprite_spawn(game_state *state, frame_fn frame, float x, float y) {
    return drifting_sprite_spawn(state->fx_sprites, frame, x, y);
}

void fx_sprite_remove(game_state *state, int index) {
    pool_swap_remove(state->fx_sprites, index);
}

void dust_burst(game_state *state, const ::box *b, float speed) {
    dust_particle_pool &p = state->dust_particles;
    // A full pool returns at once; otherwise the loop below stops at the first failed append, so
    // specks beyond the free room are dropped.
    if (p.count >= DUST_PARTICLE_MAX) return;
    // Area and count are both rounded: a 12 by 14 box gives area 168 and lround(16.8) = 17 specks,
    // and a 2 by 2 box gives lround(0.4) = 0, so nothing.
    float area = static_cast<float>(std::lround(b->w * b->h));
    long n = std::lround(area * DUST_PER_PIXEL);
    for (long k = 0; k < n; k++) {
        int i = pool_append(p);
        if (i < 0) return;
        // A random corner between b.x and b.x + b.w, and likewise for y.
        float x = rand_float(b->x, b->w);
        float y = rand_float(b->y, b->h);
        // Only the corner and size: the level update refreshes the rest.
        p.box[i] = {};
        p.box[i].x = x;
        p.box[i].y = y;
        p.box[i].w = SPRITE_SIZE;
        p.box[i].h = SPRITE_SIZE;
        // speed fills both of the first two arguments of the x motion; the limit of 1 bounds it
        // either way.
        motion_set(&p.mx[i], speed, speed, DUST_LIMIT, 0.0f);
        motion_set(&p.my[i], 0.0f, 0.0f, DUST_LIMIT, 0.0f);
        color_fade &f = p.fade[i];
        f.rate = rand_float(DUST_RATE_MIN, DUST_RATE_SPAN);
        f.spin = rand_float(DUST_SPIN_MIN, DUST_SPIN_SPAN);
        // Positive here, where embers pass a negative value.
        f.grow = DUST_GROW;
        f.phase = 0.0f;
        f.stage = 0;
        sprite_start(&p.sprite[i], 1, frame_dust, false);
        p.sprite[i].tint = {}; // the strip sets it
    }
}

void dust_particles_update(game_state *state) {
    dust_particle_pool &p = state->dust_particles;
    color_fades_run(state, DUST_END_STAGE, p.count, dust_end, DUST_COLOURS, p.fade, p.sprite);
}

void dust_particle_remove(game_state *state, int index) {
    pool_swap_remove(state->dust_particles, index);
}

void snowflake_spawn(game_state *state) {
    snowflake_pool &p = state->snowflakes;
    int i = pool_append(p);
    if (i < 0) return;
    const ::box &view = state->camera.view[0];
    // x runs from view.x to 100 px past the view's right edge.
    float x = rand_float(view.x, view.w + SNOW_BEYOND_VIEW);
    small_box(&p.box[i], x, SNOW_TOP);
    float drift = rand_float(SNOW_DRIFT_MIN, SNOW_DRIFT_SPAN);
    float friction = rand_float(0.0f, SNOW_FRICTION_SPAN);
    // The negated drift sends each flake leftward at 0.1 to 0.4 px a frame, with its own random
    // friction below 0.01.
    motion_set(&p.mx[i], -drift, 0.0f, SNOW_X_LIMIT, friction);
    motion_set(&p.my[i], SNOW_SINK, 0.0f, SNOW_SINK_LIMIT, 0.0f);
    sprite_start(&p.sprite[i], 1, frame_snowflake, false);
}

void snowflake_remove(game_state *state, int index) {
    pool_swap_remove(state->snowflakes, index);
}

void puff_spawn(game_state *state, float x, float y, float x_speed, float y_speed) {
    puff_pool &p = state->puffs;
    int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, PUFF_W, PUFF_H);
    // The limits are the speeds' magnitudes, so a negative speed still gets a positive limit; a
    // zero speed gets a zero limit.
    motion_set(&p.mx[i], x_speed, 0.0f, std::fabs(x_speed), 0.0f);
    motion_set(&p.my[i], y_speed, 0.0f, std::fabs(y_speed), 0.0f);
    sprite_start(&p.sprite[i], 0, frame_sparkle, false);
}

void puffs_update(game_state *state) {
    puff_pool &p = state->puffs;
    // Walking from the top down lets puff_remove swap the last, already visited puff into slot i
    // without skipping any.
    for_each_desc(p.count, [&](int i) {
        ::sprite &s = p.sprite[i];
        s.angle += PUFF_SPIN;
        // Only channels above zero are lowered, so one can end just below zero. From full alpha,
        // about 30 frames bring alpha under 0.1.
        for (float *channel : {&s.tint.a, &s.tint.r, &s.tint.g, &s.tint.b})
            if (*channel > 0.0f) *channel -= PUFF_FADE;
        // Checked after this frame's fade, so the removal happens on the frame alpha crosses the
        // threshold.
        if (s.tint.a < PUFF_GONE) puff_remove(state, i);
    });
}

void puff_remove(game_state *state, int index) {
    pool_swap_remove(state->puffs, index);
}
