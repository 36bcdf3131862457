/*
 * Draws the world-8 lava backdrop: a black clear, then one picture twice, first dimmed and flipped
 * both ways at a slow parallax, then rippling over it at twice that rate.
 */
#include "stages/world8/world8_frame.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/sprite.h"
#include "level/draw.h"

namespace {
// al_map_rgba(0, 255, 255, 200): no red taken away, so the strip is red.

constexpr color BACKDROP_DIM = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr int BACKDROP_FLIPS = ALLEGRO_FLIP_HORIZONTAL | ALLEGRO_FLIP_VERTICAL;
constexpr double FLIPPED_PARALLAX = 0.02;
constexpr float RIPPLE_TOP = 200.0f, RIPPLE_PARALLAX = 0.04f;
} // namespace

void world8_lava_backdrop(const game_state *s, render_context *render, float cam) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // The product is taken in double, then narrowed to float; at cam 1000 the flipped copy sits at
    // x 20.
    const float x = static_cast<float>(FLIPPED_PARALLAX * static_cast<double>(cam));
    draw_tinted_flagged(render, BMP_BG_EIGHT3, x, 0.0f, BACKDROP_DIM, BACKDROP_FLIPS);
    render_rippled_background(s, BMP_BG_EIGHT3, RIPPLE_TOP, RIPPLE_PARALLAX, render);
}
