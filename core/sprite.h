// The drawing state of one figure: its animation step and how its picture is
// drawn. Sprites live in arrays parallel to arrays of boxes: sprite i is drawn
// on box i.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/color.h"

struct anim;
struct render_context;

// Fills out's x, y, w, h with the current frame's source rectangle on the
// sprite's sheet and steps the animation. An animation is identified by its
// frame function.
using frame_fn = void (*)(box *out, anim *a, const render_context *render);

struct anim {
    int32_t frame;  // current frame
    uint8_t tick;   // ticks spent on the current frame; wraps at 256
    uint8_t period; // ticks a frame is held
    uint8_t loop;   // start again after the last frame
    frame_fn getter;
};

struct sprite {
    ::anim anim;
    color tint;     // multiplied into the picture; opaque white leaves it as it is
    int32_t bitmap; // BMP_* of the sheet the frame rectangles refer to
    float scale_x, scale_y;
    float angle;   // radians
    int32_t flags; // 1 flips horizontally, 2 vertically
    int32_t anchor;
};
