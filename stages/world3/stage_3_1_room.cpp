/*
 * Builds 3-1's secret room on the shared stage frame, with the secret music, a faint darkness, the
 * cave style and its own lights slot. Setup loads the room's layout, runs the common level init
 * and places world 3's unlock pickup. It sets no restart factory. Each tick runs the level alone.
 */
#include "stages/world3/stage_3_1_room.h"

#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_3_1_room";

constexpr float PICKUP_X = 1040.0f, PICKUP_Y = 64.0f; // on top of the fifth ring

// Half the cave's colours with the view at x 1000, full ones from 2000.
constexpr double CAVE_BRIGHTEN = 0.0005; // per pixel of view x

const stage_frame_desc ROOM = {
    .setup = stage_3_1_room_setup,
    .draw = stage_3_1_room_draw,
    .tick = stage_3_1_room_tick,
    .lights = stage_3_1_room_lights,
    .music = music_desc_secret,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_3_1_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_3_1_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world3(s, PICKUP_X, PICKUP_Y);
}

void stage_3_1_room_tick(game_state *s) {
    level_update(s);
}

void stage_3_1_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTEN);
}

// Light comes only from the level's own sources, against the 0.1 darkness set in ROOM.
void stage_3_1_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
