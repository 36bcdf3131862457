// One axis of motion: speed with acceleration, a limit and friction. The
// acceleration is scaled by the measured frame rate (game_state.fps), which is
// 0 for the first second, so nothing accelerates until it is measured.
#pragma once
#include "core/box.h"

constexpr float MOTION_NO_LIMIT = 10000.0f; // a max of exactly this means no clamp

struct motion {
    float speed;    // pixels per frame
    float accel;    // 0 means none, and then friction applies
    float max;      // speed limit; MOTION_NO_LIMIT for none
    float friction; // speed lost per frame while accel is 0
};

void motion_set(motion *m, float speed, float accel, float max, float friction);
// The new speed after one frame at frame rate dt.
float motion_step(float speed, float accel, float max, float friction, double dt);
// Steps both axes and moves the box; the box is not refreshed.
void motion_apply(box *b, motion *mx, motion *my, double dt);
void motion_apply_all(box *boxes, motion *mx, motion *my, int count, double dt);
// Moves each box's top-left corner along its circle.
void motion_orbit(box *boxes, float *angles, const float *speeds, const float *radii,
                  const float *centre_x, const float *centre_y, int count);
