#include "stages/world8/stage_8_2_room.h"

#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world8/world8_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_8_2_room";

constexpr float PICKUP_X = 288.0f, PICKUP_Y = 112.0f;
// Black at the left end, a quarter grey with the view at its right limit.
constexpr double CAVE_BRIGHTENING = 0.0005; // per level pixel of view 0's x

const stage_frame_desc ROOM = {.setup = stage_8_2_room_setup,
                               .draw = stage_8_2_room_draw,
                               .tick = stage_8_2_room_tick,
                               .lights = stage_8_2_room_lights,
                               .music = music_desc_secret,
                               .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
                               .level_style = STYLE_CAVE,
                               .no_pause_tick = false,
                               .label_world = 8,
                               .label_stage = 2};
} // namespace

game_state *stage_8_2_room_new() {
    return stage_frame_new(&ROOM);
}

// No restart factory: the one 8-2 registered is still in force.
void stage_8_2_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world8(s, PICKUP_X, PICKUP_Y);
}

void stage_8_2_room_tick(game_state *s) {
    level_update(s);
}

void stage_8_2_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTENING);
}

void stage_8_2_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
