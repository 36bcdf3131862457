/*
 * Shares the sea and the sky-and-beach backdrop among stages: the spawn hands the sea's levels and
 * speed to the liquid actor, the draw paints it in one colour, and the backdrop clears to sky blue
 * and draws the beach picture, mirrored when asked.
 */
#include "stages/world2/seaside.h"

#include <allegro5/allegro.h>

#include "actors/liquid.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/stage_frame.h"

namespace {
constexpr float SEA_LEVEL = 260.0f, SEA_TOP = 240.0f; // pixels
constexpr float SEA_SPEED = 0.05f;                    // pixels a frame
constexpr unsigned char SEA_R = 32, SEA_G = 178, SEA_B = 170;
constexpr unsigned char SKY_R = 120, SKY_G = 140, SKY_B = 255;
constexpr double BEACH_PARALLAX = 0.01; // taken in double, as the original build did
constexpr float BEACH_Y = 16.0f;
} // namespace

void seaside_sea_spawn(game_state *s, render_context *render) {
    liquid_spawn(s, SEA_LEVEL, SEA_TOP, SEA_SPEED, render);
}

void seaside_sea_draw(game_state *s) {
    liquid_draw(s, al_map_rgb(SEA_R, SEA_G, SEA_B));
}

void seaside_backdrop_draw(game_state *s, render_context *render, bool flipped) {
    al_clear_to_color(al_map_rgb(SKY_R, SKY_G, SKY_B));
    // The scroll offset times 0.01 in double, then cast to float; an offset of -1000 puts the
    // beach at x -10.
    const float x = static_cast<float>(BEACH_PARALLAX * s->camera.offset_x[0]);
    if (flipped)
        draw_flipped(render, BMP_BG_BEACH, x, BEACH_Y);
    else
        draw_at(render, BMP_BG_BEACH, x, BEACH_Y);
}
