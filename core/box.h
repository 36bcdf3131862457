// The one rectangle type: positions, sizes, collision shapes, despawn windows,
// trigger areas and the camera's views. Overlap tests compare whole pixels
// (coordinates truncated towards zero) and strictly, so touching boxes do not
// overlap.
#pragma once

struct box {
    float x, y;   // top-left corner, pixels
    float w, h;   // size, pixels
    float x2, y2; // derived: x + w, y + h (fresh only after a refresh)
    float cx, cy; // derived: centre
};

// Fills out with the box and its derived fields; returns it.
box box_make(box *out, float x, float y, float w, float h);
// Recomputes the derived fields.
void box_refresh(box *b);
// box_refresh over an array, last element first.
void boxes_refresh(box *boxes, int count);
// Moves b into bounds; the right and bottom tests use b's stale x2/y2.
void box_clamp_inside(box *b, const box *bounds);
bool box_overlaps(const box *a, const box *b);
// Whether the square of half-size r around (x, y) overlaps b.
bool box_touches_square(float x, float y, float r, const box *b);
bool circles_overlap(float x1, float y1, float r1, float x2, float y2, float r2);

using box_index_fn = void (*)(void *owner, int index);
// From the last element down, calls fn for the first box lying wholly
// outside the rectangle and stops: at most one call. Note bottom before right.
void boxes_call_first_outside(void *owner, const box *boxes, box_index_fn fn, int count, float left,
                              float top, float bottom, float right);
