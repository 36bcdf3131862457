/*
 * Runs the lava floor from one file-level record, sea, which every function here reads and writes:
 * the bobbing surface points, ten flares, pools of bubbles, blobs and sparks, and the spouts with
 * one drop pool each. actor_lava_sea_spawn must run first, because it gives the surface its motion
 * and arms the flare timer. actor_lava_sea_update then spawns particles at random, moves every
 * pool, ticks the timers and kills a sunk player. The timer callbacks chain: a blob's timer bursts
 * it into sparks, the flare timer re-arms itself, and the two spout callbacks re-arm each other.
 */
#include "actors/actor_lava_sea.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/effects.h"
#include "actors/pool.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float SINK_Y = 260.0f;         // a player's top below this is in the lava
constexpr float SPARK_GONE_Y = 270.0f;   // sparks fall back into the lava here
constexpr float SURFACE_LOW_Y = 275.0f;  // the points bob between these two heights
constexpr float SURFACE_HIGH_Y = 278.0f; // (screen y grows downward)
constexpr float SURFACE_ACCEL = 0.04f, SURFACE_SPEED = 0.3f; // px a frame
constexpr float FLARE_W = 2.0f, FLARE_H = 10.0f;
constexpr float FLARE_HIDDEN_X = -20.0f, FLARE_HIDDEN_Y = 260.0f, FLARE_Y = 266.0f;
constexpr float FLARE_SPAN = 800.0f; // px right of the view's left edge
constexpr float FLARE_SECONDS = 0.5f;
constexpr int BUBBLE_CHANCE = 5, BLOB_CHANCE = 2; // one frame in n
constexpr float BUBBLE_SIZE = 6.0f, BLOB_H = 6.0f;
constexpr float SPAWN_SPAN_PAST_VIEW = 100.0f; // px beyond the view's width
constexpr float BUBBLE_GROW = -0.001f;
constexpr int BUBBLE_END_STAGE = 3;
constexpr float SPOUT_W = 16.0f, SPOUT_H = 270.0f;
constexpr float DROP_START_Y = -20.0f, DROP_FALL = 6.0f; // px, px a frame
constexpr float DROP_SPLASH_Y = 260.0f, DROP_GONE_Y = 350.0f;
constexpr float DROP_SPLASH_WIDEN = 1.2f;
constexpr float DROP_BURN_REACH = 6.0f; // half-size of the square about a drop
constexpr int SPOUT_SOUND_CHANCE = 20, DROP_CHANCE = 2;
constexpr float SPOUT_DRAW_MARGIN = 32.0f; // px beside the view a spout is still drawn
constexpr float SINKING_DUST = -0.5f;
constexpr float GLOW_X = 0.0f, GLOW_Y = 240.0f;

