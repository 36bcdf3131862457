#include "stages/world3/jungle.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/color.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "stages/stage_frame.h"

namespace {
struct shaft_place {
    float x, width; // level pixels; the width is how far right the feet reach
};
// In ascending x: the drawing stops at the first one right of the screen.
constexpr shaft_place SHAFTS[] = {
    {64.0f, 32.0f},   {128.0f, 80.0f},  {200.0f, 64.0f},  {300.0f, 32.0f},
    {400.0f, 16.0f},  {640.0f, 16.0f},  {700.0f, 64.0f},  {800.0f, 80.0f},
    {966.0f, 32.0f},  {1000.0f, 80.0f}, {1231.0f, 64.0f}, {1400.0f, 32.0f},
    {1600.0f, 16.0f}, {1766.0f, 16.0f}, {1911.0f, 64.0f}, {2207.0f, 80.0f}};
static_assert(sizeof SHAFTS / sizeof SHAFTS[0] == JUNGLE_SHAFT_COUNT);

// Products of floats and these constants are taken in double and rounded
// where they are stored, as the original build did.
constexpr double SHAFT_PARALLAX = 0.6;
constexpr double SHAFT_FADE = 0.002;      // alpha per pixel from the fade's zero
constexpr float SHAFT_FADE_START = 64.0f; // screen x where the left half's alpha is 0
constexpr float SHAFT_PEAK = 256.0f;      // from here the alpha falls towards the right edge
constexpr float SHAFT_TOP = -32.0f, SHAFT_FOOT = 270.0f;
constexpr int SHAFT_SPREAD_MAX = 30, SHAFT_SPREAD_STEP = 2; // px each side, 16 triangles

constexpr int LEAF_CHANCE_TABLE_VALUE = 0; // one table value of sixteen spawns
constexpr float LEAF_Y_MIN = 8.0f, LEAF_Y_SPAN = 16.0f;
constexpr float LEAF_BEYOND_VIEW = 32.0f; // px right of the view's right edge
constexpr int LEAF_TABLE_HALF = 7;        // table values above this pick the first way
constexpr double LEAF_SPIN = 0.05;        // radians a frame before the turn factor
constexpr double LEAF_TURN_A = 0.5, LEAF_TURN_B = -0.45;
constexpr float LEAF_DRIFT = 0.02f, LEAF_FALL = 0.08f; // px a frame
constexpr float LEAF_TINT_MIN = 0.4f, LEAF_TINT_SPAN = 0.4f;
constexpr float LEAF_ANGLE_MIN = -3.0f, LEAF_ANGLE_SPAN = 6.0f;

constexpr unsigned char GROUND_R = 15, GROUND_G = 40, GROUND_B = 15;
constexpr double JUNGLE_PARALLAX = 0.01, BRUSH_PARALLAX = 0.15;
constexpr float JUNGLE_Y = 155.0f;
constexpr float JUNGLE_DIM = 100.0f / 255.0f; // every channel, alpha too
constexpr int BRUSH_PAIRS = 8;
constexpr float BRUSH_PAIR_STEP = 128.0f, BRUSH_SECOND_X = 64.0f;
} // namespace

int jungle_shafts_plan(float view_x, float view_w, float screen_w,
                       jungle_shaft out[JUNGLE_SHAFT_COUNT]) {
    int n = 0;
    for (const shaft_place &p : SHAFTS) {
        const float sx = static_cast<float>(p.x - SHAFT_PARALLAX * view_x);
        if (sx < 0.0f) continue;
        if (sx > screen_w) break;
        const float from = sx < SHAFT_PEAK ? sx - SHAFT_FADE_START : view_w - sx;
        out[n++] = {sx, p.width, static_cast<float>(from * SHAFT_FADE)};
    }
    return n;
}

void jungle_shafts_draw(game_state *s, render_context *render) {
    const box &view = s->camera.view[0];
    jungle_shaft shafts[JUNGLE_SHAFT_COUNT];
    const int n = jungle_shafts_plan(view.x, view.w, render->width, shafts);
    if (n > 0) render_note_light(render);
    for (int i = 0; i < n; i++) {
        const jungle_shaft &sh = shafts[i];
        // Below sx 64 the alpha is negative; held to 0 it leaves the darkness
        // as it is, on memory bitmaps as on the display.
        const ALLEGRO_COLOR c = al_map_rgba_f(0.0f, 0.0f, 0.0f, color_clamp01(sh.alpha));
        for (int spread = 0; spread <= SHAFT_SPREAD_MAX; spread += SHAFT_SPREAD_STEP) {
            const float feet = sh.sx + sh.width;
            al_draw_filled_triangle(sh.sx, SHAFT_TOP, feet - spread, SHAFT_FOOT, feet + spread,
                                    SHAFT_FOOT, c);
        }
    }
}

void jungle_leaf_step(game_state *s) {
    if (rand_table_next(&s->rng) != LEAF_CHANCE_TABLE_VALUE) return;
    const box &view = s->camera.view[0];
    const float y = rand_float(LEAF_Y_MIN, LEAF_Y_SPAN);
    const float x = rand_float(view.x, view.w + LEAF_BEYOND_VIEW);
    const bool turn_a = rand_table_next(&s->rng) > LEAF_TABLE_HALF;
    const bool drift_left = rand_table_next(&s->rng) > LEAF_TABLE_HALF;
    const float blue = rand_float(LEAF_TINT_MIN, LEAF_TINT_SPAN);
    const float red = rand_float(LEAF_TINT_MIN, LEAF_TINT_SPAN);
    ambient_sprite_pool &p = s->ambient_sprites;
    const int i = ambient_sprite_spawn(s, frame_leaf, x, y);
    if (i < 0) return;
    p.spin_rate[i] = static_cast<float>(LEAF_SPIN * (turn_a ? LEAF_TURN_A : LEAF_TURN_B));
    p.sprite[i].tint = {red, 1.0f, blue, 1.0f};
    p.sprite[i].angle = rand_float(LEAF_ANGLE_MIN, LEAF_ANGLE_SPAN);
    p.light_bitmap[i] = 0; // leaves give no light
    p.my[i].speed = LEAF_FALL;
    p.mx[i].speed = drift_left ? -LEAF_DRIFT : LEAF_DRIFT;
}

void jungle_backdrop_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(GROUND_R, GROUND_G, GROUND_B));
    const float x = static_cast<float>(JUNGLE_PARALLAX * s->camera.offset_x[0]);
    draw_tinted(render, BMP_BG_JUNGLE, x, JUNGLE_Y,
                {JUNGLE_DIM, JUNGLE_DIM, JUNGLE_DIM, JUNGLE_DIM});
}

void jungle_brush_draw(game_state *s, render_context *render, float first_y, float second_y) {
    const double scroll = BRUSH_PARALLAX * s->camera.offset_x[0];
    for (int k = 0; k < BRUSH_PAIRS; k++) {
        const double x = BRUSH_PAIR_STEP * k + scroll;
        draw_at(render, BMP_BG_BRUSH, static_cast<float>(x), first_y);
        draw_at(render, BMP_BG_BRUSH, static_cast<float>(x + BRUSH_SECOND_X), second_y);
    }
}
