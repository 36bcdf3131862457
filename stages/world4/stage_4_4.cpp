/*
 * Builds stage 4-4 and paints its desert dusk. Setup loads the layout and registers the restart,
 * then adds a winged patroller, a queued smasher and a cliff decoy, and places the door to warp
 * room 8 only when stage_frame_exit_by_mode returns true. Drawing is driven by stage_4_4_looks_at,
 * which depends on view 0's x alone. The draw clears to the sky, then paints stars from the two
 * point tables, a row of glows, the pyramids and the level, each over the last.
 */
#include "stages/world4/stage_4_4.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "actors/shell_walkers.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/castles/castle_4.h"
#include "stages/warp_rooms.h"
#include "stages/world4/desert.h"

// The first eight points are fixed; the rest are scattered so that no two of
// the 127 that could ever show coincide.
const float stage_4_4_star_x[STAGE_4_4_STAR_X_COUNT] = {
    150.0f, 7.0f,   2.0f,   68.0f,  249.0f, 329.0f, 418.0f, 186.0f, 211.0f, 279.0f, 443.0f, 92.0f,
    117.0f, 16.0f,  61.0f,  6.0f,   82.0f,  265.0f, 157.0f, 326.0f, 304.0f, 394.0f, 345.0f, 185.0f,
    175.0f, 318.0f, 59.0f,  37.0f,  50.0f,  163.0f, 322.0f, 19.0f,  199.0f, 246.0f, 99.0f,  68.0f,
    384.0f, 399.0f, 24.0f,  420.0f, 225.0f, 21.0f,  367.0f, 379.0f, 417.0f, 191.0f, 324.0f, 304.0f,
    79.0f,  249.0f, 408.0f, 352.0f, 317.0f, 24.0f,  82.0f,  116.0f, 298.0f, 311.0f, 286.0f, 146.0f,
    290.0f, 209.0f, 186.0f, 59.0f,  312.0f, 32.0f,  391.0f, 348.0f, 244.0f, 75.0f,  330.0f, 429.0f,
    319.0f, 152.0f, 34.0f,  40.0f,  224.0f, 93.0f,  270.0f, 349.0f, 441.0f, 145.0f, 136.0f, 264.0f,
    444.0f, 170.0f, 410.0f, 35.0f,  253.0f, 207.0f, 156.0f, 453.0f, 39.0f,  131.0f, 69.0f,  69.0f,
    228.0f, 335.0f, 468.0f, 45.0f,  463.0f, 396.0f, 144.0f, 275.0f, 424.0f, 126.0f, 361.0f, 288.0f,
    39.0f,  141.0f, 356.0f, 233.0f, 69.0f,  307.0f, 272.0f, 165.0f, 256.0f, 467.0f, 42.0f,  327.0f,
    355.0f, 197.0f, 325.0f, 353.0f, 231.0f, 114.0f, 356.0f, 378.0f, 172.0f,
};
// Paired by index with stage_4_4_star_x: star i is the pixel (stage_4_4_star_x[i],
// stage_4_4_star_y[i]), not shifted by the camera, and only the first stage_4_4_star_count entries
// of each table are read.
const float stage_4_4_star_y[STAGE_4_4_STAR_Y_COUNT] = {
    8.0f,   13.0f,  110.0f, 101.0f, 187.0f, 192.0f, 10.0f,  32.0f,  134.0f, 180.0f, 30.0f,  98.0f,
    75.0f,  58.0f,  146.0f, 26.0f,  199.0f, 177.0f, 178.0f, 97.0f,  104.0f, 177.0f, 84.0f,  19.0f,
    73.0f,  41.0f,  131.0f, 151.0f, 70.0f,  28.0f,  75.0f,  89.0f,  25.0f,  122.0f, 49.0f,  67.0f,
    64.0f,  13.0f,  173.0f, 175.0f, 182.0f, 190.0f, 178.0f, 168.0f, 85.0f,  121.0f, 117.0f, 139.0f,
    60.0f,  117.0f, 189.0f, 89.0f,  189.0f, 72.0f,  3.0f,   4.0f,   193.0f, 166.0f, 140.0f, 92.0f,
    51.0f,  29.0f,  88.0f,  58.0f,  184.0f, 111.0f, 13.0f,  160.0f, 32.0f,  46.0f,  189.0f, 2.0f,
    167.0f, 166.0f, 70.0f,  2.0f,   71.0f,  177.0f, 161.0f, 50.0f,  16.0f,  124.0f, 17.0f,  193.0f,
    154.0f, 140.0f, 125.0f, 73.0f,  77.0f,  104.0f, 141.0f, 116.0f, 82.0f,  34.0f,  169.0f, 20.0f,
    102.0f, 89.0f,  114.0f, 71.0f,  148.0f, 35.0f,  191.0f, 129.0f, 93.0f,  9.0f,   60.0f,  125.0f,
    130.0f, 106.0f, 36.0f,  65.0f,  60.0f,  94.0f,  29.0f,  84.0f,  38.0f,  2.0f,   104.0f, 175.0f,
    104.0f, 148.0f, 191.0f, 130.0f, 57.0f,  41.0f,  38.0f,  2.0f,
};