// Colour strip for color_fades_run, one entry per stage from 0 to BUBBLE_END_STAGE. The same pale
// peach has its alpha step from 1 to 155/255 to 55/255, then turns fully transparent at the end
// stage.
constexpr color BUBBLE_COLOURS[BUBBLE_END_STAGE + 1] = {
    {1.0f, 225 / 255.0f, 203 / 255.0f, 1.0f},
    {1.0f, 225 / 255.0f, 203 / 255.0f, 155 / 255.0f},
    {1.0f, 225 / 255.0f, 203 / 255.0f, 55 / 255.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
};

// The four ellipses drawn over every drop, back to front: their colour and
// how their size follows the drop's height.
struct drop_pass {
    unsigned char r, g, b, a;
    float h_per_y, h_base; // H = h_per_y * y + h_base
    float pad;             // added to both radii
};
// Each pass covers every drop before the next pass starts, so the dark red outer ellipses of all
// drops lie beneath the orange inner ones.
constexpr drop_pass DROP_PASSES[] = {
    {100, 0, 0, 100, 0.05f, 10.0f, 1.5f},
    {252, 20, 20, 100, 0.05f, 10.0f, 1.5f},
    {244, 117, 22, 100, 0.05f, 6.0f, 1.5f},
    {240, 73, 19, 100, 0.04f, 1.0f, 0.0f},
};
constexpr float DROP_WIDEN_SPLASHED = 0.035f, DROP_WIDEN_FALLING = 0.02f; // k per px of y

// The single record behind every function here; statics_register lists it by name and size.
actor_lava_sea_statics sea = {};
[[maybe_unused]] const bool sea_kept = statics_register("lava sea", &sea, sizeof sea);

bool one_in(int n) {
    return rand_range(0, n) == 0;
}

// The drop starts 20 px above the screen top with a drift of -0.1 to 0.1 px a frame, since
// rand_float takes a base and a span. When the pool is full, no drop is made.
void spawn_drop(lava_drop_list &drops, float x) {
    const int i = pool_append(drops);
    if (i < 0) return;
    drops.x[i] = x;
    drops.y[i] = DROP_START_Y;
    drops.vx[i] = rand_float(-0.1f, 0.2f);
}

// Moves the spout's drops; each one touching the player burns it.
void spout_pour(game_state *s, int k) {
    lava_drop_list &d = sea.spouts.drops[k];
    player &pl = s->player;
    // The loop walks backwards so that pool_swap_remove, which fills slot i from the last slot,
    // only moves in a drop already handled this frame.
    for (int i = d.count - 1; i >= 0; i--) {
        d.x[i] += d.vx[i];
        d.y[i] += DROP_FALL;
        if (d.y[i] > DROP_GONE_Y) {
            pool_swap_remove(d, i);
            continue;
        }
        // Past y 260 a drop splashes. Its drift grows by 1.2 each frame (0.1, then 0.12, then
        // 0.144), and it is pulled back 1 to 3 px, so it sinks only 3 to 5 px a frame until it
        // goes at y 350.
        if (d.y[i] > DROP_SPLASH_Y) {
            d.vx[i] *= DROP_SPLASH_WIDEN;
            d.y[i] -= rand_float(1.0f, 3.0f);
        }
        if (box_touches_square(d.x[i], d.y[i], DROP_BURN_REACH, &pl.box))
            player_die(&pl, DEATH_BURN);
    }
    // New drops come only while the spout is on; drops already falling finish their course after
    // it turns off.
    if (one_in(DROP_CHANCE) && sea.spouts.on[k]) spawn_drop(d, sea.spouts.box[k].cx);
}

void update_spouts(game_state *s) {
    lava_spout_list &sp = sea.spouts;
    for (int k = sp.count - 1; k >= 0; k--) {
        // Every spout pours whether or not it is in view; only the sound needs the spout to
        // overlap the camera view.
        if (camera_view_overlaps(&s->camera, &sp.box[k]) && one_in(SPOUT_SOUND_CHANCE))
            sound_queue_push(&s->sounds, SND_VFIRE, 0.0f);
        spout_pour(s, k);
    }
    timers_tick(s, sp.timer, sp.count);
}

// The acceleration flips only while a point is outside the 275 to 278 band and still accelerating
// away from it, so it does not flip back every frame as the slowed point returns. Because only the
// acceleration turns, a point overshoots the band.
void update_surface(double dt) {
    for (int k = 0; k < LAVA_SURFACE_POINTS; k++) {
        box &b = sea.point_box[k];
        motion &my = sea.point_my[k];
        motion_apply(&b, &sea.point_mx[k], &my, dt);
        box_refresh(&b);
        if (b.y < SURFACE_LOW_Y && my.accel < 0) my.accel = -my.accel;
        if (b.y > SURFACE_HIGH_Y && my.accel > 0) my.accel = -my.accel;
    }
}

void sink_player(game_state *s) {
    player &pl = s->player;
    // A player who is already dying returns here at once, so this runs once per death.
    if (pl.box.y <= SINK_Y || pl.dying) return;
    box burst;
    box_make(&burst, pl.box.x - 10.0f, pl.box.y, 30.0f, 30.0f);
    dust_burst(s, &burst, SINKING_DUST);
    player_spawn_char_effect(s, pl.box.cx, pl.box.y, 0.0f, -2.0f);
    player_die(&pl, DEATH_VANISH);
    sound_queue_push(&s->sounds, SND_TFK_DREKNAR_FIRE, pl.box.cx);
}

// The black disc is 1 px wider than the red one; the test w > 3 keeps the highlight's radius, w -
// 3, positive. Only the camera's x offset is applied.
void draw_blobs(float ox) {
    const lava_blob_list &b = sea.blobs;
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), red = al_map_rgb(255, 80, 80),
                        light = al_map_rgb(255, 228, 181);
    for (int i = b.count - 1; i >= 0; i--) {
        const float x = ox + b.box[i].x, y = b.box[i].y, w = b.box[i].w;
        al_draw_filled_circle(x, y, w + 1.0f, black);
        al_draw_filled_circle(x, y, w, red);
        al_draw_arc(x, y, w, 0.1f, 1.2f, black, 2.0f);
        if (w > 3.0f) al_draw_filled_circle(x - 1.0f, y - 1.0f, w - 3.0f, light);
    }
}

