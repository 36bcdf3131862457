/*
 * Moves each camera view towards its target by one of four follow rules, then clamps it inside its
 * limit and turns its position into drawing offsets, with a random jitter while the shake counter
 * runs. Zone modes push the view's centre just far enough to bring the target back inside a zone;
 * the scroll-right mode only moves the view rightwards and pins it to the top.
 */
#include "core/camera.h"

#include "core/rand_table.h"
#include "core/timer.h"
#include "core/render.h"

namespace {
constexpr float DEAD_ZONE_SHARE = 0.33f;  // of the view, on each side
constexpr float CENTRE_BOX_SIZE = 64.0f;  // pixels
constexpr double SCROLL_PULL_SHARE = 0.3; // of the view's width, from its left edge
constexpr float SCROLL_SLACK = 0.1f;      // pixels left of the pull line
constexpr float SHAKE_REACH = 4.0f;       // pixels either way

struct zone {
    float left, top, right, bottom;
};

zone follow_zone(const box &v, int mode) {
    switch (mode) {
    case CAMERA_DEAD_ZONE:
        // Example: a 320x240 view at (0, 0) gives a zone from 105.6 to 214.4 across and 79.2 to
        // 160.8 down.
        return {v.x + v.w * DEAD_ZONE_SHARE, v.y + v.h * DEAD_ZONE_SHARE,
                v.x2 - v.w * DEAD_ZONE_SHARE, v.y2 - v.h * DEAD_ZONE_SHARE};
    case CAMERA_CENTRE_BOX: {
        float cx = v.x + v.w / 2, cy = v.y + v.h / 2, half = CENTRE_BOX_SIZE / 2;
        return {cx - half, cy - half, cx + half, cy + half};
    }
    default:
        return {v.x, v.y, v.x + v.w, v.y + v.h};
    }
}

void follow_zone_mode(box &v, int mode, const box *t) {
    zone z = follow_zone(v, mode);
    float cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    if (t->x < z.left) cx -= z.left - t->x;
    if (t->x2 > z.right) cx += t->x2 - z.right;
    if (t->y < z.top) cy -= z.top - t->y;
    if (t->y2 > z.bottom) cy += t->y2 - z.bottom;
    v.x = cx - v.w / 2;
    v.y = cy - v.h / 2;
}

void follow_scroll_right(box &v, const box *t) {
    // Example: a view at x 0 and width 320 pulls at 96; a target ending at 100 moves the view to
    // 4.1, and a target left of the line leaves it where it is.
    float excess = static_cast<float>(t->x2 - (v.x + SCROLL_PULL_SHARE * v.w));
    if (excess > 0) v.x = v.x + excess + SCROLL_SLACK;
    v.y = 0;
}
} // namespace

void camera_init(camera *cam, const box *limit, const render_context *render) {
    for (int i = 0; i < CAMERA_VIEWS; i++) {
        cam->offset_x[i] = 0;
        cam->offset_y[i] = 0;
        box_make(&cam->view[i], 0, 0, render->width, render->height);
        cam->limit[i] = *limit;
    }
    cam->current = 0;
    cam->count = 1;
    boxes_refresh(cam->view, CAMERA_VIEWS);
}

void camera_follow(camera *cam, int i, const box *target) {
    box &v = cam->view[i];
    if (cam->mode[i] == CAMERA_SCROLL_RIGHT)
        follow_scroll_right(v, target);
    else
        follow_zone_mode(v, cam->mode[i], target);
    // Refreshed before the clamp, since the clamp reads x2 and y2.
    box_refresh(&v);
    box_clamp_inside(&v, &cam->limit[i]);
    if (cam->shake[i] != 0) {
        cam->offset_x[i] = rand_float(-SHAKE_REACH, 2 * SHAKE_REACH) - v.x;
        cam->offset_y[i] = rand_float(-SHAKE_REACH, 2 * SHAKE_REACH) - v.y;
        cam->shake[i]--;
    } else {
        cam->offset_x[i] = -v.x;
        cam->offset_y[i] = -v.y;
    }
}

bool camera_view_overlaps(const camera *cam, const box *b) {
    return box_overlaps(&cam->view[cam->current], b);
}

void camera_shake(camera *cam, float seconds) {
    cam->shake[cam->current] = seconds_to_frames(seconds);
}
