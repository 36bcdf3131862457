// The pictures of the scenes between worlds and of the ending, at the sizes
// those screens draw them: the letters, the theatre's floor and frame, the
// long cast and boss pictures that scroll past on the completion screen and
// the epilogue's sheet of glitch tiles.
#include "tools/make_assets/make_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>
#include <string>

#include "tools/make_assets/paint.h"
#include "tools/make_assets/paint_sprites.h"

namespace {
constexpr int LETTER_W = 300, LETTER_H = 200;
constexpr int MARBLE_W = 480, MARBLE_H = 30;
constexpr int FRAME_W = 480, FRAME_H = 270, FRAME_TOP = 18, FRAME_SIDE = 14;
// The completion screen scrolls the cast from x 480 to -1675 at y 100 and the
// bosses from 480 to -2048 at y 0: each picture spans the whole way.
constexpr int CAST_W = 2160, CAST_H = 160;
constexpr int BOSSES_W = 2536, BOSSES_H = 240;
constexpr int GLITCH_SIZE = 256, GLITCH_TILE = 16;

const ALLEGRO_COLOR WHITE = al_map_rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = al_map_rgb(0, 0, 0);

// A sheet of paper with a heading and ruled lines of "writing".
ALLEGRO_BITMAP *paint_letter(const char *file, ALLEGRO_FONT *font) {
    ALLEGRO_BITMAP *bmp = canvas_new(LETTER_W, LETTER_H);
    if (!bmp) return nullptr;
    al_draw_filled_rectangle(0, 0, LETTER_W, LETTER_H, al_map_rgb(120, 90, 50));
    al_draw_filled_rectangle(2, 2, LETTER_W - 2, LETTER_H - 2, al_map_rgb(242, 228, 190));
    std::string heading = "LETTER ";
    heading += file[6];
    text_draw(font, al_map_rgb(90, 40, 20), LETTER_W / 2.0f, 12, ALLEGRO_ALIGN_CENTRE,
              heading.c_str());
    for (int line = 0; line < 9; line++) {
        const float y = 40.0f + 16.0f * static_cast<float>(line);
        const float end = LETTER_W - 24.0f - static_cast<float>((name_hash(file) >> line) % 60);
        al_draw_filled_rectangle(20, y, end, y + 2, al_map_rgb(110, 100, 130));
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_marble() {
    ALLEGRO_BITMAP *bmp = canvas_new(MARBLE_W, MARBLE_H);
    if (!bmp) return nullptr;
    al_draw_filled_rectangle(0, 0, MARBLE_W, MARBLE_H, al_map_rgb(215, 210, 220));
    for (int x = 0; x < MARBLE_W; x += 40) {
        al_draw_filled_rectangle(x, 0, x + 1, MARBLE_H, al_map_rgb(150, 145, 160));
        al_draw_line(x + 6.0f, 3, x + 30.0f, MARBLE_H - 4.0f, al_map_rgb(170, 165, 185), 1);
    }
    al_draw_filled_rectangle(0, 0, MARBLE_W, 2, al_map_rgb(245, 245, 250));
    return bmp;
}

// A gilded border round a clear stage opening; the floor shows below it.
ALLEGRO_BITMAP *paint_theater_frame() {
    ALLEGRO_BITMAP *bmp = canvas_new(FRAME_W, FRAME_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR gold = al_map_rgb(200, 160, 50), dark = al_map_rgb(120, 85, 20);
    al_draw_filled_rectangle(0, 0, FRAME_W, FRAME_TOP, dark);
    al_draw_filled_rectangle(0, 0, FRAME_SIDE, FRAME_H, dark);
    al_draw_filled_rectangle(FRAME_W - FRAME_SIDE, 0, FRAME_W, FRAME_H, dark);
    al_draw_filled_rectangle(2, 2, FRAME_W - 2, FRAME_TOP - 2, gold);
    al_draw_filled_rectangle(2, 2, FRAME_SIDE - 2, FRAME_H, gold);
    al_draw_filled_rectangle(FRAME_W - FRAME_SIDE + 2, 2, FRAME_W - 2, FRAME_H, gold);
    for (int x = FRAME_SIDE; x < FRAME_W - FRAME_SIDE; x += 24)
        al_draw_filled_circle(x + 12.0f, FRAME_TOP, 8, gold);
    return bmp;
}

// A row of figures with their names under them; the second picture of a
// pair has every figure a little higher, so the swap reads as a bob.
ALLEGRO_BITMAP *paint_parade(int w, int h, bool bosses, bool second, ALLEGRO_FONT *font) {
    static const char *const CAST[] = {"pimbor", "dalvet",  "orlavi",  "brimvi",
                                       "krobb",  "skavvit", "grenzel", "hollibar"};
    ALLEGRO_BITMAP *bmp = canvas_new(w, h);
    if (!bmp) return nullptr;
    const int count = bosses ? 9 : 8;
    const float pitch = static_cast<float>(w) / static_cast<float>(count);
    const float lift = second ? 3.0f : 0.0f;
    for (int i = 0; i < count; i++) {
        const float x = pitch * (static_cast<float>(i) + 0.5f);
        std::string name;
        if (bosses) {
            name = "BOSS " + std::to_string(i + 1);
            const float size = 120.0f;
            // The bosses as the stages show them, horns and spikes, in the
            // foes' hues: red stays the hazards' own.
            foe_style look = {};
            look.shape = SHAPE_WALKER;
            look.body = paint_hue(40.0f + static_cast<float>(i) * 32.0f, 0.7f, 0.75f);
            look.spiked = true;
            look.boss = true;
            look.mouth = true;
            paint_foe(x - size / 2, h - 30.0f - size - lift, size, size, look, 0);
        } else {
            name = CAST[i];
            const float hue = character_hue(CAST[i]);
            paint_figure(x - 30.0f, h - 30.0f - 90.0f - lift, 60.0f, 90.0f,
                         paint_hue(hue >= 0.0f ? hue : 50.0f, 0.85f, 0.85f));
        }
        text_draw(font, WHITE, x, h - 20.0f, ALLEGRO_ALIGN_CENTRE, name.c_str());
    }
    return bmp;
}

// Sixteen by sixteen tiles of coloured static; every tile differs.
ALLEGRO_BITMAP *paint_glitches() {
    ALLEGRO_BITMAP *bmp = canvas_new(GLITCH_SIZE, GLITCH_SIZE);
    if (!bmp) return nullptr;
    al_lock_bitmap(bmp, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < GLITCH_SIZE; y++)
        for (int x = 0; x < GLITCH_SIZE; x++) {
            const uint32_t tile = static_cast<uint32_t>((y / GLITCH_TILE) * 16 + x / GLITCH_TILE);
            const uint32_t n =
                name_hash("glitch") ^ (tile * 2654435761u) ^
                static_cast<uint32_t>((x % GLITCH_TILE) / 4 + (y % GLITCH_TILE) / 4 * 4) * 40503u;
            const bool lit = (n >> 7) % 3 != 0;
            al_put_pixel(x, y, lit ? paint_hue(static_cast<float>(n % 360), 0.9f, 0.95f) : BLACK);
        }
    al_unlock_bitmap(bmp);
    return bmp;
}
} // namespace

ALLEGRO_BITMAP *theatre_picture_paint(const char *file, ALLEGRO_FONT *font) {
    if (strncmp(file, "letter", 6) == 0 && file[6] >= '0' && file[6] <= '9')
        return paint_letter(file, font);
    if (strcmp(file, "marble.png") == 0) return paint_marble();
    if (strcmp(file, "theaterFrame.png") == 0) return paint_theater_frame();
    if (strcmp(file, "credits_one.png") == 0 || strcmp(file, "credits_two.png") == 0)
        return paint_parade(CAST_W, CAST_H, false, file[8] == 't', font);
    if (strncmp(file, "credits_bosses_", 15) == 0)
        return paint_parade(BOSSES_W, BOSSES_H, true, file[15] == 't', font);
    if (strcmp(file, "glitches.png") == 0) return paint_glitches();
    return nullptr;
}