void draw_sparks(float ox) {
    const lava_spark_list &sp = sea.sparks;
    const ALLEGRO_COLOR red = al_map_rgb(255, 80, 80);
    for (int i = sp.count - 1; i >= 0; i--) {
        const box &b = sp.box[i];
        // The start angle is the box height (0 to 2). The sweep is redrawn at random each frame,
        // so the sparks flicker.
        al_draw_filled_pieslice(ox + b.x, b.y, b.w, b.h, rand_float(0.3f, 0.6f), red);
    }
}

void draw_drops(const lava_drop_list &d, float ox) {
    for (const drop_pass &p : DROP_PASSES) {
        const ALLEGRO_COLOR c = al_map_rgba(p.r, p.g, p.b, p.a);
        for (int i = d.count - 1; i >= 0; i--) {
            const float y = d.y[i];
            // Worked example for a falling drop at y 100 in the first pass: k = 2, h = 15, rx = 15
            // + 1.5 + 2 = 18.5, ry = 31.5. At y -20 in the last pass, rx = 0.2 + 0 - 0.4 = -0.2.
            const float k = y * (y > DROP_SPLASH_Y ? DROP_WIDEN_SPLASHED : DROP_WIDEN_FALLING);
            const float h = p.h_per_y * y + p.h_base;
            const float rx = h + p.pad + k, ry = 2.0f * h + p.pad;
            // A drop just out of the spout is too small for its inner flame:
            // that radius comes out negative, and there is nothing to draw.
            if (rx > 0.0f && ry > 0.0f) al_draw_filled_ellipse(ox + d.x[i], y, rx, ry, c);
        }
    }
}

void draw_spouts(const game_state *s, float ox) {
    const lava_spout_list &sp = sea.spouts;
    const box &v = s->camera.view[0];
    for (int k = sp.count - 1; k >= 0; k--) {
        const box &b = sp.box[k];
        const bool near = b.x < v.x2 + SPOUT_DRAW_MARGIN && b.x2 > v.x - SPOUT_DRAW_MARGIN;
        if (near && sp.drops[k].count > 0) draw_drops(sp.drops[k], ox);
    }
}

// al_draw_spline takes exactly four control points, so LAVA_SURFACE_POINTS must stay 4. The points
// are screen coordinates, so no camera offset is applied.
void draw_surface() {
    float low[2 * LAVA_SURFACE_POINTS], high[2 * LAVA_SURFACE_POINTS];
    for (int k = 0; k < LAVA_SURFACE_POINTS; k++) {
        low[2 * k] = high[2 * k] = sea.point_box[k].x;
        low[2 * k + 1] = sea.point_box[k].y + 1.0f;
        high[2 * k + 1] = sea.point_box[k].y - 9.0f;
    }
    al_draw_spline(low, al_map_rgb(178, 32, 32), 20.0f);
    al_draw_spline(high, al_map_rgb(0, 0, 0), 1.5f);
}
} // namespace

void actor_lava_sea_spawn(game_state *s) {
    const box &v = s->camera.view[0];
    const float bottom = v.y2, centre = v.cx;
    // Neighbouring points start accelerating in opposite directions, so the curve rolls instead of
    // moving as one.
    const float xs[LAVA_SURFACE_POINTS] = {-100.0f, centre - 150.0f, centre + 150.0f, 500.0f};
    const float drops[LAVA_SURFACE_POINTS] = {10.0f, 20.0f, 10.0f, 20.0f};
    const float accels[LAVA_SURFACE_POINTS] = {-SURFACE_ACCEL, SURFACE_ACCEL, SURFACE_ACCEL,
                                               -SURFACE_ACCEL};
    for (int k = 0; k < LAVA_SURFACE_POINTS; k++) {
        box_make(&sea.point_box[k], xs[k], bottom + drops[k], 0.0f, 0.0f);
        sea.point_mx[k] = {};
        motion_set(&sea.point_my[k], 0.0f, accels[k], SURFACE_SPEED, 0.0f);
    }
    // Only the count is cleared; the slots keep their on flags and drops for later add_spout
    // calls.
    sea.spouts.count = 0;
    // Derived fields stay zero until a flare is first moved.
    for (box &f : sea.flare)
        f = {FLARE_HIDDEN_X, FLARE_HIDDEN_Y, FLARE_W, FLARE_H, 0, 0, 0, 0};
    timer_set(&sea.flare_timer, FLARE_SECONDS, index_thunk<actor_lava_sea_flare_timer>);
}

