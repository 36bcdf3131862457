// The state's camera: up to eight views, each with a limit, a follow mode and
// a shake. Drawing code adds view 0's offsets to level positions.
#pragma once
#include "core/box.h"

struct render_context;

constexpr int CAMERA_VIEWS = 8;

enum camera_mode {
    CAMERA_KEEP_INSIDE = 0, // also every value other than 1 to 3
    CAMERA_DEAD_ZONE = 1,
    CAMERA_CENTRE_BOX = 2,
    CAMERA_SCROLL_RIGHT = 3,
};

struct camera {
    float offset_x[CAMERA_VIEWS]; // drawing offset, normally -view.x (plus shake)
    float offset_y[CAMERA_VIEWS];
    box view[CAMERA_VIEWS];  // level pixels
    box limit[CAMERA_VIEWS]; // each view stays inside its limit
    int shake[CAMERA_VIEWS]; // frames of shake left
    int mode[CAMERA_VIEWS];  // camera_mode
    int current;             // the view for overlap tests, shake and panning
    int count;               // views in use
};

// Every view at (0, 0) with the logical size and the given limit; current 0,
// count 1. Modes and shake counters are left as they are.
void camera_init(camera *cam, const box *limit, const render_context *render);
// Moves view i just enough to bring target back into its mode's zone.
void camera_follow(camera *cam, int i, const box *target);
bool camera_view_overlaps(const camera *cam, const box *b);
// Shakes the current view for seconds * 60 frames (truncated).
void camera_shake(camera *cam, float seconds);
