// Castle 8-5's pictures: the grey pillars standing from the top of the
// screen in the lava rooms, two kinds of castle window, and the final room's
// hall (curtains between pillars, a barred cage) around a princess who holds
// her wand out to one side, so her mirrored drawing tells from the plain one.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "tools/make_assets/make_assets.h"
#include "tools/make_assets/paint.h"

namespace {
constexpr int PILLAR_W = 40, PILLAR_H = 270; // drawn from screen y 0 down
constexpr int WINDOW_W = 32, WINDOW_H = 48;
constexpr int CURTAIN_W = 960, CURTAIN_H = 224;
constexpr int CURTAIN_BAY = 160; // a pillar, then a drape, every bay
constexpr int CAGE_W = 160, CAGE_H = 240;
constexpr int PRINCESS_W = 24, PRINCESS_H = 32;
constexpr float PRINCESS_HUE = 300.0f;

ALLEGRO_BITMAP *paint_gray_pillar() {
    ALLEGRO_BITMAP *bmp = canvas_new(PILLAR_W, PILLAR_H);
    if (!bmp) return nullptr;
    const float w = PILLAR_W, h = PILLAR_H;
    al_draw_filled_rectangle(4, 0, w - 4, h, al_map_rgb(120, 120, 124));
    al_draw_filled_rectangle(4, 0, 10, h, al_map_rgb(150, 150, 155)); // lit side
    al_draw_filled_rectangle(w - 10, 0, w - 4, h, al_map_rgb(85, 85, 90));
    al_draw_filled_rectangle(0, 0, w, 10, al_map_rgb(140, 140, 145));     // capital
    al_draw_filled_rectangle(0, h - 12, w, h, al_map_rgb(100, 100, 105)); // base
    for (float y = 26; y < h - 12; y += 24)
        al_draw_line(4, y, w - 4, y, al_map_rgb(95, 95, 100), 1);
    return bmp;
}

// A round-topped opening in a stone frame: shut with wooden shutters, or
// glazed in blue with a cross of leads.
ALLEGRO_BITMAP *paint_window(bool closed) {
    ALLEGRO_BITMAP *bmp = canvas_new(WINDOW_W, WINDOW_H);
    if (!bmp) return nullptr;
    const float w = WINDOW_W, h = WINDOW_H, cx = w * 0.5f;
    const ALLEGRO_COLOR stone = al_map_rgb(150, 140, 125);
    al_draw_filled_rectangle(0, cx, w, h, stone);
    al_draw_filled_circle(cx, cx, cx, stone);
    const ALLEGRO_COLOR pane = closed ? al_map_rgb(110, 65, 30) : al_map_rgb(60, 110, 200);
    al_draw_filled_rectangle(5, cx, w - 5, h - 5, pane);
    al_draw_filled_circle(cx, cx, cx - 5, pane);
    if (closed) {
        al_draw_line(cx, 5, cx, h - 5, al_map_rgb(60, 35, 15), 2);
        for (float y = cx + 6; y < h - 5; y += 8)
            al_draw_line(5, y, w - 5, y, al_map_rgb(80, 45, 20), 1);
    } else {
        al_draw_line(cx, 5, cx, h - 5, al_map_rgb(40, 40, 50), 2);
        al_draw_line(5, cx + 8, w - 5, cx + 8, al_map_rgb(40, 40, 50), 2);
        al_draw_filled_rectangle(8, cx, 12, cx + 6, al_map_rgb(200, 225, 255)); // a glint
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_curtain_pillars() {
    ALLEGRO_BITMAP *bmp = canvas_new(CURTAIN_W, CURTAIN_H);
    if (!bmp) return nullptr;
    const float h = CURTAIN_H;
    for (int bay = 0; bay < CURTAIN_W / CURTAIN_BAY; bay++) {
        const float x = static_cast<float>(bay * CURTAIN_BAY);
        al_draw_filled_rectangle(x, 0, x + 32, h, al_map_rgb(200, 190, 170));
        al_draw_filled_rectangle(x + 4, 0, x + 10, h, al_map_rgb(230, 222, 205));
        // The drape: folds of red gathered at the top and falling to a hem.
        for (float f = x + 32; f < x + CURTAIN_BAY; f += 16) {
            al_draw_filled_rectangle(f, 8, f + 16, h - 16, al_map_rgb(150, 20, 35));
            al_draw_filled_rectangle(f + 10, 8, f + 16, h - 16, al_map_rgb(110, 10, 25));
        }
        al_draw_filled_rectangle(x + 32, 0, x + CURTAIN_BAY, 10, al_map_rgb(210, 170, 40)); // rail
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_cage() {
    ALLEGRO_BITMAP *bmp = canvas_new(CAGE_W, CAGE_H);
    if (!bmp) return nullptr;
    const float w = CAGE_W, h = CAGE_H;
    const ALLEGRO_COLOR iron = al_map_rgb(70, 70, 80), gold = al_map_rgb(190, 150, 40);
    for (float x = 4; x < w; x += 16)
        al_draw_filled_rectangle(x, 12, x + 4, h - 8, iron);
    al_draw_filled_rectangle(0, 0, w, 12, gold);
    al_draw_filled_rectangle(0, h - 8, w, h, gold);
    al_draw_filled_rectangle(0, h * 0.5f - 3, w, h * 0.5f + 3, iron);
    return bmp;
}

ALLEGRO_BITMAP *paint_princess() {
    ALLEGRO_BITMAP *bmp = canvas_new(PRINCESS_W, PRINCESS_H);
    if (!bmp) return nullptr;
    paint_figure(0, 0, PRINCESS_W, PRINCESS_H, paint_hue(PRINCESS_HUE, 0.85f, 0.85f));
    // The wand in her right hand, out past the body's edge.
    al_draw_line(19, 20, 23, 10, al_map_rgb(240, 220, 60), 2);
    al_draw_filled_circle(22, 9, 2, al_map_rgb(255, 250, 150));
    return bmp;
}
} // namespace

ALLEGRO_BITMAP *castle_8_picture_paint(const char *file) {
    if (strcmp(file, "grayPillar.png") == 0) return paint_gray_pillar();
    if (strcmp(file, "closedWindow.png") == 0) return paint_window(true);
    if (strcmp(file, "secondWindow.png") == 0) return paint_window(false);
    if (strcmp(file, "curtain_pillars.png") == 0) return paint_curtain_pillars();
    if (strcmp(file, "cage.png") == 0) return paint_cage();
    if (strcmp(file, "princessDownPipe.png") == 0) return paint_princess();
    return nullptr;
}
