/*
 * Holds the sky and cloud row shared by world 5's open-air stages. The sky is 270 one-pixel lines
 * whose green grows with the line number; the clouds are one fixed table drawn against a base
 * offset that each stage computes, with that stage's own mirroring flags.
 */
#include "stages/world5/sunset.h"

#include <allegro5/allegro.h>
#include <cmath>

#include "core/assets.h"
#include "stages/stage_frame.h"

namespace {
constexpr float SKY_W = 480.0f; // the logical screen's width
constexpr int SKY_RED = 255, SKY_GREEN_TOP = 100;
} // namespace

const sunset_cloud SUNSET_CLOUD_ROW[SUNSET_CLOUDS] = {
    {BMP_BLACK_CLOUD5, -96.0f, 128.0f},  {BMP_BLACK_CLOUD6, 320.0f, 96.0f},
    {BMP_BLACK_CLOUD8, 912.0f, 112.0f},  {BMP_BLACK_CLOUD5, 1280.0f, 128.0f},
    {BMP_BLACK_CLOUD6, 1664.0f, 112.0f}, {BMP_BLACK_CLOUD5, 2400.0f, 128.0f},
    {BMP_BLACK_CLOUD7, 2880.0f, 112.0f}, {BMP_BLACK_CLOUD8, 3360.0f, 112.0f},
};

int sunset_green(int line) {
    return SKY_GREEN_TOP + (line >> 1);
}

void sunset_sky_draw() {
    for (int i = 0; i < SUNSET_LINES; i++) {
        const float y = static_cast<float>(i);
        draw_line(0.0f, y, SKY_W, y,
                  al_map_rgb(SKY_RED, static_cast<unsigned char>(sunset_green(i)), 0), 1.0f);
    }
}

void sunset_clouds_draw(render_context *render, float base, const int (&flags)[SUNSET_CLOUDS]) {
    // Whole pixels like the tiles, rounded down even left of the screen.
    for (int k = 0; k < SUNSET_CLOUDS; k++) {
        const sunset_cloud &c = SUNSET_CLOUD_ROW[k];
        // std::floor rather than a cast: base plus x of -3.5 goes to -4, where truncation would
        // give -3.
        draw_flagged(render, c.bitmap, std::floor(base + c.x), c.y, flags[k]);
    }
}
