/*
 * Draws a skyline bitmap faint, scrolled by a parallax factor.
 */
#include "stages/world7/world7_frame.h"

#include "core/state.h"

namespace {
constexpr color SKYLINE_TINT = {0.1f, 0.1f, 0.1f, 0.3f};
} // namespace

void world7_skyline_draw(const game_state *s, render_context *render, int32_t id, double parallax,
                         float y) {
    // With parallax 0.25 and an offset of 800, the left edge lands at 200.
    const float x = static_cast<float>(parallax * static_cast<double>(s->camera.offset_x[0]));
    draw_tinted(render, id, x, y, SKYLINE_TINT);
}
