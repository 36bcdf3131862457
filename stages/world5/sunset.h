// What the open-air stages of world 5 share: the sunset sky, painted line by
// line from orange at the top to yellow at the bottom, and a row of dark
// clouds standing at fixed places of the level. Stage 5-1 moves its clouds
// with the tiles; stage 5-3 moves them at three quarters of the view's speed
// and mirrors most of them.
#pragma once
#include <cstdint>

struct render_context;

constexpr int SUNSET_LINES = 270;

// Both stages stand the same eight clouds at the same places; only the
// mirroring differs.
constexpr int SUNSET_CLOUDS = 8;
struct sunset_cloud {
    int32_t bitmap;
    float x, y; // level px, screen px
};
extern const sunset_cloud SUNSET_CLOUD_ROW[SUNSET_CLOUDS];

// The green of sky line i: 100 on lines 0 and 1, one more every second line.
int sunset_green(int line);
// The 270 one-pixel lines over the whole width, without a clear first.
void sunset_sky_draw();
// Each cloud at floor(base + its x) on the whole pixel, at its own y, with
// Allegro's drawing flags of the same place in flags; a picture that failed
// to load is skipped.
void sunset_clouds_draw(render_context *render, float base, const int (&flags)[SUNSET_CLOUDS]);
