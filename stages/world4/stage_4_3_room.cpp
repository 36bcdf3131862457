#include "stages/world4/stage_4_3_room.h"

#include "actors/coins.h"
#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_4_3_room";

constexpr float PICKUP_X = 288.0f, PICKUP_Y = 112.0f; // above the floor, past the coins
// 4-3's coins 8 and 9 (the layout presets the index), on the floor.
constexpr float COIN_Y = 160.0f, COIN_8_X = 192.0f, COIN_9_X = 208.0f;

// Black at the start; it brightens as the view follows the player right.
constexpr double CAVE_BRIGHTEN = 0.0005; // per pixel of view x, taken in double

const stage_frame_desc ROOM = {
    .setup = stage_4_3_room_setup,
    .draw = stage_4_3_room_draw,
    .tick = stage_4_3_room_tick,
    .lights = stage_4_3_room_lights,
    .music = music_desc_secret,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_4_3_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_4_3_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world4(s, PICKUP_X, PICKUP_Y);
    coin_spawn(s, COIN_8_X, COIN_Y);
    coin_spawn(s, COIN_9_X, COIN_Y);
}

void stage_4_3_room_tick(game_state *s) {
    level_update(s);
}

void stage_4_3_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTEN);
}

void stage_4_3_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
