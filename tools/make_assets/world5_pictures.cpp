// World 5's pictures that are not full-screen backdrops: the castle on the
// evening horizon of 5-3, the far clouds and hills of 5-4 (and 1-3's hills),
// all on transparency so the sky painted behind them shows, and the pipe
// section 5-4's decoy walls cover exactly.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "tools/make_assets/make_assets.h"

namespace {
// The castle drifts at a quarter of the view's speed to x -760, its bottom
// on the screen's at y 170 + 100.
constexpr int CASTLE_W = 1240, CASTLE_H = 100;
// The clouds drift at a hundredth of the view's speed to x -30.4, the hills
// at a twentieth to x -152, the hills' bottom on the screen's at y 126 + 144.
constexpr int CLOUDS2_W = 512, CLOUDS2_H = 120;
constexpr int PLODDS_W = 640, PLODDS_H = 144;
constexpr int PIPE_SECTION = 32;
constexpr int PIPE_SHAFT_COL = 0, PIPE_SHAFT_ROW = 21; // the first pipe kit's shaft

ALLEGRO_BITMAP *paint_shadow_castle() {
    ALLEGRO_BITMAP *bmp = canvas_new(CASTLE_W, CASTLE_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR shade = al_map_rgb(45, 20, 45);
    const float w = CASTLE_W, h = CASTLE_H;
    al_draw_filled_rectangle(0, h - 24, w, h, shade); // the ridge it stands on
    // Walls with battlements, then towers with pointed roofs, unevenly spaced
    // so the silhouette does not repeat as it drifts.
    al_draw_filled_rectangle(260, h - 52, 980, h, shade);
    for (float x = 260; x < 980; x += 20)
        al_draw_filled_rectangle(x, h - 60, x + 10, h - 52, shade);
    const float towers[][3] = {{300, 80, 24}, {470, 96, 30}, {620, 70, 22}, {760, 92, 28},
                               {930, 78, 24}, {110, 40, 18}, {1120, 46, 20}};
    for (const auto &t : towers) {
        const float x = t[0], top = h - t[1], half = t[2] * 0.5f;
        al_draw_filled_rectangle(x - half, top, x + half, h, shade);
        al_draw_filled_triangle(x - half - 4, top, x + half + 4, top, x, top - 14, shade);
        al_draw_filled_rectangle(x - 2, top + 8, x + 2, top + 16, al_map_rgb(250, 200, 80));
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_far_clouds() {
    ALLEGRO_BITMAP *bmp = canvas_new(CLOUDS2_W, CLOUDS2_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR puff = al_map_rgba(235, 240, 255, 230);
    for (int k = 0; k < 6; k++) {
        const float cx = 44.0f + 84.0f * static_cast<float>(k);
        const float cy = 30.0f + static_cast<float>((k * 37) % 60);
        al_draw_filled_ellipse(cx, cy, 36, 12, puff);
        al_draw_filled_circle(cx - 12, cy - 8, 12, puff);
        al_draw_filled_circle(cx + 10, cy - 6, 9, puff);
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_far_hills() {
    ALLEGRO_BITMAP *bmp = canvas_new(PLODDS_W, PLODDS_H);
    if (!bmp) return nullptr;
    const float h = PLODDS_H;
    for (int k = 0; k < 7; k++) {
        const float cx = 50.0f + 95.0f * static_cast<float>(k);
        const float rise = 60.0f + static_cast<float>((k * 29) % 70);
        al_draw_filled_ellipse(cx, h, 80, rise,
                               k % 2 ? al_map_rgb(70, 120, 110) : al_map_rgb(55, 100, 100));
    }
    al_draw_filled_rectangle(0, h - 16, PLODDS_W, h, al_map_rgb(55, 100, 100));
    return bmp;
}

// A length of the green pipe that 5-4's pipes are built of: the tile
// sheet's shaft cells, left and right, twice over.
ALLEGRO_BITMAP *paint_pipe_section() {
    ALLEGRO_BITMAP *bmp = canvas_new(PIPE_SECTION, PIPE_SECTION);
    if (!bmp) return nullptr;
    for (int y = 0; y < PIPE_SECTION; y += 16)
        for (int x = 0; x < PIPE_SECTION; x += 16)
            tile_cell_paint(static_cast<float>(x), static_cast<float>(y), PIPE_SHAFT_COL + x / 16,
                            PIPE_SHAFT_ROW);
    return bmp;
}
} // namespace

ALLEGRO_BITMAP *world5_picture_paint(const char *file) {
    if (strcmp(file, "bgShadowCastle.png") == 0) return paint_shadow_castle();
    if (strcmp(file, "bgClouds2.png") == 0) return paint_far_clouds();
    if (strcmp(file, "bgPlodds.png") == 0) return paint_far_hills();
    if (strcmp(file, "decoyGreenPipe.png") == 0) return paint_pipe_section();
    return nullptr;
}
