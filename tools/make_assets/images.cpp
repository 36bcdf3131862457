#include "tools/make_assets/make_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_memfile.h>
#include <allegro5/allegro_primitives.h>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/assets.h"
#include "tools/make_assets/paint.h"
#include "tools/make_assets/paint_sprites.h"

namespace {
constexpr int SCREEN_W = 480, SCREEN_H = 270;
// Level backdrops are drawn with parallax and ripples that read past the
// screen's edges, so they carry a margin on the right and below.
constexpr int BACKDROP_W = 640, BACKDROP_H = 288;
constexpr int HORIZON_GLOW_SIZE = 52;
// The final tower slides its two backdrops up by a tenth and a fifth of its
// 1,330 px scroll from x -10: the far one opaque and tall enough to cover the
// screen's bottom at its highest (y -81.8), the near one reaching the bottom
// from y -266, with open sky between its towers for the far one to show.
constexpr int DREKNAR_W = 640, DREKNAR_FAR_H = 352, DREKNAR_NEAR_H = 536;
// 3-1 and 3-4 hang sixteen brush pictures 64 px apart from y -48 and -32 in
// front of everything: a band of leaves with tips hanging down and nothing
// below them, so that only the top of the play field is covered.
constexpr int BRUSH_W = 128, BRUSH_H = 96;
// 3-3 lays twelve copies of its forest 256 px apart: as wide as that, they
// tile without a gap and the software path fills each pixel once, not three
// times over.
constexpr int RIVER_FOREST_W = 256;
constexpr float BRUSH_BAND = 52.0f;    // rows of dense leaves from the top
constexpr int BRUSH_TIPS = 8;          // across the width
constexpr float BRUSH_TIP_MIN = 62.0f; // the shortest tip ends on this row
constexpr float BRUSH_TIP_STEP = 8.0f; // longer by this for each next tip of four
// Four tips to 64 px: the jungle lays the brush 64 px apart, so it repeats
// with that period and the copies join.
constexpr int BRUSH_TIP_CYCLE = 4;
// 2-4 draws its hills once at half the scroll, so they reach the screen's
// right edge up to the level's end (3040 / 2 + 480).
constexpr int HILLS2_W = 2000;
// The title slides its picture in from source x 118 to 0, so the picture is
// that much wider than the screen. Its menu box (y 158 to 222 with the file
// select open) lies over open sky, the hills below it.
constexpr int TITLE_W = 600;
constexpr float TITLE_HILLS_TOP = 228.0f, TITLE_GROUND_Y = 250.0f;
// 2-2 draws its giant squid behind the cave, which shows it through an
// opening over the middle of the screen.
constexpr float CAVE3_OPENING_X = 240.0f, CAVE3_OPENING_Y = 130.0f; // its centre
constexpr float CAVE3_OPENING_RX = 190.0f, CAVE3_OPENING_RY = 125.0f;
constexpr int MAP_TITLE_W = 200, MAP_TITLE_H = 40;
constexpr int TRICK_PIPE_W = 80, TRICK_PIPE_H = 32; // the gate's box
constexpr int PANEL_H = 20;                         // a sign's board, a message's panel
constexpr int FIRE_GLOW_W = 480, FIRE_GLOW_H = 30;  // the lava sea's band along the bottom
constexpr int DOOR_W = 26, DOOR_H = 33;             // the castle exit door and its doorway
constexpr int STORM_CLOUD_W = 90, STORM_CLOUD_H = 60;
constexpr int CLOUD_FACE_W = 9, CLOUD_FACE_H = 7;
constexpr int SQUID_W = 200, SQUID_H = 260;
// The glow light of the lava castle: as wide as the screen, as tall as the band.
constexpr int FIRE_GLOW_LIGHT_W = 480, FIRE_GLOW_LIGHT_H = 30;
// The ice cave is laid as a grid of copies 64 apart; the night castle's
// bushes are drawn from a 957 by 60 strip of their picture.
constexpr int ICE_CAVE_TILE = 64;
constexpr int BUSHES_W = 960, BUSHES_H = 60;
constexpr float BUSHES_STRIP = 957.0f;
// The ice world's decoys take the sheet's ice cell (851, 341).
constexpr int ICE_TILE_COL = 50, ICE_TILE_ROW = 20;
constexpr int GARLIC_SIZE = 16; // drawn whole at its pickup's box
// The ice world's tree line is drawn at y 177 over the sky: trees on
// transparency reaching the screen's bottom, a little wider than the screen
// so the mirrored copy still covers it at its 30-px parallax.
constexpr int TREES_W = 640, TREES_H = 93;
// World 7's far skylines, drawn at a tenth of their colours and a third
// opaque: bright shapes on clear sky, wide enough for their parallax.
struct skyline_size {
    const char *file;
    int w, h;
    bool towers; // a city's towers, else rolling hills
};
constexpr skyline_size SKYLINES[] = {{"mStageOne.png", 1544, 128, true},
                                     {"mStageTwo.png", 1240, 112, false},
                                     {"mStageThree.png", 1240, 112, true},
                                     {"mStageFour.png", 1240, 100, false}};
// 7-2's cloud covers the eggplant at (24, 8) to (40, 24) of it.
constexpr int DECOY_CLOUD_W = 48, DECOY_CLOUD_H = 32;
constexpr int EGGPLANT_SIZE = 16;
// 8-4's castle drifts in from the right, drawn from y 30 over the dark sky:
// a silhouette that shows against the red of a thunderclap.
constexpr int CASTLE_SHAPE_W = 200, CASTLE_SHAPE_H = 180;

const ALLEGRO_COLOR WHITE = al_map_rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = al_map_rgb(0, 0, 0);

ALLEGRO_FONT *g_font;
// The picture being painted, and every picture that words were painted into.
const char *g_painting = "";
std::vector<std::string> g_worded;

bool has(const char *file, const char *word) {
    return strcasestr(file, word) != nullptr;
}
bool starts(const char *file, const char *prefix) {
    return strncmp(file, prefix, strlen(prefix)) == 0;
}

// "world1UnlockedMsg.png" -> "WORLD 1 UNLOCKED": the words a picture carries.
std::string words_of(const char *file, bool upper) {
    std::string out;
    const char *stem = starts(file, "m_") ? file + 2 : file;
    for (const char *p = stem; *p && *p != '.'; p++) {
        char c = *p;
        bool boundary = (isupper(static_cast<unsigned char>(c)) && p > stem &&
                         islower(static_cast<unsigned char>(p[-1]))) ||
                        (isdigit(static_cast<unsigned char>(c)) && p > stem &&
                         !isdigit(static_cast<unsigned char>(p[-1])));
        if (c == '_')
            c = ' ';
        else if (boundary)
            out += ' ';
        out += upper ? static_cast<char>(toupper(static_cast<unsigned char>(c)))
                     : static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
    for (const char *drop : {" SIGN", " MSG", " sign", " msg"}) {
        size_t at = out.rfind(drop);
        if (at != std::string::npos && at + strlen(drop) == out.size()) out.erase(at);
    }
    return out;
}

void vertical_gradient(int w, int h, ALLEGRO_COLOR top, ALLEGRO_COLOR bottom) {
    for (int y = 0; y < h; y++) {
        float t = static_cast<float>(y) / static_cast<float>(h - 1);
        ALLEGRO_COLOR c =
            al_map_rgb_f(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                         top.b + (bottom.b - top.b) * t);
        al_draw_filled_rectangle(0, static_cast<float>(y), static_cast<float>(w),
                                 static_cast<float>(y + 1), c);
    }
}

struct backdrop_look {
    const char *word;
    float hue;
    float val_top, val_bottom;
    int shape; // 0 hills, 1 pyramids, 2 towers, 3 stalactites, 4 clouds, 5 waves
};

constexpr backdrop_look LOOKS[] = {
    {"Cave", 260.0f, 0.12f, 0.25f, 3},    {"Castle", 280.0f, 0.2f, 0.35f, 2},
    {"Pyramid", 40.0f, 0.8f, 0.6f, 1},    {"Desert", 40.0f, 0.85f, 0.65f, 1},
    {"Beach", 195.0f, 0.95f, 0.8f, 5},    {"Underwater", 210.0f, 0.5f, 0.25f, 5},
    {"Waterfall", 200.0f, 0.8f, 0.5f, 5}, {"Volcano", 10.0f, 0.35f, 0.15f, 1},
    {"Ice", 185.0f, 0.85f, 0.6f, 3},      {"Snow", 190.0f, 0.9f, 0.75f, 0},
    {"Cloud", 205.0f, 0.95f, 0.85f, 4},   {"Forest", 120.0f, 0.6f, 0.35f, 0},
    {"Jungle", 110.0f, 0.55f, 0.3f, 0},   {"Trees", 120.0f, 0.7f, 0.4f, 0},
    {"Minus", 300.0f, 0.2f, 0.1f, 2},     {"Eight", 0.0f, 0.25f, 0.1f, 2},
    {"Dreknar", 15.0f, 0.3f, 0.15f, 2},   {"sunset", 25.0f, 0.9f, 0.5f, 0},
    {"thunder", 240.0f, 0.25f, 0.15f, 4},
};

// Icy blue rock that meets itself on every edge: every fleck and crack is
// drawn again a tile over wherever it crosses one, so the grid shows no seam.
void paint_ice_cave_tile() {
    const float n = ICE_CAVE_TILE;
    al_clear_to_color(al_map_rgb(70, 120, 165));
    for (int k = 0; k < 4; k++) {
        const float x = 6.0f + 14.0f * static_cast<float>(k),
                    y = 8.0f + 13.0f * static_cast<float>(k);
        for (float ox : {-n, 0.0f, n})
            for (float oy : {-n, 0.0f, n}) {
                al_draw_filled_ellipse(x + 4.0f + ox, y + oy, 9.0f, 5.0f,
                                       al_map_rgb(105, 160, 205));
                al_draw_line(x + ox, y + 6.0f + oy, x + 10.0f + ox, y + 12.0f + oy,
                             al_map_rgb(35, 70, 110), 1.0f);
            }
    }
}

// Dark firs of three heights standing on a band of ground along the bottom.
void paint_tree_line() {
    const float h = TREES_H;
    const ALLEGRO_COLOR fir = al_map_rgb(30, 75, 60), snow = al_map_rgb(235, 245, 255);
    for (int k = 0; k * 24 < TREES_W + 24; k++) {
        const float x = 24.0f * static_cast<float>(k) + 12.0f;
        const float top = 10.0f + 14.0f * static_cast<float>(k % 3);
        al_draw_filled_triangle(x - 14.0f, h - 8.0f, x + 14.0f, h - 8.0f, x, top, fir);
        al_draw_filled_triangle(x - 4.0f, top + 8.0f, x + 4.0f, top + 8.0f, x, top, snow);
    }
    al_draw_filled_rectangle(0, h - 10.0f, TREES_W, h, al_map_rgb(40, 60, 70));
}

// A row of dark round bushes along the bottom, clear sky above them. 7-5
// scales the strip's first 957 px into each copy, so the bushes repeat
// every 957 px and the copies join.
void paint_bush_band() {
    const ALLEGRO_COLOR bush = al_map_rgb(30, 70, 35);
    const int count = 24;
    for (int k = 0; k < count; k++) {
        const float x0 = (20.0f + static_cast<float>(k) * BUSHES_STRIP / count);
        const float r = 16.0f + static_cast<float>((k * 7) % 3) * 4.0f;
        for (float cx : {x0 - BUSHES_STRIP, x0, x0 + BUSHES_STRIP})
            al_draw_filled_circle(cx, BUSHES_H - r * 0.6f, r, bush);
    }
    al_draw_filled_rectangle(0, BUSHES_H - 12.0f, BUSHES_W, BUSHES_H, bush);
}

void paint_skyline(const skyline_size &k) {
    const ALLEGRO_COLOR c = paint_hue(static_cast<float>(name_hash(k.file) % 360), 0.3f, 1.0f);
    const float w = static_cast<float>(k.w), h = static_cast<float>(k.h);
    if (k.towers) {
        // Apart down to the bottom: 7-1's skyline reaches the screen's last
        // row, where the sky must still show between them.
        for (int i = 0; 24 * i < k.w; i++) {
            const float x = 24.0f * static_cast<float>(i);
            const float top = h * (0.15f + 0.12f * static_cast<float>((i * 5) % 6));
            al_draw_filled_rectangle(x, top, x + 16.0f, h, c);
        }
        return;
    }
    for (int i = 0; 90 * i < k.w + 90; i++) {
        const float cx = 90.0f * static_cast<float>(i);
        const float r = h * (0.45f + 0.1f * static_cast<float>((i * 3) % 4));
        al_draw_filled_ellipse(cx, h, 70.0f, r, c);
    }
    al_draw_filled_rectangle(0, h - 8.0f, w, h, c);
}

// A white cloud of three puffs on a flat base, solid over its middle.
void paint_decoy_cloud() {
    const ALLEGRO_COLOR puff = al_map_rgb(235, 240, 250);
    al_draw_filled_rounded_rectangle(2, 8, DECOY_CLOUD_W - 2, DECOY_CLOUD_H - 1, 8, 8, puff);
    al_draw_filled_circle(14, 14, 11, puff);
    al_draw_filled_circle(28, 11, 11, puff);
    al_draw_filled_circle(37, 16, 10, puff);
}

// Two corner towers and a taller middle one over a wall, all battlemented,
// a few windows lit faintly so it reads as a castle on the black sky.
void paint_castle_shape() {
    const ALLEGRO_COLOR dark = al_map_rgb(35, 30, 45);
    const float bottom = static_cast<float>(CASTLE_SHAPE_H);
    struct part {
        float x1, top, x2;
    };
    const part parts[] = {{30, 80, 170}, {4, 40, 52}, {148, 40, 196}, {80, 16, 120}};
    for (const part &p : parts) {
        al_draw_filled_rectangle(p.x1, p.top, p.x2, bottom, dark);
        for (float x = p.x1; x + 6 <= p.x2; x += 12)
            al_draw_filled_rectangle(x, p.top - 8, x + 6, p.top, dark);
    }
    al_draw_filled_triangle(78, 10, 122, 10, 100, 0, dark);
    const ALLEGRO_COLOR lit = al_map_rgb(120, 70, 30);
    for (float x : {22.0f, 94.0f, 166.0f})
        al_draw_filled_rectangle(x, 70, x + 6, 82, lit);
    al_draw_filled_rectangle(88, bottom - 36, 112, bottom, al_map_rgb(10, 8, 14));
}

// A purple eggplant with a green cap.
void paint_eggplant() {
    al_draw_filled_ellipse(8, 10, 5, 6, al_map_rgb(110, 40, 140));
    al_draw_filled_rectangle(6, 1, 10, 5, al_map_rgb(40, 150, 50));
}

// The backdrops the stages lay side by side, and the step between copies:
// bgCave every 480 px (1-1's room, 1-4, 4-2, and 5-2 mirrored), 4-5's
// pyramids every 424, the desert's pyramids and their silhouettes every 512,
// 3-3's forest every 256, the jungle's brush every 64 (pairs 128 apart, the
// second 64 along), 7-5's bushes from a 957-px strip every copy. Painted to
// repeat with that period, each copy's left edge meets the last one's right
// edge without a seam. 6-3's and 6-5's ice cave is a 64-px tile laid in a
// grid and meets itself on all four edges.
struct repeat_step {
    const char *file;
    int period; // px
};
constexpr repeat_step REPEATED[] = {
    {"bgCave.png", 480},
    {"bgPyramid.png", 424},
    {"bgDesertPyramids.png", 512},
    {"bgRiverForest.png", 256},
    {"bgDesertPyramidsSilouette.png", 512},
};

int repeat_period(const char *file) {
    for (const repeat_step &r : REPEATED)
        if (strcmp(file, r.file) == 0) return r.period;
    return 0;
}

// 2-1 and 2-3 clear to this sky and draw the beach from y 16: the beach's
// sky starts in the same blue, so the rows above it do not show as a band.
const ALLEGRO_COLOR SEASIDE_SKY = al_map_rgb(120, 140, 255);

// A backdrop of sky and shapes; with a period the shapes repeat every
// `period` px so copies laid that far apart join.
void paint_backdrop(const char *file, int w, int h, int period = 0) {
    backdrop_look look = {"", static_cast<float>(name_hash(file) % 60) + 180.0f, 0.9f, 0.7f, 0};
    for (const backdrop_look &l : LOOKS)
        if (has(file, l.word)) {
            look = l;
            break;
        }
    if (strcmp(file, "bgBeach.png") == 0)
        vertical_gradient(w, h, SEASIDE_SKY, al_map_rgb(210, 225, 255));
    else
        vertical_gradient(w, h, paint_hue(look.hue, 0.45f, look.val_top),
                          paint_hue(look.hue, 0.35f, look.val_bottom));
    const uint32_t seed = name_hash(file);
    // Rolling hills are green whatever the sky; other shapes follow the sky's hue.
    const float ground_hue = look.shape == 0 ? 110.0f : look.hue + 40.0f;
    const ALLEGRO_COLOR far = paint_hue(ground_hue, 0.35f, look.val_bottom * 0.8f);
    const ALLEGRO_COLOR near = paint_hue(ground_hue + 20.0f, 0.45f, look.val_bottom * 0.6f);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float span = period > 0 ? static_cast<float>(period) : fw;
    int n = static_cast<int>(span * 6.0f / fw + 0.5f);
    if (n < 3) n = 3;
    for (int i = 0; i < n; i++) {
        const float x0 = span * (static_cast<float>(i) + 0.5f) / static_cast<float>(n) +
                         static_cast<float>((seed >> i) % 40);
        const ALLEGRO_COLOR c = (i % 2) ? far : near;
        for (float cx = period > 0 ? x0 - span : x0; cx < fw + 100.0f; cx += span) {
            switch (look.shape) {
            case 1:
                al_draw_filled_triangle(cx - 70, fh * 0.85f, cx + 70, fh * 0.85f, cx, fh * 0.45f,
                                        c);
                break;
            case 2:
                al_draw_filled_rectangle(cx - 18, fh * 0.45f, cx + 18, fh, c);
                for (int k = 0; k < 3; k++)
                    al_draw_filled_rectangle(cx - 18 + k * 14, fh * 0.45f - 8, cx - 10 + k * 14,
                                             fh * 0.45f, c);
                break;
            case 3:
                al_draw_filled_triangle(cx - 20, 0, cx + 20, 0, cx, fh * 0.3f, c);
                break;
            case 4:
                al_draw_filled_ellipse(cx, fh * (0.2f + 0.1f * static_cast<float>(i % 3)), 50, 16,
                                       paint_scale(c, 1.6f));
                break;
            case 5:
                al_draw_filled_ellipse(cx, fh * 0.9f, 60, 12, paint_scale(c, 1.3f));
                break;
            default:
                al_draw_filled_ellipse(cx, fh * 0.9f, 90, fh * 0.3f, c);
                break;
            }
            if (period <= 0) break;
        }
    }
    al_draw_filled_rectangle(0, fh * 0.92f, fw, fh, near);
}

// Open sky over every row the menu box can cover, then rolling hills and a
// meadow across the whole width the slide shows.
ALLEGRO_BITMAP *paint_title() {
    ALLEGRO_BITMAP *bmp = canvas_new(TITLE_W, SCREEN_H);
    if (!bmp) return nullptr;
    vertical_gradient(TITLE_W, SCREEN_H, al_map_rgb(110, 200, 235), al_map_rgb(190, 230, 245));
    const ALLEGRO_COLOR far = al_map_rgb(95, 150, 90), near = al_map_rgb(60, 115, 60);
    for (int i = -1; i * 100 < TITLE_W + 100; i++) {
        const float cx = 100.0f * static_cast<float>(i) + 50.0f;
        const float top = TITLE_HILLS_TOP + (i % 2 ? 0.0f : 8.0f);
        al_draw_filled_ellipse(cx, TITLE_GROUND_Y, 70.0f, TITLE_GROUND_Y - top, i % 2 ? far : near);
    }
    al_draw_filled_rectangle(0, TITLE_GROUND_Y, TITLE_W, SCREEN_H, near);
    return bmp;
}

// 1-1's castle far behind the level: dark towers in a warm glow that fades
// to nothing before the picture's edges, on transparency, so the night sky
// shows round it and the picture ends nowhere in a straight line when the
// stage's scroll carries its edge onto the screen.
void paint_glowing_castle(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f, cy = fh * 0.62f, rx = fw * 0.42f, ry = fh * 0.55f;
    ALLEGRO_BITMAP *target = al_get_target_bitmap();
    al_lock_bitmap(target, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const float dx = (static_cast<float>(x) - cx) / rx,
                        dy = (static_cast<float>(y) - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = d >= 1.0f ? 0.0f : 0.55f * (1.0f - d) * (1.0f - d);
            al_put_pixel(x, y, al_map_rgba_f(0.75f * a, 0.35f * a, 0.55f * a, a));
        }
    al_unlock_bitmap(target);
    const ALLEGRO_COLOR dark = al_map_rgb(28, 20, 40);
    const float base = fh * 0.95f;
    struct tower {
        float x, w, top;
    };
    const tower towers[] = {{cx - 150, 36, 0.5f},
                            {cx - 70, 30, 0.38f},
                            {cx - 18, 36, 0.25f},
                            {cx + 40, 30, 0.4f},
                            {cx + 110, 36, 0.52f}};
    al_draw_filled_rectangle(cx - 160, fh * 0.62f, cx + 160, base, dark);
    for (const tower &t : towers) {
        const float top = fh * t.top;
        al_draw_filled_rectangle(t.x, top, t.x + t.w, base, dark);
        for (float bx = t.x; bx + 5 <= t.x + t.w; bx += 10)
            al_draw_filled_rectangle(bx, top - 6, bx + 5, top, dark);
        al_draw_filled_rectangle(t.x + t.w * 0.5f - 2, top + 14, t.x + t.w * 0.5f + 2, top + 24,
                                 al_map_rgb(230, 170, 70));
    }
}

// Layers laid over a stage's own sky colour: shapes on a clear ground, the
// top rows left clear so the sky shows above the highest cloud. Clouds and
// bushes wrap round, so the picture's right edge joins its left; the hills
// stand clear of both edges, so where 1-1's scroll brings the end of the
// picture onto the screen the last hill slopes down instead of stopping in
// a straight cut.
void paint_layer(const char *file, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const uint32_t seed = name_hash(file);
    if (has(file, "Hills")) {
        for (int i = 0; i < 6; i++) {
            const float cx = 80.0f + (fw - 160.0f) * static_cast<float>(i) / 5.0f;
            al_draw_filled_ellipse(cx, fh, 70, fh * (0.5f + 0.12f * static_cast<float>(i % 2)),
                                   (i % 2) ? al_map_rgb(90, 170, 80) : al_map_rgb(60, 140, 60));
        }
        return;
    }
    for (int i = 0; i < 7; i++) {
        const float x0 =
            fw * (static_cast<float>(i) + 0.5f) / 7.0f + static_cast<float>((seed >> i) % 30);
        for (float cx : {x0 - fw, x0}) {
            if (has(file, "Clouds")) {
                const float cy = 40.0f + static_cast<float>((seed >> (i + 3)) % 40);
                al_draw_filled_ellipse(cx, cy, 34, 12, al_map_rgb(250, 250, 255));
                al_draw_filled_circle(cx - 10, cy - 6, 10, al_map_rgb(250, 250, 255));
            } else {
                al_draw_filled_circle(cx, 30, 22, al_map_rgb(30, 110, 40));
            }
        }
    }
    if (has(file, "Bushes")) al_draw_filled_rectangle(0, 30, fw, fh, al_map_rgb(30, 110, 40));
}

// Black over the darkness with a clear centre: the lights pass cuts it out
// of the dark. The inverted lights are the reverse.
void paint_light(int size, bool inverted, float r, float g, float b) {
    const float half = static_cast<float>(size) * 0.5f;
    al_lock_bitmap(al_get_target_bitmap(), ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            float d = std::hypot(static_cast<float>(x) + 0.5f - half,
                                 static_cast<float>(y) + 0.5f - half) /
                      half;
            float a = d > 1.0f ? 1.0f : d * d;
            if (inverted) a = 1.0f - a;
            al_put_pixel(x, y, al_map_rgba_f(r, g, b, a));
        }
    al_unlock_bitmap(al_get_target_bitmap());
}

// An orange band whose light fades out upward: the glow the lava sea lays
// along the bottom of the screen.
void paint_glow_band(int w, int h, float r, float g, float b, float bottom_alpha) {
    al_lock_bitmap(al_get_target_bitmap(), ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < h; y++) {
        const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; x++)
            al_put_pixel(x, y, al_map_rgba_f(r, g, b, bottom_alpha * t * t));
    }
    al_unlock_bitmap(al_get_target_bitmap());
}

void text_centred(const std::string &text, float cx, float cy, ALLEGRO_COLOR c) {
    text_draw(g_font, c, cx, cy - static_cast<float>(al_get_font_line_height(g_font)) * 0.5f,
              ALLEGRO_ALIGN_CENTRE, text.c_str());
}

ALLEGRO_BITMAP *paint_panel(const char *file, bool sign) {
    const std::string text = words_of(file, sign);
    const int w = al_get_text_width(g_font, text.c_str()) + 12;
    const int h = PANEL_H;
    ALLEGRO_BITMAP *bmp = canvas_new(w, sign ? h + 8 : h);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR board = sign ? al_map_rgb(150, 95, 45) : al_map_rgb(30, 30, 60);
    if (sign)
        al_draw_filled_rectangle(w * 0.5f - 2, h, w * 0.5f + 2, h + 8, al_map_rgb(100, 60, 30));
    al_draw_filled_rectangle(0, 0, w, h, paint_scale(board, 0.6f));
    al_draw_filled_rectangle(1, 1, w - 1, h - 1, board);
    text_centred(text, w * 0.5f, h * 0.5f, WHITE);
    return bmp;
}

// Four 32x32 frames of a pulsing stage marker with the stage's name.
ALLEGRO_BITMAP *paint_map_icon(const char *file) {
    ALLEGRO_BITMAP *bmp = canvas_new(128, 32);
    if (!bmp) return nullptr;
    char label[8];
    snprintf(label, sizeof label, "%c-%c", toupper(static_cast<unsigned char>(file[4])),
             toupper(static_cast<unsigned char>(file[6])));
    const bool castle = file[6] == 'c';
    for (int f = 0; f < 4; f++) {
        const float cx = f * 32 + 16.0f;
        const float r = 11.0f + static_cast<float>(f % 2);
        al_draw_filled_circle(cx, 16, r + 1, BLACK);
        al_draw_filled_circle(cx, 16, r,
                              castle ? al_map_rgb(150, 150, 170) : al_map_rgb(230, 60, 40));
        text_centred(label, cx, 16, WHITE);
    }
    return bmp;
}

// The storm clouds' leader sits in the middle of this dark cloud, drawn
// 45 px left and 30 px above its centre; the red bolt says it strikes.
ALLEGRO_BITMAP *paint_storm_cloud() {
    ALLEGRO_BITMAP *bmp = canvas_new(STORM_CLOUD_W, STORM_CLOUD_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR dark = al_map_rgb(70, 70, 85), rim = al_map_rgb(40, 40, 50);
    al_draw_filled_ellipse(45, 34, 44, 20, rim);
    al_draw_filled_ellipse(45, 33, 42, 18, dark);
    al_draw_filled_circle(30, 24, 16, dark);
    al_draw_filled_circle(56, 20, 18, dark);
    const float bolt[] = {48, 40, 40, 50, 46, 50, 38, 59, 54, 47, 47, 47, 54, 40};
    al_draw_filled_polygon(bolt, 7, al_map_rgb(230, 40, 30));
    return bmp;
}

// The face on a rider's cloud, drawn from 4 px left of its centre: two eyes
// and a mouth, nothing else, so the puffs around it show.
ALLEGRO_BITMAP *paint_cloud_face() {
    ALLEGRO_BITMAP *bmp = canvas_new(CLOUD_FACE_W, CLOUD_FACE_H);
    if (!bmp) return nullptr;
    al_draw_filled_rectangle(1, 1, 3, 3, BLACK);
    al_draw_filled_rectangle(6, 1, 8, 3, BLACK);
    al_draw_filled_rectangle(2, 5, 7, 6, BLACK);
    return bmp;
}

// The giant squid of the background, rotated about its top-left corner:
// a purple mantle, two big eyes and tentacles trailing down.
ALLEGRO_BITMAP *paint_giant_squid() {
    ALLEGRO_BITMAP *bmp = canvas_new(SQUID_W, SQUID_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR body = paint_hue(285.0f, 0.55f, 0.6f), dark = paint_scale(body, 0.6f);
    const float cx = SQUID_W * 0.5f;
    for (int i = 0; i < 6; i++) {
        const float x = 30.0f + 28.0f * static_cast<float>(i);
        al_draw_filled_rounded_rectangle(x, 110, x + 14, SQUID_H - 4.0f - 12.0f * (i % 2), 7, 7,
                                         i % 2 ? dark : body);
    }
    al_draw_filled_triangle(cx, 2, cx - 70, 80, cx + 70, 80, body);
    al_draw_filled_ellipse(cx, 100, 80, 40, paint_scale(body, 1.1f));
    for (float ex : {cx - 35, cx + 35}) {
        al_draw_filled_circle(ex, 100, 16, WHITE);
        al_draw_filled_circle(ex, 104, 8, BLACK);
    }
    return bmp;
}

// A level backdrop w wide, with the margin below.
ALLEGRO_BITMAP *backdrop_new(const char *file, int w) {
    ALLEGRO_BITMAP *bmp = canvas_new(w, BACKDROP_H);
    if (!bmp) return nullptr;
    if (strcmp(file, "bgOrlaviCastle.png") == 0)
        paint_glowing_castle(w, BACKDROP_H);
    else
        paint_backdrop(file, w, BACKDROP_H, repeat_period(file));
    return bmp;
}

ALLEGRO_BITMAP *paint_brush() {
    ALLEGRO_BITMAP *bmp = canvas_new(BRUSH_W, BRUSH_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR dark = al_map_rgb(20, 70, 25), light = al_map_rgb(70, 140, 55);
    al_draw_filled_rectangle(0, 0, BRUSH_W, BRUSH_BAND, dark);
    const float tip_w = static_cast<float>(BRUSH_W) / BRUSH_TIPS;
    for (int k = 0; k < BRUSH_TIPS; k++) {
        const float x = tip_w * (k + 0.5f);
        const float tip = BRUSH_TIP_MIN + BRUSH_TIP_STEP * (k % BRUSH_TIP_CYCLE);
        al_draw_filled_triangle(x - tip_w * 0.5f, BRUSH_BAND - 2.0f, x + tip_w * 0.5f,
                                BRUSH_BAND - 2.0f, x, tip, dark);
        al_draw_filled_ellipse(x, BRUSH_BAND - 12.0f, tip_w * 0.4f, 4.0f, light);
        al_draw_filled_ellipse(x - tip_w * 0.25f, BRUSH_BAND - 30.0f, tip_w * 0.3f, 3.0f, light);
    }
    return bmp;
}

ALLEGRO_BITMAP *paint_cave_with_opening(const char *file) {
    ALLEGRO_BITMAP *bmp = backdrop_new(file, BACKDROP_W);
    if (!bmp) return nullptr;
    int op, src, dst;
    al_get_blender(&op, &src, &dst);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_filled_ellipse(CAVE3_OPENING_X, CAVE3_OPENING_Y, CAVE3_OPENING_RX, CAVE3_OPENING_RY,
                           al_map_rgba(0, 0, 0, 0));
    al_set_blender(op, src, dst);
    return bmp;
}

// Dark towers from the bottom up to staggered heights, nothing between them.
ALLEGRO_BITMAP *paint_dreknar_near() {
    ALLEGRO_BITMAP *bmp = canvas_new(DREKNAR_W, DREKNAR_NEAR_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR stone = al_map_rgb(70, 25, 20), slit = al_map_rgb(230, 120, 40);
    const float fh = static_cast<float>(DREKNAR_NEAR_H);
    for (int i = 0; i < 6; i++) {
        const float x = 20.0f + 105.0f * static_cast<float>(i);
        const float top = fh * (0.1f + 0.12f * static_cast<float>(i % 3));
        al_draw_filled_rectangle(x, top, x + 50.0f, fh, stone);
        for (int k = 0; k < 3; k++)
            al_draw_filled_rectangle(x + 17.0f * static_cast<float>(k), top - 10.0f,
                                     x + 17.0f * static_cast<float>(k) + 10.0f, top, stone);
        for (float y = top + 30.0f; y < fh - 20.0f; y += 60.0f)
            al_draw_filled_rectangle(x + 22.0f, y, x + 28.0f, y + 14.0f, slit);
    }
    return bmp;
}

// The desert's silhouettes: dark pyramids against nothing, so the sand-lit
// pyramids drawn under them show through above and between them.
ALLEGRO_BITMAP *paint_desert_silhouette() {
    ALLEGRO_BITMAP *bmp = canvas_new(BACKDROP_W, BACKDROP_H);
    if (!bmp) return nullptr;
    const ALLEGRO_COLOR dark = al_map_rgb(45, 30, 40);
    const float fh = static_cast<float>(BACKDROP_H);
    const float period = static_cast<float>(repeat_period("bgDesertPyramidsSilouette.png"));
    for (int i = 0; i < 4; i++) {
        const float x0 = period * (static_cast<float>(i) + 0.25f) / 4.0f;
        for (float cx = x0; cx < BACKDROP_W + 50.0f; cx += period)
            al_draw_filled_triangle(cx - 50, fh * 0.9f, cx + 50, fh * 0.9f, cx, fh * 0.6f, dark);
    }
    al_draw_filled_rectangle(0, fh * 0.9f, static_cast<float>(BACKDROP_W), fh, dark);
    return bmp;
}

// A decoy wall is drawn whole over its box and must pass for the terrain
// around the alcove or pocket it hides: each repeats the tile-sheet cell its
// stage lays beside it (read off the layouts around each decoy's box; the
// ice ones take the ice cell (851, 341), 4-3's reaches its pit down to the
// level's bottom). Any other is 64 x 128.
ALLEGRO_BITMAP *paint_decoy(const char *file) {
    struct decoy {
        const char *file;
        int w, h;
        int col, row; // the tile-sheet cell it repeats
    };
    static const decoy DECOYS[] = {{"decoyBrickWall.png", 64, 64, 41, 25},
                                   {"decoyBlueRockWall.png", 64, 64, 46, 22},
                                   {"decoySandWall.png", 64, 48, 37, 15},
                                   {"decoySandWall2.png", 64, 64, 37, 15},
                                   {"decoyIceWall.png", 64, 64, ICE_TILE_COL, ICE_TILE_ROW},
                                   {"decoyIcePocket.png", 32, 48, ICE_TILE_COL, ICE_TILE_ROW},
                                   {"decoySmallIceWall.png", 48, 48, ICE_TILE_COL, ICE_TILE_ROW},
                                   // 9-3's pocket is four tiles square.
                                   {"decoyBeachBlueWall.png", 64, 64, 31, 15},
                                   {"decoyPrincessCastleWall.png", 64, 128, 6, 41}};
    decoy d = {file, 64, 128, 1, 33};
    for (const decoy &k : DECOYS)
        if (strcmp(file, k.file) == 0) d = k;
    ALLEGRO_BITMAP *bmp = canvas_new(d.w, d.h);
    if (!bmp) return nullptr;
    for (int y = 0; y < d.h; y += 16)
        for (int x = 0; x < d.w; x += 16)
            tile_cell_paint(static_cast<float>(x), static_cast<float>(y), d.col, d.row);
    return bmp;
}

// Stage 6-3's garlic: a white bulb with a pointed top.
void paint_garlic() {
    const float c = GARLIC_SIZE * 0.5f;
    al_draw_filled_ellipse(c, c + 2.0f, 6.5f, 5.5f, WHITE);
    al_draw_filled_triangle(c - 3.0f, c - 2.0f, c + 3.0f, c - 2.0f, c, 1.0f, WHITE);
    al_draw_line(c, c - 2.0f, c, c + 7.0f, al_map_rgb(200, 200, 185), 1.0f);
}

ALLEGRO_BITMAP *paint_picture(const char *file) {
    if (ALLEGRO_BITMAP *sheet = sheet_paint(file)) return sheet;
    if (ALLEGRO_BITMAP *scene = theatre_picture_paint(file, g_font)) return scene;
    if (ALLEGRO_BITMAP *w5 = world5_picture_paint(file)) return w5;
    if (ALLEGRO_BITMAP *w9 = world9_picture_paint(file)) return w9;
    if (ALLEGRO_BITMAP *c8 = castle_8_picture_paint(file)) return c8;
    if (strcmp(file, "tileset.png") == 0) return tileset_paint();
    for (const skyline_size &k : SKYLINES)
        if (strcmp(file, k.file) == 0) {
            ALLEGRO_BITMAP *bmp = canvas_new(k.w, k.h);
            if (bmp) paint_skyline(k);
            return bmp;
        }
    if (strcmp(file, "castleShape.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(CASTLE_SHAPE_W, CASTLE_SHAPE_H);
        if (bmp) paint_castle_shape();
        return bmp;
    }
    if (strcmp(file, "decoyCloud.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(DECOY_CLOUD_W, DECOY_CLOUD_H);
        if (bmp) paint_decoy_cloud();
        return bmp;
    }
    if (strcmp(file, "eggplant.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(EGGPLANT_SIZE, EGGPLANT_SIZE);
        if (bmp) paint_eggplant();
        return bmp;
    }
    if (starts(file, "m_")) return menu_item_paint(file, g_font);
    if (starts(file, "map_")) return paint_map_icon(file);
    struct light {
        const char *file;
        int size;
    };
    // Drawn only on the screen, as 4-4's row of glows 26 px apart along the
    // horizon: white, fading to clear at its rim, so the copies overlap.
    if (strcmp(file, "biglight.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(HORIZON_GLOW_SIZE, HORIZON_GLOW_SIZE);
        if (bmp) paint_light(HORIZON_GLOW_SIZE, true, 1, 1, 1);
        return bmp;
    }
    static const light LIGHTS[] = {{"invertedBiglight.png", 256}, {"smalllight.png", 128},
                                   {"tinylight.png", 64},         {"invertedTinylight.png", 64},
                                   {"caveLight.png", 256},        {"spotlight.png", 192}};
    for (const light &l : LIGHTS)
        if (strcmp(file, l.file) == 0) {
            ALLEGRO_BITMAP *bmp = canvas_new(l.size, l.size);
            if (bmp) paint_light(l.size, starts(file, "inverted"), 0, 0, 0);
            return bmp;
        }
    if (strcmp(file, "fireGlow.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(FIRE_GLOW_W, FIRE_GLOW_H);
        if (bmp) paint_glow_band(FIRE_GLOW_W, FIRE_GLOW_H, 1.0f, 0.55f, 0.1f, 0.85f);
        return bmp;
    }
    // White, so the tint it is drawn with decides which channels it takes away.
    if (strcmp(file, "fireGlowLight.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(FIRE_GLOW_LIGHT_W, FIRE_GLOW_LIGHT_H);
        if (bmp) paint_glow_band(FIRE_GLOW_LIGHT_W, FIRE_GLOW_LIGHT_H, 1.0f, 1.0f, 1.0f, 1.0f);
        return bmp;
    }
    if (strcmp(file, "selector.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(16, 16);
        if (bmp) al_draw_filled_triangle(2, 1, 14, 8, 2, 15, al_map_rgb(255, 220, 40));
        return bmp;
    }
    // The world map tints its title picture per world, so it is white.
    if (strcmp(file, "vornhaltTitle.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(MAP_TITLE_W, MAP_TITLE_H);
        if (!bmp) return nullptr;
        al_draw_filled_rounded_rectangle(1, 1, MAP_TITLE_W - 1, MAP_TITLE_H - 1, 8, 8,
                                         al_map_rgba(40, 40, 40, 160));
        al_draw_rounded_rectangle(2, 2, MAP_TITLE_W - 2, MAP_TITLE_H - 2, 7, 7, WHITE, 2);
        text_centred("VORNHALT", MAP_TITLE_W * 0.5f, MAP_TITLE_H * 0.5f, WHITE);
        return bmp;
    }
    // The price is written on the bubble in black, 36 pixels right of its corner.
    if (strcmp(file, "costBubble.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(72, 30);
        if (!bmp) return nullptr;
        al_draw_filled_triangle(30, 20, 42, 20, 36, 29, WHITE);
        al_draw_filled_rounded_rectangle(20, 1, 52, 21, 5, 5, WHITE);
        al_draw_rounded_rectangle(20.5f, 1.5f, 51.5f, 20.5f, 5, 5, BLACK, 1);
        return bmp;
    }
    if (strcmp(file, "logo.png") == 0) return logo_paint();
    if (strcmp(file, "title.png") == 0) return paint_title();
    if (strcmp(file, "bgSettings.png") == 0) return paper_paint();
    const bool screen = starts(file, "title") || starts(file, "world_screen") ||
                        starts(file, "credits") || starts(file, "win_screen") ||
                        starts(file, "scene_") || starts(file, "bgSettings") ||
                        starts(file, "bgCharacterUnlocked") || starts(file, "logo");
    if (screen) {
        ALLEGRO_BITMAP *bmp = canvas_new(SCREEN_W, SCREEN_H);
        if (!bmp) return nullptr;
        paint_backdrop(file, SCREEN_W, SCREEN_H);
        return bmp;
    }
    if (strcmp(file, "bgIceCave.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(ICE_CAVE_TILE, ICE_CAVE_TILE);
        if (bmp) paint_ice_cave_tile();
        return bmp;
    }
    if (strcmp(file, "bgDistantBushes.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(BUSHES_W, BUSHES_H);
        if (bmp) paint_bush_band();
        return bmp;
    }
    if (strcmp(file, "bgCave3.png") == 0) return paint_cave_with_opening(file);
    if (strcmp(file, "bgDreknarTwo.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(DREKNAR_W, DREKNAR_FAR_H);
        if (bmp) paint_backdrop(file, DREKNAR_W, DREKNAR_FAR_H);
        return bmp;
    }
    if (strcmp(file, "bgDreknar.png") == 0) return paint_dreknar_near();
    if (strcmp(file, "bgDesertPyramidsSilouette.png") == 0) return paint_desert_silhouette();
    if (strcmp(file, "bgTrees.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(TREES_W, TREES_H);
        if (bmp) paint_tree_line();
        return bmp;
    }
    if (strcmp(file, "bgHills2.png") == 0) return backdrop_new(file, HILLS2_W);
    if (starts(file, "bgClouds.") || starts(file, "bgHills.") || starts(file, "bgBushes.")) {
        ALLEGRO_BITMAP *bmp = canvas_new(BACKDROP_W, BACKDROP_H);
        if (bmp) paint_layer(file, BACKDROP_W, BACKDROP_H);
        return bmp;
    }
    if (strcmp(file, "bgBrush.png") == 0) return paint_brush();
    if (strcmp(file, "bgRiverForest.png") == 0) return backdrop_new(file, RIVER_FOREST_W);
    if (starts(file, "back") || starts(file, "bg") || starts(file, "sunset") ||
        starts(file, "snowHills") || starts(file, "thunderstorm"))
        return backdrop_new(file, BACKDROP_W);
    // The blackboard shows the kidnapping as a chalk drawing, at the size
    // of the board it stands for.
    if (strcmp(file, "kidnappingBlackBoard.png") == 0)
        return prop_picture_paint(
            file, al_get_text_width(g_font, words_of(file, false).c_str()) + 12, PANEL_H);
    if (has(file, "sign") || has(file, "Msg") || has(file, "Dialogue") || has(file, "Text") ||
        starts(file, "letter") || has(file, "Wanted") || has(file, "Board") ||
        has(file, "Plaque") || has(file, "Bubble") || starts(file, "ach"))
        return paint_panel(file, has(file, "sign"));
    if (starts(file, "coin")) {
        ALLEGRO_BITMAP *bmp = canvas_new(16, 16);
        if (bmp) paint_coin(0, 0, 16, 16);
        return bmp;
    }
    if (starts(file, "decoy")) return paint_decoy(file);
    if (strcmp(file, "garlic.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(GARLIC_SIZE, GARLIC_SIZE);
        if (bmp) paint_garlic();
        return bmp;
    }
    // Loose blocks tell apart by their marks: courses of bricks, a prize's
    // diamond, the hollow of a spent block, the rivets of a stone block.
    if (has(file, "brick") || has(file, "Block") || starts(file, "marble")) {
        ALLEGRO_BITMAP *bmp = canvas_new(16, 16);
        if (!bmp) return nullptr;
        if (strcmp(file, "snelkBlockSolid.png") == 0 || strcmp(file, "snelkBlockCracked.png") == 0)
            prize_block_paint(0, 0, 16, file[10] == 'C');
        else if (strcmp(file, "grayBlock.png") == 0) {
            paint_block(0, 0, 16, 16, al_map_rgb(130, 130, 140));
            for (float rx : {2.0f, 12.0f})
                for (float ry : {2.0f, 12.0f})
                    al_draw_filled_rectangle(rx, ry, rx + 2, ry + 2, al_map_rgb(70, 70, 80));
        } else
            brick_cell_paint(0, 0, 16,
                             has(file, "dark") ? al_map_rgb(95, 70, 75) : al_map_rgb(175, 85, 45));
        return bmp;
    }
    // The castle exit: a dark doorway, and the wooden leaf that swings over it.
    if (strcmp(file, "doorOpen.png") == 0 || strcmp(file, "doorShut.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(DOOR_W, DOOR_H);
        if (!bmp) return nullptr;
        if (file[4] == 'O') {
            al_draw_filled_rectangle(0, 0, DOOR_W, DOOR_H, al_map_rgb(90, 85, 95));
            al_draw_filled_rectangle(3, 3, DOOR_W - 3, DOOR_H, al_map_rgb(15, 12, 20));
        } else {
            al_draw_filled_rectangle(0, 0, DOOR_W, DOOR_H, al_map_rgb(110, 60, 25));
            for (float x = 6.5f; x < DOOR_W; x += 6.5f)
                al_draw_line(x, 0, x, DOOR_H, al_map_rgb(70, 35, 15), 1);
            al_draw_filled_rectangle(0, 8, DOOR_W, 10, al_map_rgb(60, 60, 70));
            al_draw_filled_rectangle(0, DOOR_H - 10, DOOR_W, DOOR_H - 8, al_map_rgb(60, 60, 70));
            al_draw_filled_circle(DOOR_W - 5, DOOR_H * 0.5f, 2, al_map_rgb(230, 200, 60));
        }
        return bmp;
    }
    const float hue = character_hue(file);
    // The figures met in stages never hurt: friends' calm faces, soft yellow.
    if (hue < 0.0f && (has(file, "snelk") || has(file, "photographer") || has(file, "statue"))) {
        ALLEGRO_BITMAP *bmp = canvas_new(24, 32);
        if (bmp) paint_friend(0, 0, 24, 32, paint_hue(50.0f, 0.5f, 0.95f), 0);
        return bmp;
    }
    if (hue >= 0.0f || has(file, "oldClothes")) {
        ALLEGRO_BITMAP *bmp = canvas_new(24, 32);
        if (bmp)
            paint_figure(
                0, 0, 24, 32,
                paint_hue(hue >= 0.0f ? hue : 50.0f, starts(file, "old") ? 0.45f : 0.85f, 0.85f));
        return bmp;
    }
    // The gate that slides aside is a pipe lying across the way, mouth left.
    if (strcmp(file, "trickPipe.png") == 0) {
        ALLEGRO_BITMAP *bmp = canvas_new(TRICK_PIPE_W, TRICK_PIPE_H);
        if (bmp) paint_pipe_sideways(0, 0, TRICK_PIPE_W, TRICK_PIPE_H, al_map_rgb(40, 170, 60));
        return bmp;
    }
    if (has(file, "Pipe")) {
        ALLEGRO_BITMAP *bmp = canvas_new(32, 48);
        ALLEGRO_COLOR c = has(file, "red")     ? al_map_rgb(200, 50, 40)
                          : has(file, "white") ? al_map_rgb(220, 220, 220)
                                               : al_map_rgb(40, 170, 60);
        if (bmp) paint_pipe(0, 0, 32, 48, c);
        return bmp;
    }
    if (starts(file, "lightning")) { // the flash over stage 1-2's bolt, from the top to its step
        ALLEGRO_BITMAP *bmp = canvas_new(24, 224);
        if (bmp) paint_hazard(0, 0, 24, 224);
        return bmp;
    }
    if (starts(file, "killerCloud")) return paint_storm_cloud();
    if (strcmp(file, "cloudFace.png") == 0) return paint_cloud_face();
    if (strcmp(file, "giantSquindle.png") == 0) return paint_giant_squid();
    if (has(file, "lightning") || has(file, "redX") || has(file, "torch")) {
        ALLEGRO_BITMAP *bmp = canvas_new(48, 32);
        if (bmp) paint_hazard(0, 0, 48, 32);
        return bmp;
    }
    if (has(file, "cloud") || has(file, "Cloud")) {
        ALLEGRO_BITMAP *bmp = canvas_new(64, 32);
        if (!bmp) return nullptr;
        ALLEGRO_COLOR c = has(file, "black") ? al_map_rgb(50, 50, 60) : al_map_rgb(245, 245, 250);
        al_draw_filled_ellipse(32, 18, 30, 12, c);
        al_draw_filled_circle(22, 14, 10, c);
        al_draw_filled_circle(40, 12, 12, c);
        if (has(file, "Face")) {
            al_draw_filled_circle(26, 16, 2, BLACK);
            al_draw_filled_circle(38, 16, 2, BLACK);
        }
        return bmp;
    }
    if (starts(file, "water") || starts(file, "snow")) {
        ALLEGRO_BITMAP *bmp = canvas_new(SCREEN_W, starts(file, "water") ? 32 : SCREEN_H);
        if (!bmp) return nullptr;
        if (starts(file, "water")) {
            al_draw_filled_rectangle(0, 4, SCREEN_W, 32, al_map_rgb(40, 90, 200));
            for (int x = 0; x < SCREEN_W; x += 16)
                al_draw_filled_ellipse(x + 8.0f, 4, 8, 3, al_map_rgb(140, 190, 255));
        } else {
            for (int i = 0; i < 200; i++) {
                uint32_t s = name_hash(file) + static_cast<uint32_t>(i) * 2654435761u;
                al_draw_filled_circle(static_cast<float>(s % SCREEN_W),
                                      static_cast<float>((s >> 12) % SCREEN_H), 1.0f, WHITE);
            }
        }
        return bmp;
    }
    // Anything else is a prop drawn as what it is, as wide as its name once
    // measured, so every picture keeps the size it has always had.
    const int w = al_get_text_width(g_font, words_of(file, false).c_str()) + 8;
    if (ALLEGRO_BITMAP *prop = prop_picture_paint(file, w < 32 ? 32 : w, 32)) return prop;
    ALLEGRO_BITMAP *bmp = canvas_new(w < 32 ? 32 : w, 32);
    if (bmp)
        paint_decoration(0, 0, static_cast<float>(al_get_bitmap_width(bmp)), 32,
                         paint_hue(static_cast<float>(name_hash(file) % 360), 0.4f, 0.55f));
    return bmp;
}
} // namespace

std::string words_of_picture(const char *file) {
    return words_of(file, false);
}

void text_draw(ALLEGRO_FONT *font, ALLEGRO_COLOR c, float x, float y, int flags, const char *text) {
    if (g_worded.empty() || g_worded.back() != g_painting) g_worded.push_back(g_painting);
    al_draw_text(font, c, x, y, flags, text);
}

const std::vector<std::string> &images_worded() {
    return g_worded;
}

float character_hue(const char *file) {
    static const struct {
        const char *name;
        float hue;
    } NAMES[] = {{"pimbor", 220.0f}, {"dalvet", 130.0f},  {"orlavi", 320.0f}, {"brimvi", 35.0f},
                 {"krobb", 270.0f},  {"skavvit", 185.0f}, {"grenzel", 85.0f}, {"princess", 300.0f}};
    for (const auto &n : NAMES)
        if (has(file, n.name)) return n.hue;
    return -1.0f;
}

ALLEGRO_BITMAP *canvas_new(int w, int h) {
    ALLEGRO_BITMAP *bmp = al_create_bitmap(w, h);
    if (!bmp) return nullptr;
    al_set_target_bitmap(bmp);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    return bmp;
}

std::vector<uint8_t> png_encode(ALLEGRO_BITMAP *bmp) {
    // Compressed PNG never needs more than the raw pixels plus a little.
    const size_t cap =
        static_cast<size_t>(al_get_bitmap_width(bmp)) * al_get_bitmap_height(bmp) * 5 + 65536;
    std::vector<uint8_t> buf(cap);
    std::vector<uint8_t> out;
    ALLEGRO_FILE *f = al_open_memfile(buf.data(), static_cast<int64_t>(cap), "w");
    if (!f) return out;
    if (al_save_bitmap_f(f, ".png", bmp)) out.assign(buf.begin(), buf.begin() + al_ftell(f));
    al_fclose(f);
    return out;
}

bool images_write(std::vector<archive_entry> &out, ALLEGRO_FONT *font) {
    g_font = font;
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    g_worded.clear();
    for (int id = 0; id < BMP_COUNT; id++) {
        g_painting = BMP_FILES[id];
        ALLEGRO_BITMAP *bmp = paint_picture(BMP_FILES[id]);
        if (!bmp) {
            fprintf(stderr, "make_assets: could not paint %s\n", BMP_FILES[id]);
            return false;
        }
        std::vector<uint8_t> png = png_encode(bmp);
        al_destroy_bitmap(bmp);
        if (png.empty()) {
            fprintf(stderr, "make_assets: could not encode %s\n", BMP_FILES[id]);
            return false;
        }
        out.push_back({BMP_FILES[id], std::move(png)});
    }
    return true;
}
