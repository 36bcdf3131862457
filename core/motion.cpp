/*
 * Steps per-axis speeds with acceleration, friction and a symmetric limit, then moves boxes by the
 * new speeds. A second routine places boxes on circles by advancing an angle on each call.
 */
#include "core/motion.h"

#include <cmath>

namespace {
constexpr double ACCEL_PER_FPS = 0.01; // acceleration share per measured frame per second
constexpr float ORBIT_WRAP = 6.3f;     // radians, a little past a full turn
} // namespace

void motion_set(motion *m, float speed, float accel, float max, float friction) {
    m->speed = speed;
    m->accel = accel;
    m->max = max;
    m->friction = friction;
}

float motion_step(float speed, float accel, float max, float friction, double dt) {
    float v;
    if (accel != 0) {
        // dt is a frame rate: at 60 with an accel of 0.5, the speed rises by 0.3.
        v = static_cast<float>(speed + dt * ACCEL_PER_FPS * accel);
    } else if (friction != 0) {
        // Friction pulls toward zero without crossing it. With friction 0.5, a speed of 2 gives
        // 1.5, 0.3 gives 0, and -2 gives -1.5.
        if (speed - friction > 0)
            v = speed - friction;
        else if (speed + friction >= 0)
            v = 0;
        else
            v = speed + friction;
    } else {
        v = speed;
    }
    if (v != 0 && max != MOTION_NO_LIMIT) {
        if (v > max) v = max;
        if (v < -max) v = -max;
    }
    return v;
}

void motion_apply(box *b, motion *mx, motion *my, double dt) {
    mx->speed = motion_step(mx->speed, mx->accel, mx->max, mx->friction, dt);
    my->speed = motion_step(my->speed, my->accel, my->max, my->friction, dt);
    b->x += mx->speed;
    b->y += my->speed;
}

void motion_apply_all(box *boxes, motion *mx, motion *my, int count, double dt) {
    for (int i = count - 1; i >= 0; i--)
        motion_apply(&boxes[i], &mx[i], &my[i], dt);
}

void motion_orbit(box *boxes, float *angles, const float *speeds, const float *radii,
                  const float *centre_x, const float *centre_y, int count) {
    for (int i = count - 1; i >= 0; i--) {
        // The wrap is tested before the step: at speed 0.1, an angle of 6.35 resets to 0 and ends
        // at 0.1.
        if ((speeds[i] > 0 && angles[i] > ORBIT_WRAP) || (speeds[i] < 0 && angles[i] < -ORBIT_WRAP))
            angles[i] = 0;
        angles[i] += speeds[i];
        box_make(&boxes[i], std::cos(angles[i]) * radii[i] + centre_x[i],
                 std::sin(angles[i]) * radii[i] + centre_y[i], boxes[i].w, boxes[i].h);
    }
}
