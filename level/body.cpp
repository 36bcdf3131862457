/*
 * Per-frame behaviours over parallel arrays of one actor kind. Index i of every array passed
 * belongs to the same actor, and count bounds them all. Rate arrays that are written back hold
 * state, so squash-stretch and swing resume next frame from the phase left here. Steering only
 * flips the sign of x speeds, and the stomp and kill walks reread the count through its pointer so
 * their callbacks may shrink the arrays.
 */
#include "level/body.h"

#include <cmath>

#include "actors/defeated_bodies.h"

void sprites_grow(sprite *sprites, const float *rates, int count) {
    for (int i = count - 1; i >= 0; i--) {
        sprite &s = sprites[i];
        s.scale_x += rates[i];
        s.scale_y += rates[i];
        if (s.scale_x > 1.0f) s.scale_x = 1.0f;
        if (s.scale_y > 1.0f) s.scale_y = 1.0f;
    }
}

// The rate's sign is the phase. From 1 x 1 at rate -0.2, five frames bring scale_y to about 0; it
// is held at 0.1 and the rate turns to +0.2. The stretch then climbs until scale_y passes 1.5,
// where both scales snap to 1 and the rate becomes 0. scale_x keeps whatever it reached at the
// turn.
void sprites_squash_stretch(sprite *sprites, float *rates, int count) {
    for (int i = count - 1; i >= 0; i--) {
        sprite &s = sprites[i];
        const float r = rates[i];
        s.scale_y += r;
        s.scale_x -= r;
        if (r < 0 && s.scale_y < SQUASH_MIN_SCALE) {
            rates[i] = -r;
            s.scale_y = SQUASH_MIN_SCALE;
        } else if (r > 0 && s.scale_y > STRETCH_MAX_SCALE) {
            rates[i] = 0;
            s.scale_x = s.scale_y = 1.0f;
        }
    }
}

namespace {
float clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
} // namespace

void sprites_fade(sprite *sprites, const float *rates, int count) {
    for (int i = count - 1; i >= 0; i--) {
        color &c = sprites[i].tint;
        c.r = clamp01(c.r + rates[i]);
        c.g = clamp01(c.g + rates[i]);
        c.b = clamp01(c.b + rates[i]);
        c.a = clamp01(c.a + rates[i]);
    }
}

void sprites_spin(sprite *sprites, const float *rates, int count) {
    for (int i = count - 1; i >= 0; i--)
        sprites[i].angle += rates[i];
}

// The limit is checked before moving. Example: limit 0.5, rate 0.2, angle 0.4 steps to 0.6; next
// frame 0.6 is past 0.5, so the rate becomes -0.2 and the angle stays at 0.6, one step over.
void sprites_swing(sprite *sprites, float *rates, const float *limits, int count) {
    for (int i = count - 1; i >= 0; i--) {
        const float r = rates[i], a = sprites[i].angle, limit = limits[i];
        if ((r > 0 && a > limit) || (r < 0 && a < -limit))
            rates[i] = -r;
        else
            sprites[i].angle = a + r;
    }
}

void sprites_face_motion(const motion *x_motions, sprite *sprites, int count) {
    for (int i = count - 1; i >= 0; i--) {
        const float v = x_motions[i].speed;
        int32_t &flags = sprites[i].flags;
        if (v < 0 && flags == 1)
            flags = 0;
        else if (v > 0 && flags == 0)
            flags = 1;
    }
}

void bodies_bounce_off_walls(contact_flags *flags, motion *x_motions, int count) {
    for (int i = count - 1; i >= 0; i--) {
        float &v = x_motions[i].speed;
        if (v < 0 && flags[i].left != 0) {
            v = -v;
            flags[i].left = 0;
        }
        // With both counters set, the first check turns a negative speed positive and this one
        // turns it back negative, clearing both counters.
        if (v > 0 && flags[i].right != 0) {
            v = -v;
            flags[i].right = 0;
        }
    }
}

void bodies_turn_at_ledges(const game_state *state, const box *boxes, motion *x_motions,
                           int count) {
    for (int i = count - 1; i >= 0; i--) {
        float &v = x_motions[i].speed;
        // If the left probe reverses the speed, the right probe runs the same frame, so a body
        // with no ground on either side ends up moving left again.
        if (v < 0 && !level_box_blocked(state, &boxes[i], PROBE_LEFT_FOOT, LEDGE_PROBE)) v = -v;
        if (v > 0 && !level_box_blocked(state, &boxes[i], PROBE_RIGHT_FOOT, LEDGE_PROBE)) v = -v;
    }
}

void velocity_toward(float tx, float ty, float x, float y, float *vx, float *vy, float speed) {
    // The y difference is flipped so the angle is taken as on a y-up plane, and sin is negated
    // back. Aiming from (0, 0) at (0, 10) gives atan2(-10, 0) = -pi/2, so vx is 0 and vy is
    // +speed, downwards.
    const float a = std::atan2(y - ty, tx - x);
    *vx = speed * std::cos(a);
    *vy = -(speed * std::sin(a));
}

bool velocity_toward_until_reached(float tx, float ty, float x, float y, float *vx, float *vy,
                                   float speed) {
    const float d = ARRIVAL_HALF_SIZE, size = 2 * ARRIVAL_HALF_SIZE + 1;
    box here, there;
    box_make(&here, x - d, y - d, size, size);
    box_make(&there, tx - d, ty - d, size, size);
    // Arrival is tested before aiming, so on the frame of arrival the caller's speeds keep their
    // old values.
    if (box_overlaps(&here, &there)) return true;
    velocity_toward(tx, ty, x, y, vx, vy, speed);
    return false;
}

void level_stomp_check(game_state *state, const box *body, box *boxes, void (*bounce)(game_state *),
                       void (*stomp)(game_state *, int), int32_t *count) {
    for (int i = 0; i < *count; i++) {
        if (!box_overlaps(body, &boxes[i]) || !(boxes[i].y2 > body->y2)) continue;
        if (bounce) bounce(state);
        if (stomp) stomp(state, i);
    }
}

void kinds_killed_by_boxes(game_state *state, box *boxes, sprite *sprites, int32_t *count,
                           box *killers, int32_t *killer_count, void (*remove)(game_state *, int)) {
    for (int i = 0; i < *count; i++)
        for (int j = 0; j < *killer_count && i < *count; j++)
            if (box_overlaps(&boxes[i], &killers[j])) {
                // The spawn runs before remove, while boxes[i] and sprites[i] still hold this
                // actor.
                defeated_body_spawn(state, boxes[i], sprites[i]);
                remove(state, i);
            }
}
