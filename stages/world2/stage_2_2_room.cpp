#include "stages/world2/stage_2_2_room.h"

#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_2_2_room";

constexpr float PICKUP_X = 752.0f, PICKUP_Y = 160.0f; // where the cave opens upwards

// A third of the cave's colours at the rightmost view, x 656.
constexpr double CAVE_BRIGHTEN = 0.0005; // per pixel of view x, taken in double

const stage_frame_desc ROOM = {
    .setup = stage_2_2_room_setup,
    .draw = stage_2_2_room_draw,
    .tick = stage_2_2_room_tick,
    .lights = stage_2_2_room_lights,
    .music = music_desc_secret,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_2_2_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_2_2_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world2(s, PICKUP_X, PICKUP_Y);
}

void stage_2_2_room_tick(game_state *s) {
    level_update(s);
}

void stage_2_2_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTEN);
}

void stage_2_2_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