namespace {
constexpr const char *LAYOUT = "stage_4_4";

// Up and down over the gap at columns 62 to 66.
constexpr float PATROLLER_X = 1024.0f, PATROLLER_Y = 48.0f;
// Both ends share PATROLLER_X, so the path from y 0 to 144 runs straight up and down.
constexpr float PATROLLER_A_Y = 0.0f, PATROLLER_B_Y = 144.0f;
// Falls from above the top edge onto the plateau at columns 139 to 144.
constexpr float SMASHER_X = 2256.0f, SMASHER_Y = -32.0f, SMASHER_TRIGGER = 2240.0f;
// The cliff picture over the cavity under the overhang, and its door.
constexpr float DECOY_X = 1073.0f, DECOY_Y = 192.0f, DECOY_SIZE = 64.0f;
// The door lies inside the decoy's square, which spans x 1073 to 1137 and y 192 to 256.
constexpr float DOOR_X = 1088.0f, DOOR_Y = 224.0f;

constexpr double DUSK_RATE = 0.0003; // per pixel of view x, taken in double
// At view x 1000 this allows 0.02 x 1000 = 20 stars.
constexpr double STAR_RATE = 0.02;   // stars per pixel of view x, taken in double
constexpr float STARS_FROM = 100.0f; // no star up to this view x
// At view x 2000 the glow row sits at 148 + 0.001 x 2000 = 150.
constexpr double GLOW_SINK = 0.001;  // pixels per pixel of view x, taken in double
constexpr float GLOW_Y = 148.0f;     // at the start
constexpr int GLOW_COUNT = 19;
// The 19 glows run from x -26 to -26 + 26 x 18 = 442, so the row starts one step past the left
// edge.
constexpr float GLOW_LEFT = -26.0f, GLOW_STEP = 26.0f;

const stage_frame_desc STAGE = {
    .setup = stage_4_4_setup,
    .draw = stage_4_4_draw,
    .tick = stage_4_4_tick,
    .lights = nullptr,
    .music = music_desc_ragtime,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_4_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_4_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_4_4_new);
    winged_patroller_spawn(s, PATROLLER_X, PATROLLER_Y, PATROLLER_X, PATROLLER_A_Y, PATROLLER_X,
                           PATROLLER_B_Y);
    smasher_queue_spawn_at_player_down(s, SMASHER_X, SMASHER_Y, SMASHER_TRIGGER);
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_SAND_WALL2);
    // Every spawn above happens on both paths; only the warp door depends on this result.
    if (stage_frame_exit_by_mode(s, castle_4_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_c, warp_room_8_new);
}

void stage_4_4_tick(game_state *s) {
    level_update(s);
}

// The product is truncated toward zero, so any view x under 50 gives 0 (49 x 0.02 = 0.98), and
// negative x also gives 0. At 3000 it gives 60, and the result never exceeds STAGE_4_4_STARS_MAX.
int stage_4_4_star_count(float view_x) {
    const int n = static_cast<int>(STAR_RATE * view_x);
    return n <= 0 ? 0 : std::min(n, STAGE_4_4_STARS_MAX);
}

void stage_4_4_draw_stars(float view_x, float grey) {
    // The grey is held to 0..1 before it fills all four channels, including alpha.
    const float g = color_clamp01(grey);
    const ALLEGRO_COLOR c = al_map_rgba_f(g, g, g, g);
    const int n = stage_4_4_star_count(view_x);
    for (int i = 0; i < n; i++)
        al_draw_pixel(stage_4_4_star_x[i], stage_4_4_star_y[i], c);
}

// Every field follows from s = 0.5 - 0.0003 x view_x, with no clamping here. At x 0, s is 0.5: sky
// (0.75, 0.2, 0.35), star grey 0.25, glow (1, 0.5, 0.5, 0.5), silhouette 0.5. At x 1000, s is 0.2:
// sky (0.6, 0.2, 0.5), star grey 0.4, silhouette 0.8. Past x about 1667, s turns negative.
stage_4_4_looks stage_4_4_looks_at(float view_x) {
    stage_4_4_looks k{};
    const float s = static_cast<float>(0.5 - DUSK_RATE * view_x);
    k.dusk = s;
    k.sky = {0.5f * s + 0.5f, 0.2f, 0.6f - 0.5f * s, 1.0f};
    // The same 100 px threshold that guards the stars in stage_4_4_draw.
    k.stars = view_x > STARS_FROM ? stage_4_4_star_count(view_x) : 0;
    k.star_grey = 0.5f - 0.5f * s;
    k.glow_y = static_cast<float>(GLOW_Y + GLOW_SINK * view_x);
    k.glow = {s + 0.5f, s, s, s};
    k.silhouette = 1.0f - s;
    return k;
}

void stage_4_4_draw(game_state *s, render_context *render) {
    const float vx = s->camera.view[0].x;
    const stage_4_4_looks k = stage_4_4_looks_at(vx);
    al_clear_to_color(al_map_rgb_f(k.sky.r, k.sky.g, k.sky.b));
    // This repeats the test behind k.stars, and stage_4_4_draw_stars counts again from vx instead
    // of reading that field.
    if (vx > STARS_FROM) stage_4_4_draw_stars(vx, k.star_grey);
    for (int i = 0; i < GLOW_COUNT; i++)
        draw_tinted(render, BMP_BIGLIGHT, GLOW_LEFT + GLOW_STEP * i, k.glow_y, k.glow);
    // Drawn after the glows so the pyramids cover them. The pyramids move with the camera's
    // offset, while the glows stay fixed on the screen.
    desert_pyramids_draw(render, s->camera.offset_x[0], k.silhouette);
    level_draw(s, render);
}
