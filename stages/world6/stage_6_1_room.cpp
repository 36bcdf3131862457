/*
 * Builds the secret room's state from an ice-world frame descriptor and sets it up. The layout
 * loads first, then the common level setup. After that come the room's own pieces, in order.
 * Restarts come back through stage_6_1_room_new, so a death replays this room rather than stage
 * 6-1.
 */
#include "stages/world6/stage_6_1_room.h"

#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_world.h"

namespace {
constexpr const char *LAYOUT = "stage_6_1_room";

constexpr float PICKUP_X = 208.0f, PICKUP_Y = 112.0f; // over the shelf
constexpr float START_X = 48.0f, START_Y = 96.0f;     // under the ceiling pipe's mouth

// Uses the shared ice-room draw and tick, so the room has no per-frame code of its own; the last
// argument, 1, matches stage 6-1's descriptor.
constexpr stage_frame_desc ROOM =
    ice_state_desc(stage_6_1_room_setup, ice_room_draw, ice_room_tick, 1);
} // namespace

game_state *stage_6_1_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_6_1_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_6_1_room_new);
    ice_room_water(s, render);
    unlock_pickup_spawn_world6(s, PICKUP_X, PICKUP_Y);
    player_spawn(s, START_X, START_Y);
    ice_room_follow(s);
}
