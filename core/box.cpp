/*
 * Builds boxes and tests them against each other; edges and centres are cached fields, so every
 * writer of x, y, w or h must refresh before the next test reads x2, y2, cx or cy.
 */
#include "core/box.h"

namespace {
int trunc(float v) {
    // static_cast truncates towards zero, so -0.5 and 0.5 both become 0.
    return static_cast<int>(v);
}
} // namespace

box box_make(box *out, float x, float y, float w, float h) {
    out->x = x;
    out->y = y;
    out->w = w;
    out->h = h;
    box_refresh(out);
    return *out;
}

void box_refresh(box *b) {
    b->x2 = b->x + b->w;
    b->y2 = b->y + b->h;
    b->cx = b->x + b->w / 2;
    b->cy = b->y + b->h / 2;
}

void boxes_refresh(box *boxes, int count) {
    for (int i = count - 1; i >= 0; i--)
        box_refresh(&boxes[i]);
}

void box_clamp_inside(box *b, const box *bounds) {
    if (bounds->x > b->x) b->x = bounds->x;
    if (b->x2 > bounds->x2) b->x = bounds->x2 - b->w;
    if (bounds->y > b->y) b->y = bounds->y;
    if (b->y2 > bounds->y2) b->y = bounds->y2 - b->h;
    box_refresh(b);
}

bool box_overlaps(const box *a, const box *b) {
    return trunc(a->x) < trunc(b->x2) && trunc(b->x) < trunc(a->x2) && trunc(a->y) < trunc(b->y2) &&
           trunc(b->y) < trunc(a->y2);
}

bool box_touches_square(float x, float y, float r, const box *b) {
    int X = trunc(x), Y = trunc(y), R = trunc(r);
    // Example: x 10 with r 5 covers 5 to 15, so a box starting at 15 does not touch.
    return trunc(b->x) < X + R && X - R < trunc(b->x2) && trunc(b->y) < Y + R &&
           Y - R < trunc(b->y2);
}

bool circles_overlap(float x1, float y1, float r1, float x2, float y2, float r2) {
    int dx = trunc(x1) - trunc(x2), dy = trunc(y1) - trunc(y2), r = trunc(r1) + trunc(r2);
    // Example: centres (0, 0) and (3, 4) with radii 2 and 3 give 25 < 25, false, so circles that
    // just touch do not overlap.
    return dx * dx + dy * dy < r * r;
}

void boxes_call_first_outside(void *owner, const box *boxes, box_index_fn fn, int count, float left,
                              float top, float bottom, float right) {
    for (int i = count - 1; i >= 0; i--) {
        const box &b = boxes[i];
        if (b.x2 < left || b.y > bottom || b.x > right || b.y2 < top) {
            fn(owner, i);
            return;
        }
    }
}
