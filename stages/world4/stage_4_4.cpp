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
#include "stages/standin_stages.h"
#include "stages/world4/desert.h"

// The first eight points are the pattern's well-known opening; the rest are
// scattered so that no two of the 127 that could ever show coincide.
const float stage_4_4_star_x[STAGE_4_4_STAR_X_COUNT] = {
    150.0f, 7.0f,   2.0f,   68.0f,  249.0f, 329.0f, 418.0f, 186.0f, 259.0f, 183.0f, 256.0f, 404.0f,
    55.0f,  460.0f, 299.0f, 333.0f, 118.0f, 455.0f, 292.0f, 317.0f, 413.0f, 19.0f,  91.0f,  297.0f,
    124.0f, 443.0f, 161.0f, 136.0f, 193.0f, 163.0f, 92.0f,  265.0f, 330.0f, 347.0f, 459.0f, 69.0f,
    430.0f, 49.0f,  190.0f, 57.0f,  41.0f,  181.0f, 443.0f, 423.0f, 164.0f, 35.0f,  437.0f, 200.0f,
    42.0f,  315.0f, 181.0f, 381.0f, 147.0f, 405.0f, 138.0f, 394.0f, 156.0f, 434.0f, 56.0f,  438.0f,
    271.0f, 406.0f, 390.0f, 287.0f, 460.0f, 157.0f, 166.0f, 270.0f, 32.0f,  9.0f,   291.0f, 354.0f,
    400.0f, 72.0f,  191.0f, 2.0f,   213.0f, 217.0f, 180.0f, 285.0f, 318.0f, 98.0f,  142.0f, 205.0f,
    442.0f, 234.0f, 440.0f, 435.0f, 126.0f, 364.0f, 384.0f, 310.0f, 460.0f, 445.0f, 16.0f,  82.0f,
    29.0f,  64.0f,  50.0f,  343.0f, 118.0f, 156.0f, 148.0f, 330.0f, 444.0f, 308.0f, 125.0f, 403.0f,
    437.0f, 211.0f, 346.0f, 84.0f,  388.0f, 71.0f,  226.0f, 425.0f, 25.0f,  446.0f, 307.0f, 276.0f,
    381.0f, 419.0f, 129.0f, 255.0f, 340.0f, 153.0f, 93.0f,  359.0f, 159.0f,
};
const float stage_4_4_star_y[STAGE_4_4_STAR_Y_COUNT] = {
    8.0f,   13.0f,  110.0f, 101.0f, 187.0f, 192.0f, 10.0f,  32.0f,  22.0f,  148.0f, 114.0f, 72.0f,
    14.0f,  140.0f, 178.0f, 16.0f,  78.0f,  28.0f,  194.0f, 152.0f, 182.0f, 124.0f, 82.0f,  48.0f,
    134.0f, 60.0f,  66.0f,  24.0f,  62.0f,  164.0f, 186.0f, 200.0f, 174.0f, 12.0f,  2.0f,   32.0f,
    150.0f, 148.0f, 194.0f, 40.0f,  198.0f, 124.0f, 162.0f, 80.0f,  190.0f, 108.0f, 50.0f,  160.0f,
    150.0f, 60.0f,  194.0f, 8.0f,   126.0f, 124.0f, 82.0f,  120.0f, 118.0f, 148.0f, 178.0f, 56.0f,
    142.0f, 12.0f,  90.0f,  88.0f,  134.0f, 180.0f, 114.0f, 136.0f, 110.0f, 68.0f,  50.0f,  40.0f,
    158.0f, 44.0f,  26.0f,  192.0f, 78.0f,  116.0f, 2.0f,   96.0f,  174.0f, 28.0f,  194.0f, 136.0f,
    118.0f, 44.0f,  146.0f, 24.0f,  38.0f,  116.0f, 106.0f, 48.0f,  118.0f, 108.0f, 130.0f, 72.0f,
    70.0f,  116.0f, 146.0f, 112.0f, 126.0f, 68.0f,  50.0f,  72.0f,  94.0f,  172.0f, 98.0f,  64.0f,
    142.0f, 28.0f,  146.0f, 176.0f, 38.0f,  148.0f, 26.0f,  136.0f, 118.0f, 196.0f, 82.0f,  56.0f,
    70.0f,  20.0f,  26.0f,  96.0f,  142.0f, 60.0f,  58.0f,  144.0f,
};

namespace {
constexpr const char *LAYOUT = "stage_4_4";

// Up and down over the gap at columns 62 to 66.
constexpr float PATROLLER_X = 1024.0f, PATROLLER_Y = 48.0f;
constexpr float PATROLLER_A_Y = 0.0f, PATROLLER_B_Y = 144.0f;
// Falls from above the top edge onto the plateau at columns 139 to 144.
constexpr float SMASHER_X = 2256.0f, SMASHER_Y = -32.0f, SMASHER_TRIGGER = 2240.0f;
// The cliff picture over the cavity under the overhang, and its door.
constexpr float DECOY_X = 1073.0f, DECOY_Y = 192.0f, DECOY_SIZE = 64.0f;
constexpr float DOOR_X = 1088.0f, DOOR_Y = 224.0f;

constexpr double DUSK_RATE = 0.0003; // per pixel of view x, taken in double
constexpr double STAR_RATE = 0.02;   // stars per pixel of view x, taken in double
constexpr float STARS_FROM = 100.0f; // no star up to this view x
constexpr double GLOW_SINK = 0.001;  // pixels per pixel of view x, taken in double
constexpr float GLOW_Y = 148.0f;     // at the start
constexpr int GLOW_COUNT = 19;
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
    if (stage_frame_exit_by_mode(s, castle_4_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_c, warp_room_8_new);
}

void stage_4_4_tick(game_state *s) {
    level_update(s);
}

int stage_4_4_star_count(float view_x) {
    const int n = static_cast<int>(STAR_RATE * view_x);
    return n <= 0 ? 0 : std::min(n, STAGE_4_4_STARS_MAX);
}

void stage_4_4_draw_stars(float view_x, float grey) {
    const float g = color_clamp01(grey);
    const ALLEGRO_COLOR c = al_map_rgba_f(g, g, g, g);
    const int n = stage_4_4_star_count(view_x);
    for (int i = 0; i < n; i++)
        al_draw_pixel(stage_4_4_star_x[i], stage_4_4_star_y[i], c);
}

stage_4_4_looks stage_4_4_looks_at(float view_x) {
    stage_4_4_looks k{};
    const float s = static_cast<float>(0.5 - DUSK_RATE * view_x);
    k.dusk = s;
    k.sky = {0.5f * s + 0.5f, 0.2f, 0.6f - 0.5f * s, 1.0f};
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
    if (vx > STARS_FROM) stage_4_4_draw_stars(vx, k.star_grey);
    for (int i = 0; i < GLOW_COUNT; i++)
        draw_tinted(render, BMP_BIGLIGHT, GLOW_LEFT + GLOW_STEP * i, k.glow_y, k.glow);
    desert_pyramids_draw(render, s->camera.offset_x[0], k.silhouette);
    level_draw(s, render);
}