void actor_lava_sea_add_spout(float x, float period) {
    lava_spout_list &sp = sea.spouts;
    const int k = pool_append(sp);
    if (k < 0) return;
    box_make(&sp.box[k], x, 0.0f, SPOUT_W, SPOUT_H);
    sp.period[k] = period;
    // The first callback is the on callback, so a fresh slot stays off for its first period. The
    // period is stored because both callbacks re-arm with it.
    timer_set(&sp.timer[k], period, actor_lava_sea_spout_timer_on);
}

void actor_lava_sea_update(game_state *s) {
    const double dt = s->fps;
    if (one_in(BUBBLE_CHANCE)) actor_lava_sea_spawn_bubble(s);
    if (one_in(BLOB_CHANCE)) actor_lava_sea_spawn_blob(s);

    lava_bubble_list &bu = sea.bubbles;
    color_fades_run(s, BUBBLE_END_STAGE, bu.count, actor_lava_sea_bubble_remove, BUBBLE_COLOURS,
                    bu.fade, bu.sprite);
    motion_apply_all(bu.box, bu.mx, bu.my, bu.count, dt);
    boxes_refresh(bu.box, bu.count);

    lava_blob_list &bl = sea.blobs;
    // Blob timers run before the spark motion, so sparks from a blob that bursts this frame move
    // in the same frame.
    timers_tick(s, bl.timer, bl.count);
    motion_apply_all(bl.box, bl.mx, bl.my, bl.count, dt);
    boxes_refresh(bl.box, bl.count);

    lava_spark_list &sp = sea.sparks;
    motion_apply_all(sp.box, sp.mx, sp.my, sp.count, dt);
    boxes_refresh(sp.box, sp.count);
    // Sparks rise and then fall under their 0.05 downward acceleration. The removal loop walks
    // backwards for the same swap-removal reason as the drop loop.
    for (int i = sp.count - 1; i >= 0; i--)
        if (sp.box[i].y > SPARK_GONE_Y) pool_swap_remove(sp, i);

    update_surface(dt);
    // All ten flares puff dust every frame, including hidden ones still parked at x -20.
    for (const box &f : sea.flare)
        dust_burst(s, &f, rand_float(-0.02f, 0.03f));
    timers_tick(s, &sea.flare_timer, 1);
    update_spouts(s);

    shell_walker_pool &w = s->shell_walkers;
    // Sunk shell walkers only smoke here; this loop never removes them.
    for (int i = w.count - 1; i >= 0; i--)
        if (w.box[i].y > SINK_Y) dust_burst(s, &w.box[i], SINKING_DUST);
    sink_player(s);
}

void actor_lava_sea_draw(game_state *s, render_context *render) {
    // Only bubble sprites take oy. Blobs, sparks and drops use raw y, and the surface and glow
    // take no offset at all.
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    lava_bubble_list &bu = sea.bubbles;
    sprites_draw(bu.sprite, bu.box, bu.count, ox, oy, render);
    draw_blobs(ox);
    draw_sparks(ox);
    draw_spouts(s, ox);
    // The surface is drawn after the particles, so its band covers their lower parts.
    draw_surface();
    if (ALLEGRO_BITMAP *glow = render_bitmap(render, BMP_FIRE_GLOW))
        al_draw_bitmap(glow, GLOW_X, GLOW_Y, 0);
}

