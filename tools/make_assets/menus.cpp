// The pictures of the menus and the title: the menu items (frames that let
// what is drawn beneath them show, so the volume bar reads under its row),
// the paper behind the controls screen (it repeats every 144 rows) and the
// logo with the game's name in block letters.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cctype>
#include <string>

#include "tools/make_assets/make_assets.h"

namespace {
constexpr int MENU_W = 224, MENU_H = 32;
// The frame's outline and the plate that the item's words sit on; the rest
// of the item is clear. The plate is dark enough that white words on it stay
// readable over the brightest picture behind a menu.
constexpr float FRAME_TOP = 3.0f, FRAME_BOTTOM = 29.0f, FRAME_RADIUS = 6.0f, FRAME_LINE = 2.0f;
constexpr float PLATE_PAD_X = 8.0f, PLATE_H = 14.0f;
constexpr float PLATE_ALPHA = 0.72f;
// The title draws the logo from x 118 at y 60 behind all its menus: 244 px
// wide it is centred on the 480-px screen, and 30 px high it ends where the
// settings and slot menus begin (y 90), above the menu box at y 158.
constexpr int LOGO_W = 244, LOGO_H = 30;
constexpr int GLYPH_COLS = 5, GLYPH_ROWS = 7;
constexpr float GLYPH_PX = 3.0f, GLYPH_GAP = 7.0f;
constexpr int PAPER_W = 480, PAPER_H = 270, PAPER_PITCH = 144; // drawn at y 0, 144 and 288
constexpr int PAPER_RULE = 12;                                 // px between ruled lines

// The letters of the game's name on a 5 x 7 grid.
struct glyph {
    char c;
    const char *rows[GLYPH_ROWS];
};
constexpr glyph GLYPHS[] = {
    {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
    {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
};

const glyph *glyph_of(char c) {
    for (const glyph &g : GLYPHS)
        if (g.c == c) return &g;
    return nullptr;
}

// Every lit square of the word, grown by `grow` px and moved by (dx, dy).
void block_word(const char *word, float x, float y, float grow, float dx, float dy,
                ALLEGRO_COLOR top, ALLEGRO_COLOR bottom) {
    for (const char *p = word; *p; p++) {
        if (const glyph *g = glyph_of(*p))
            for (int r = 0; r < GLYPH_ROWS; r++)
                for (int c = 0; c < GLYPH_COLS; c++) {
                    if (g->rows[r][c] != 'X') continue;
                    const float t = static_cast<float>(r) / (GLYPH_ROWS - 1);
                    const ALLEGRO_COLOR col =
                        al_map_rgb_f(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                                     top.b + (bottom.b - top.b) * t);
                    const float px = x + static_cast<float>(c) * GLYPH_PX + dx,
                                py = y + static_cast<float>(r) * GLYPH_PX + dy;
                    al_draw_filled_rectangle(px - grow, py - grow, px + GLYPH_PX + grow,
                                             py + GLYPH_PX + grow, col);
                }
        x += GLYPH_COLS * GLYPH_PX + GLYPH_GAP;
    }
}

// A ruled sheet of pale paper whose rows repeat every PAPER_PITCH, so the
// three copies the controls screen stacks join without a seam.
void paint_paper() {
    for (int y = 0; y < PAPER_H; y++) {
        const int v = y % PAPER_PITCH;
        const float shade = 0.93f - 0.04f * static_cast<float>(v) / PAPER_PITCH;
        ALLEGRO_COLOR c = al_map_rgb_f(shade, shade * 0.98f, shade * 0.9f);
        if (v % PAPER_RULE == PAPER_RULE - 1) c = al_map_rgb_f(shade * 0.85f, shade * 0.9f, shade);
        al_draw_filled_rectangle(0, static_cast<float>(y), PAPER_W, static_cast<float>(y + 1), c);
    }
    al_draw_filled_rectangle(24, 0, 25, PAPER_H, al_map_rgb(220, 150, 150)); // the margin
    al_draw_filled_rectangle(PAPER_W - 25, 0, PAPER_W - 24, PAPER_H, al_map_rgb(220, 150, 150));
}
} // namespace

ALLEGRO_BITMAP *menu_item_paint(const char *file, ALLEGRO_FONT *font) {
    ALLEGRO_BITMAP *bmp = canvas_new(MENU_W, MENU_H);
    if (!bmp) return nullptr;
    std::string text = words_of_picture(file);
    if (!text.empty()) text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
    const float cx = MENU_W * 0.5f, cy = MENU_H * 0.5f;
    al_draw_rounded_rectangle(FRAME_LINE * 0.5f + 0.5f, FRAME_TOP,
                              MENU_W - FRAME_LINE * 0.5f - 0.5f, FRAME_BOTTOM, FRAME_RADIUS,
                              FRAME_RADIUS, al_map_rgb(150, 190, 255), FRAME_LINE);
    const float half =
        static_cast<float>(al_get_text_width(font, text.c_str())) * 0.5f + PLATE_PAD_X;
    al_draw_filled_rounded_rectangle(cx - half, cy - PLATE_H * 0.5f, cx + half, cy + PLATE_H * 0.5f,
                                     4, 4, al_map_rgba_f(0, 0, 0, PLATE_ALPHA));
    text_draw(font, al_map_rgb(255, 255, 255), cx,
              cy - static_cast<float>(al_get_font_line_height(font)) * 0.5f, ALLEGRO_ALIGN_CENTRE,
              text.c_str());
    return bmp;
}

ALLEGRO_BITMAP *logo_paint() {
    ALLEGRO_BITMAP *bmp = canvas_new(LOGO_W, LOGO_H);
    if (!bmp) return nullptr;
    const char *name = "VORNHALT";
    const float word_w = 8.0f * GLYPH_COLS * GLYPH_PX + 7.0f * GLYPH_GAP;
    const float x = (LOGO_W - word_w) * 0.5f, y = 2.0f;
    const ALLEGRO_COLOR shadow = al_map_rgba(0, 0, 0, 150), ink = al_map_rgb(40, 20, 10);
    block_word(name, x, y, 2.0f, 2.0f, 3.0f, shadow, shadow);
    block_word(name, x, y, 2.0f, 0, 0, ink, ink);
    block_word(name, x, y, 0, 0, 0, al_map_rgb(255, 235, 120), al_map_rgb(235, 130, 30));
    return bmp;
}

ALLEGRO_BITMAP *paper_paint() {
    ALLEGRO_BITMAP *bmp = canvas_new(PAPER_W, PAPER_H);
    if (bmp) paint_paper();
    return bmp;
}
