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

struct game_state;

// Where a picture sits on its box; any value outside 0 to 9 centres it.
enum : int32_t {
    ANCHOR_LEFT = 0,
    ANCHOR_TOP = 1,
    ANCHOR_RIGHT = 2,
    ANCHOR_BOTTOM = 3,
    ANCHOR_CENTRE = 4,
    ANCHOR_BOTTOM_LEFT = 6,
    ANCHOR_BOTTOM_RIGHT = 7,
    ANCHOR_TOP_LEFT = 8,
    ANCHOR_TOP_RIGHT = 9,
};

// Every field zero, tint opaque white, scales 1, the anchor and sheet given.
sprite *sprite_init(sprite *s, int32_t anchor, int32_t bitmap);
// sprite_init, then the animation: period ticks a frame, showing frame.
sprite *sprite_init_anim(sprite *s, int32_t anchor, int32_t bitmap, uint8_t period, frame_fn frame,
                         bool loop);
// Restarts at frame 0 only when the frame function or the loop flag change;
// the period is kept.
void anim_set(::anim *a, frame_fn getter, bool loop);
// The top-left corner of a w x h picture placed on b by the anchor.
void anchor_place(const box *b, int32_t anchor, float w, float h, float *x, float *y);
// Draws sprite i on box i, last to first (element 0 on top), plus the offsets.
// Sprites without a frame function, or whose sheet failed to load, are skipped.
void sprites_draw(sprite *sprites, const box *boxes, int count, float offset_x, float offset_y,
                  render_context *render);
// Draws bitmap ids[i] untinted, centred on box i plus the offsets, last to
// first; identifier 0 and failed loads are skipped. Each drawn counts as a
// light for the lights pass (render_note_light).
void render_bitmaps_centered(const box *boxes, const int32_t *ids, int count, float offset_x,
                             float offset_y, render_context *render);
// A backdrop whose rows below ripple_top wobble like water; parallax scales
// view 0's drawing offset.
void render_rippled_background(const game_state *state, int32_t bitmap, float ripple_top,
                               float parallax, render_context *render);
