// The title background: the title picture panning in, the logo dropping with
// an elastic bounce, the bouncing figure, and one sample 5 s in. Runs under
// every sub-screen of the title; the file select's fade-out zooms the picture.
// One record for the whole run; title_bg_init restarts all of it.
#pragma once
#include <cstdint>

#include "core/tween.h"

struct game_state;
struct render_context;

struct title_bg_statics {
    float zoom_x, zoom_y, zoom_w, zoom_h; // screen rectangle of the picture
    int32_t sample_delay;                 // ticks until the sample; 0 once played
    uint8_t slide_started;                // set when the logo has landed
    float logo_y;                         // top edge of the logo
    float slide_x;                        // left edge of the shown region of the picture
    tween logo_tween;
    tween slide_tween;
};

extern title_bg_statics title_bg;

void title_bg_init();
void title_bg_tick(game_state *state);
// The picture; with_logo adds the figure and the logo.
void title_bg_draw(render_context *render, uint8_t with_logo);
// Grows the picture's rectangle by a left/top and 1.3a right/bottom.
void title_bg_zoom(float a);
void title_logo_drop_apply(void *owner, int index, float value);
void title_bg_slide_apply(void *owner, int index, float value);
void title_logo_done(void *owner, int index, float value);
