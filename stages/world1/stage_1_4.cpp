#include "stages/world1/stage_1_4.h"

#include <allegro5/allegro.h>

#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_1.h"
#include "stages/stage_frame.h"
#include "stages/warp_rooms.h"
#include "stages/world1/world1_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_1_4";

// What follows the common setup, in call order: the coin blocks and coins
// take the stage's ten coin numbers in x order, then the plant blocks and
// the smasher trap, which take none.
struct block_entry {
    float x, y;
    int32_t content; // ITEM_CONTENT_*, or COIN for a loose coin
};
constexpr int32_t COIN = -1;
const block_entry COINS_AND_BLOCKS[] = {
    {240.0f, 128.0f, ITEM_CONTENT_COIN},
    {528.0f, 144.0f, ITEM_CONTENT_COIN},
    {800.0f, 192.0f, COIN},
    {880.0f, 112.0f, ITEM_CONTENT_COIN},
    {1776.0f, 208.0f, COIN},
    {2048.0f, 96.0f, ITEM_CONTENT_COIN},
    {2272.0f, 128.0f, ITEM_CONTENT_COIN},
    {2912.0f, 96.0f, ITEM_CONTENT_COIN},
    {2928.0f, 96.0f, ITEM_CONTENT_COIN},
    {3040.0f, 176.0f, COIN},
};
const block_entry LATE_BLOCKS[] = {
    {512.0f, 144.0f, ITEM_CONTENT_PLANT},
    {896.0f, 112.0f, ITEM_CONTENT_PLANT},
    {2288.0f, 128.0f, ITEM_CONTENT_PLANT},
    {2672.0f, 128.0f, ITEM_CONTENT_SMASHER},
};

// Over the pit: the first sinks slowly once the player is 16 px onto it,
// the second drops fast while the player is still 4.8 px short of it.
struct platform_entry {
    float x, y, trigger_x, speed; // speed in px a frame
};
const platform_entry PLATFORMS[] = {
    {1056.0f, 160.0f, 1072.0f, 1.5f},
    {1152.0f, 160.0f, 1147.2f, 6.0f},
};

constexpr float WORLD_COIN_X = 3280.0f, WORLD_COIN_Y = 160.0f;
constexpr float PIPE_X = 2368.0f, PIPE_Y = 192.0f;

// The backdrop brightens from black at the start to full at view x 2000 and
// beyond; it scrolls at a hundredth of the view's speed, two copies wide.
constexpr double CAVE_BRIGHTENING = 0.0005; // per pixel of view x, taken in double
constexpr double CAVE_PARALLAX = 0.01;
constexpr float CAVE_STEP = 480.0f;

const stage_frame_desc STAGE = {
    .setup = stage_1_4_setup,
    .draw = stage_1_4_draw,
    .tick = stage_1_4_tick,
    .lights = stage_1_4_lights,
    .music = music_desc_underground,
    .darkness = WORLD1_CAVE_DARKNESS,
    .level_style = WORLD1_CAVE_STYLE,
};

void place(game_state *s, const block_entry &e) {
    if (e.content == COIN)
        coin_spawn(s, e.x, e.y);
    else
        item_block_spawn_content(s, e.x, e.y, e.content);
}
} // namespace

game_state *stage_1_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_1_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_1_4_new);
    for (const block_entry &e : COINS_AND_BLOCKS)
        place(s, e);
    for (const platform_entry &p : PLATFORMS)
        trigger_platform_spawn(s, p.x, p.y, p.trigger_x, PLATFORM_DIR_DOWN, p.speed, nullptr);
    for (const block_entry &e : LATE_BLOCKS)
        place(s, e);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    if (stage_frame_exit_by_mode(s, castle_1_new))
        warp_pipe_spawn_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_a, warp_room_4_new);
}

void stage_1_4_tick(game_state *s) {
    level_update(s);
}

void stage_1_4_draw(game_state *s, render_context *render) {
    // Past view x 2000 this leaves 1; the draw holds it there.
    const float v = cave_brightening(s, CAVE_BRIGHTENING);
    const float x = static_cast<float>(CAVE_PARALLAX * static_cast<double>(s->camera.offset_x[0]));
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_tinted(render, BMP_BG_CAVE, x, 0.0f, {v, v, v, 1.0f});
    draw_tinted(render, BMP_BG_CAVE, x + CAVE_STEP, 0.0f, {v, v, v, 1.0f});
    level_draw(s, render);
}

void stage_1_4_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
