#include "stages/world9/stage_9_3_room.h"

#include "actors/unlock_pickups.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world9/stage_9_4.h"

namespace {
constexpr const char *LAYOUT = "stage_9_3_room";

constexpr float PICKUP_X = 752.0f, PICKUP_Y = 160.0f; // pops up in the corridor past the block

// A cannon pipe past the room's right edge, where the goal and the pit end
// every run first: it is placed, and never reached.
constexpr float CANNON_X = 2383.0f, CANNON_Y = 208.0f;
constexpr float CANNON_TO_X = 2408.0f, CANNON_TO_Y = 32.0f;
constexpr float CANNON_VX = 10.0f, CANNON_VY = -2.0f;

// Black at the start; it brightens as the view follows the player right.
constexpr double CAVE_BRIGHTEN = 0.0005; // per pixel of view x, taken in double

const stage_frame_desc ROOM = {
    .setup = stage_9_3_room_setup,
    .draw = stage_9_3_room_draw,
    .tick = stage_9_3_room_tick,
    .lights = stage_9_3_room_lights,
    .music = music_desc_secret,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_9_3_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_9_3_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    if (!stage_frame_exit_by_mode(s, stage_9_4_new)) return;
    unlock_pickup_spawn_world_minus(s, PICKUP_X, PICKUP_Y);
    warp_pipe_spawn_cannon(s, CANNON_X, CANNON_Y, frame_warp_entry_b, CANNON_TO_X, CANNON_TO_Y,
                           CANNON_VX, CANNON_VY);
}

void stage_9_3_room_tick(game_state *s) {
    level_update(s);
}

void stage_9_3_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTEN);
}

void stage_9_3_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
