// What the desert stages of world 4 share: the three distant copies of the
// pyramids and their silhouettes behind 4-1 and 4-4, which drift at three
// tenths of the scroll and fade with the view.
#pragma once

struct render_context;

// The pyramids at (base + 0.3 x offset_x, 100) for base 0, 512 and 1024,
// sand-tinted, each with its silhouettes over it tinted silhouette on all
// four channels (drawn held to 0..1). Pictures that failed to load are
// skipped.
void desert_pyramids_draw(render_context *render, float offset_x, float silhouette);
// Where copy k (0 to 2) of the pyramids stands on the screen.
float desert_pyramids_x(int k, float offset_x);
