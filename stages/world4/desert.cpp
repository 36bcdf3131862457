/*
 * Draws the three pyramid copies behind the desert stages. Each copy's x comes from
 * desert_pyramids_x, and its silhouette is drawn over the sand picture, so the silhouette tint
 * decides how much of it shows.
 */
#include "stages/world4/desert.h"

#include "core/assets.h"
#include "stages/stage_frame.h"

namespace {
constexpr int COPIES = 3;
constexpr float COPY_STEP = 512.0f; // pixels between the copies' left edges
constexpr double PARALLAX = 0.3;    // of the view's drawing offset, taken in double
constexpr float PYRAMIDS_Y = 100.0f;
constexpr color SAND = {0.99f, 0.86f, 0.23f, 0.8f};
} // namespace

float desert_pyramids_x(int k, float offset_x) {
    // For k 1 and offset_x -1000 this gives 512 + 0.3 x -1000 = 212.
    return static_cast<float>(k * COPY_STEP + PARALLAX * offset_x);
}

void desert_pyramids_draw(render_context *render, float offset_x, float silhouette) {
    const color shade = {silhouette, silhouette, silhouette, silhouette};
    for (int k = 0; k < COPIES; k++) {
        const float x = desert_pyramids_x(k, offset_x);
        draw_tinted(render, BMP_BG_DESERT_PYRAMIDS, x, PYRAMIDS_Y, SAND);
        draw_tinted(render, BMP_BG_DESERT_PYRAMIDS_SILOUETTE, x, PYRAMIDS_Y, shade);
    }
}
