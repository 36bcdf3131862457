// The frame functions: one per animation, named frame_<what it shows>. Each
// fills the out box with the source rectangle of the anim's current frame on
// the sprite's sheet and steps the anim. They are real, distinct functions
// because an anim is identified by its frame function: anim_set and several
// actors compare them. All are generated from the frame packing table
// (frames/frame_table.h) and share one stepping rule, frame_step.
#pragma once
#include <cstdint>

#include "core/sprite.h"

struct box;
struct frame_rect;
struct render_context;

#define FRAME_ANIM(NAME, FIRST, COUNT) void NAME(box *out, anim *a, const render_context *render);
#include "frame_anims.inc"
#undef FRAME_ANIM

// One animation of the table: its frames are FRAME_TABLE[first] onwards.
struct frame_anim {
    const char *name; // "frame_coin"
    frame_fn fn;
    int16_t first;       // row of frame 0 in FRAME_TABLE
    int16_t count;       // frames, 1 to 14
    const uint8_t *hold; // per-frame multiple of the period; null = 1 for every frame
};

constexpr int FRAME_ANIM_COUNT = 0
#define FRAME_ANIM(NAME, FIRST, COUNT) +1
#include "frame_anims.inc"
#undef FRAME_ANIM
    ;

// Every animation, in the table's order.
extern const frame_anim FRAME_ANIMS[FRAME_ANIM_COUNT];

// The stepping rule of every animation of count frames. One frame: writes it
// and leaves the anim alone. Otherwise shows the frame current on entry; a
// frame whose tick exceeds hold * period passes to the next (tick 0), the
// last only when the anim loops, and the tick then grows by the render's
// anim_step (mod 256); the last frame without loop holds frame and tick; a
// frame number out of range shows the last frame and becomes 0. The out
// box's derived fields are written 0.
void frame_step(const frame_rect *frames, int count, const uint8_t *hold, box *out, anim *a,
                const render_context *render);
