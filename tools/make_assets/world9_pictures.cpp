// World 9's backdrops: the ruins of 9-1 and the pillars of 9-2 to 9-4, bright
// shapes on transparency (the stages dim them to a tenth over their glyph
// field, which must show through), lopsided so 9-3's mirrored copy reads as
// mirrored; and 9-4's foliage, drawn over the play field, so clear but for
// a fringe along the top and the bottom.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "tools/make_assets/make_assets.h"

namespace {
// Wide enough for the 0.13 parallax to x -395.2 at the level's end.
constexpr int RUINS_W = 900, RUINS_H = 270;
constexpr int PILLARS_W = 900, PILLARS_H = 270;
// The foliage scrolls at 0.3 to x -912.
constexpr int FOLIAGE_W = 1400, FOLIAGE_H = 270;
constexpr int FOLIAGE_TOP = 30, FOLIAGE_BOTTOM = 40; // px of leaves at each edge

// Broken walls rising toward the right.
ALLEGRO_BITMAP *paint_ruins() {
    ALLEGRO_BITMAP *bmp = canvas_new(RUINS_W, RUINS_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR stone = al_map_rgb(230, 205, 160);
    const float h = RUINS_H;
    for (int k = 0; k < 9; k++) {
        const float x = 20.0f + 100.0f * static_cast<float>(k);
        const float top =
            h - 50.0f - 14.0f * static_cast<float>(k) - static_cast<float>((k * 37) % 30);
        const float w = 40.0f + static_cast<float>((k * 23) % 30);
        al_draw_filled_rectangle(x, top, x + w, h, stone);
        // A jagged break along the top, leaning the same way every time.
        al_draw_filled_triangle(x, top, x + w * 0.6f, top, x, top - 18.0f, stone);
    }
    return bmp;
}

// Tall pillars crowded at the left, thinning out to the right, each with a
// capital on one side only.
ALLEGRO_BITMAP *paint_pillars() {
    ALLEGRO_BITMAP *bmp = canvas_new(PILLARS_W, PILLARS_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR marble = al_map_rgb(190, 210, 250);
    const float h = PILLARS_H;
    float x = 10.0f;
    for (int k = 0; x < PILLARS_W - 30.0f; k++) {
        const float top = 60.0f + static_cast<float>((k * 41) % 90);
        al_draw_filled_rectangle(x, top, x + 22.0f, h, marble);
        al_draw_filled_rectangle(x, top - 8.0f, x + 36.0f, top, marble);
        x += 40.0f + 18.0f * static_cast<float>(k);
    }
    return bmp;
}

void leaf_row(float y, float w, float radius, ALLEGRO_COLOR c) {
    for (float x = 0.0f; x < w; x += radius * 1.5f)
        al_draw_filled_circle(x, y, radius, c);
}

ALLEGRO_BITMAP *paint_foliage() {
    ALLEGRO_BITMAP *bmp = canvas_new(FOLIAGE_W, FOLIAGE_H);
    if (!bmp) return nullptr;
    const float w = FOLIAGE_W, h = FOLIAGE_H;
    const ALLEGRO_COLOR dark = al_map_rgb(20, 90, 30), light = al_map_rgb(60, 150, 50);
    // Leaves kept inside their bands: circles held within the top and bottom strips.
    al_draw_filled_rectangle(0, 0, w, FOLIAGE_TOP - 12, dark);
    leaf_row(FOLIAGE_TOP - 12, w, 10.0f, light);
    al_draw_filled_rectangle(0, h - FOLIAGE_BOTTOM + 12, w, h, dark);
    leaf_row(h - FOLIAGE_BOTTOM + 12, w, 10.0f, light);
    return bmp;
}
} // namespace

ALLEGRO_BITMAP *world9_picture_paint(const char *file) {
    if (strcmp(file, "bgMinusWorld2.png") == 0) return paint_ruins();
    if (strcmp(file, "bgMinusWorld.png") == 0) return paint_pillars();
    if (strcmp(file, "bgForestTwo.png") == 0) return paint_foliage();
    return nullptr;
}
