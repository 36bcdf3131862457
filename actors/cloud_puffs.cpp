/*
 * Holds the puff trail and steering that both cloud riders share. Add places a puff at random
 * inside a span and gives it a random drift. Update moves each puff by its own motions and the
 * cloud's speeds, grows it, switches it to shrinking and removes it once its size drops below 0.
 * Draw makes one pass over all puffs per shade, then adds the cloud's face. Steer only sets
 * accelerations, and each rider's motion code applies them.
 */
#include "actors/cloud_puffs.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "core/assets.h"
#include "core/rand_table.h"
#include "core/render.h"

namespace {
constexpr float PUFF_SIZE = 3.0f;      // px, the box
constexpr float PUFF_START = 1.0f;     // px, the first radius
constexpr float PUFF_SPEED_MAX = 3.0f; // px a frame
constexpr float DRIFT_X = -0.3f, DRIFT_X_SPAN = 0.6f;
constexpr float DRIFT_Y = 0.1f, DRIFT_Y_SPAN = 0.3f;
// The factor applies to shrinking as well: -0.1 becomes -0.11, then -0.121, so a puff shrinks ever
// faster.
constexpr float RATE_GROWTH = 1.1f;  // the rate's factor each frame
constexpr float TURN_AT = 1.5f;      // size or rate past which a puff shrinks
constexpr float SHRINK_RATE = -0.1f; // px a frame, the first shrinking step
constexpr float BOB_TOP = 32.0f, BOB_BOTTOM = 48.0f;
constexpr float FACE_SHIFT = 4.0f; // px left of the cloud's centre and up from its bottom
} // namespace

void cloud_puffs_add(cloud_puff_pool *p, float x, float x_span, float y, float y_span, float rate) {
    const int i = pool_append(*p);
    if (i < 0) return;
    // Randoms are taken y, x, drift across, drift down; changing that order changes which values
    // each puff gets.
    const float py = rand_float(y, y_span);
    const float px = rand_float(x, x_span);
    box_make(&p->box[i], px, py, PUFF_SIZE, PUFF_SIZE);
    p->size[i] = PUFF_START;
    motion_set(&p->mx[i], rand_float(DRIFT_X, DRIFT_X_SPAN), 0.0f, PUFF_SPEED_MAX, 0.0f);
    motion_set(&p->my[i], rand_float(DRIFT_Y, DRIFT_Y_SPAN), 0.0f, PUFF_SPEED_MAX, 0.0f);
    p->rate[i] = rate;
}

void cloud_puffs_update(cloud_puff_pool *p, float carry_x, float carry_y, cloud_puff_turn turn,
                        double dt) {
    // The motions step first, then growth and the carry, so both apply to this frame's position.
    motion_apply_all(p->box, p->mx, p->my, p->count, dt);
    // Running backwards means a swap-remove only moves a puff that has already been handled into
    // slot i.
    for (int i = p->count - 1; i >= 0; i--) {
        p->size[i] += p->rate[i];
        p->rate[i] *= RATE_GROWTH;
        p->box[i].x += carry_x;
        p->box[i].y += carry_y;
        // The bomber's rate 0.3 takes size 1 to 1.3, then 1.63; past 1.5 the rate becomes -0.1,
        // and it is reset to -0.1 again while size stays above 1.5.
        const float judged = turn == PUFF_TURN_ON_SIZE ? p->size[i] : p->rate[i];
        // A negative rate never passes 1.5, so a puff judged on rate, once turned, keeps
        // shrinking.
        if (judged > TURN_AT) p->rate[i] = SHRINK_RATE;
        if (p->size[i] < 0.0f) pool_swap_remove(*p, i);
    }
    boxes_refresh(p->box, p->count);
}

void cloud_puffs_draw(const cloud_puff_pool *p, const cloud_puff_shade *shades, const ::box *cloud,
                      float ox, render_context *render) {
    // Each shade covers every puff before the next shade starts, so a later shade lies over all
    // earlier circles.
    for (int k = 0; k < CLOUD_PUFF_SHADES; k++) {
        const cloud_puff_shade &sh = shades[k];
        const ALLEGRO_COLOR c = al_map_rgb(sh.r, sh.g, sh.b);
        for (int i = p->count - 1; i >= 0; i--) {
            // A small puff's inner circles would have no radius or a negative one.
            const float r = p->size[i] + sh.grow;
            if (r <= 0.0f) continue;
            // The shift moves the circle up and left by the same amount. No vertical camera offset
            // is added.
            al_draw_filled_circle(p->box[i].cx + ox - sh.shift, p->box[i].cy - sh.shift, r, c);
        }
    }
    if (!cloud) return;
    if (ALLEGRO_BITMAP *face = render_bitmap(render, BMP_CLOUD_FACE))
        al_draw_bitmap(face, cloud->cx + ox - FACE_SHIFT, cloud->y2 - FACE_SHIFT, 0);
}

void cloud_steer(motion *mx, motion *my, const ::box &cloud, float player_cx, float accel) {
    if (player_cx > cloud.cx) {
        mx->accel = accel;
        // Speed against the new direction drops to zero at once instead of slowing.
        if (mx->speed < 0.0f) mx->speed = 0.0f;
    } else {
        mx->accel = -accel;
        if (mx->speed > 0.0f) mx->speed = 0.0f;
    }
    // Between y 32 and 48 the bob keeps its sign; fabs flips only the direction and keeps the
    // magnitude motion_set gave it.
    if (cloud.y < BOB_TOP) my->accel = std::fabs(my->accel);
    if (cloud.y > BOB_BOTTOM) my->accel = -std::fabs(my->accel);
}
