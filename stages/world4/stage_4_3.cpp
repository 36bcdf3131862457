#include "stages/world4/stage_4_3.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/cloud_stalker.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/sprite.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"

namespace {
constexpr const char *LAYOUT = "stage_4_3";

struct coin_entry {
    float x, y;
    bool block; // a coin block rather than a loose coin
};
// Numbered in this order, left to right; 8 and 9 share their flags with the
// secret room's two coins.
constexpr coin_entry COINS[] = {{192.0f, 144.0f, false},  {656.0f, 176.0f, true},
                                {672.0f, 176.0f, true},   {864.0f, 48.0f, false},
                                {880.0f, 48.0f, false},   {1280.0f, 144.0f, false},
                                {1344.0f, 192.0f, false}, {1664.0f, 176.0f, true},
                                {2528.0f, 64.0f, false},  {2544.0f, 64.0f, false}};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The sand picture over the two-column pit at columns 111 and 112; its box
// is a thin strip along the ground's top, so only a player inside the pit
// reveals it.
constexpr float DECOY_X = 1760.0f, DECOY_Y = 224.0f, DECOY_W = 64.0f, DECOY_H = 4.0f;
// The pipe fills the pit's two lower rows.
constexpr float PIPE_X = 1776.0f, PIPE_Y = 240.0f;

// The backdrop stands still and wavers from the screen's bottom up to y 11.
constexpr float RIPPLE_TOP = 0.0f, RIPPLE_PARALLAX = 0.0f;
constexpr unsigned char WASH_R = 255, WASH_G = 131, WASH_B = 0, WASH_A = 175;

const stage_frame_desc STAGE = {
    .setup = stage_4_3_setup,
    .draw = stage_4_3_draw,
    .tick = stage_4_3_tick,
    .lights = nullptr,
    .music = music_desc_overworld,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_4_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_4_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    actor_cloud_stalker_spawn();
    level_set_restart_factory(stage_4_3_new);
    for (const coin_entry &c : COINS) {
        if (c.block)
            item_block_spawn_content(s, c.x, c.y, ITEM_CONTENT_COIN);
        else
            coin_spawn(s, c.x, c.y);
    }
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_W, DECOY_H, BMP_DECOY_SAND_WALL);
    if (stage_frame_exit_by_mode(s, stage_4_4_new))
        warp_pipe_spawn_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_c, stage_4_3_room_new);
}

void stage_4_3_tick(game_state *s) {
    level_update(s);
    actor_cloud_stalker_update(s);
}

void stage_4_3_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    render_rippled_background(s, BMP_BG_DESERT_PYRAMIDS, RIPPLE_TOP, RIPPLE_PARALLAX, render);
    al_draw_filled_rectangle(0.0f, 0.0f, render->width, render->height,
                             al_map_rgba(WASH_R, WASH_G, WASH_B, WASH_A));
    level_draw(s, render);
    actor_cloud_stalker_draw(s, render);
}