void actor_lava_sea_spawn_bubble(game_state *s) {
    lava_bubble_list &bu = sea.bubbles;
    const int i = pool_append(bu);
    if (i < 0) return;
    const box &v = s->camera.view[0];
    box_make(&bu.box[i], rand_float(v.x, v.w + SPAWN_SPAN_PAST_VIEW), v.h - 1.0f, BUBBLE_SIZE,
             BUBBLE_SIZE);
    const float speed = rand_float(1.0f, 2.0f);
    // The bubble drifts right at 1 to 3 px a frame and rises at 1 px a frame.
    motion_set(&bu.mx[i], speed, 0.0f, 9.0f, rand_float(0.0f, 0.1f));
    motion_set(&bu.my[i], -1.0f, 0.0f, 2.0f, 0.0f);
    bu.fade[i] = {};
    bu.fade[i].rate = rand_float(0.003f, 0.01f);
    bu.fade[i].spin = rand_float(-0.1f, 0.3f);
    bu.fade[i].grow = BUBBLE_GROW;
    sprite_init_anim(&bu.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame_dot, false);
}

void actor_lava_sea_spawn_blob(game_state *s) {
    lava_blob_list &bl = sea.blobs;
    const int i = pool_append(bl);
    if (i < 0) return;
    const box &v = s->camera.view[0];
    const float x = rand_float(v.x, v.w + SPAWN_SPAN_PAST_VIEW);
    box_make(&bl.box[i], x, v.h + 2.0f, rand_float(2.0f, 4.0f), BLOB_H);
    bl.mx[i] = {};
    motion_set(&bl.my[i], -0.1f, 0.0f, 2.0f, 0.0f);
    timer_set(&bl.timer[i], rand_float(0.5f, 1.0f), actor_lava_sea_blob_timer_burst);
}

void actor_lava_sea_bubble_remove(void *, int index) {
    pool_swap_remove(sea.bubbles, index);
}

void actor_lava_sea_blob_timer_burst(void *, int index) {
    lava_blob_list &bl = sea.blobs;
    lava_spark_list &sp = sea.sparks;
    const box &b = bl.box[index];
    const float w = b.w;
    const int n = rand_range(7, 12);
    for (int k = 0; k < n; k++) {
        const int i = pool_append(sp);
        if (i < 0) break;
        // A spark lands within one blob width either side of the blob's x and y. It rises at 0.1
        // to 0.5 px a frame and drifts -0.2 to 0.2 px a frame.
        const float x = rand_float(b.x - w, 2.0f * w);
        const float y = rand_float(b.y - w, 2.0f * w);
        const float radius = rand_float(1.0f, 2.0f);
        box_make(&sp.box[i], x, y, radius, rand_float(0.0f, 2.0f));
        motion_set(&sp.mx[i], rand_float(-0.2f, 0.4f), 0.0f, 4.0f, 0.0f);
        motion_set(&sp.my[i], rand_float(-0.5f, 0.4f), 0.05f, 4.0f, 0.0f);
    }
    // The blob is removed last because b points into its slot, which the swap removal overwrites.
    pool_swap_remove(bl, index);
}

void actor_lava_sea_flare_timer(game_state *s, int) {
    // Re-arming from inside the callback keeps a flare moving every 0.5 s.
    const int k = rand_range(0, LAVA_FLARE_COUNT);
    box_make(&sea.flare[k], rand_float(s->camera.view[0].x, FLARE_SPAN), FLARE_Y, FLARE_W, FLARE_H);
    timer_set(&sea.flare_timer, FLARE_SECONDS, index_thunk<actor_lava_sea_flare_timer>);
}

void actor_lava_sea_spout_timer_on(void *, int index) {
    lava_spout_list &sp = sea.spouts;
    sp.on[index] = 1;
    // The on and off callbacks re-arm each other with the same period, so the spout spends equal
    // time in each phase.
    timer_set(&sp.timer[index], sp.period[index], actor_lava_sea_spout_timer_off);
}

void actor_lava_sea_spout_timer_off(void *, int index) {
    lava_spout_list &sp = sea.spouts;
    sp.on[index] = 0;
    timer_set(&sp.timer[index], sp.period[index], actor_lava_sea_spout_timer_on);
}

void actor_lava_sea_reset() {
    // This also zeroes the spouts' drops and on flags, which spawn keeps.
    sea = {};
}

actor_lava_sea_statics &actor_lava_sea_record() {
    return sea;
}
