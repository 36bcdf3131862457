#include "stages/world6/stage_6_4.h"

#include "actors/coins.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_4_rooms.h"

namespace {
constexpr const char *LAYOUT = "stage_6_4";

// Out of the gate picture once the player's right edge passes 3424.
constexpr float SMASHER_X = 3456.0f, SMASHER_Y = 176.0f, SMASHER_TRIGGER = 3424.0f;
// Standing 16 px out of the ground; at the bottom edge under the last ledge.
constexpr float TRAP_PIPE_X = 1344.0f, TRAP_PIPE_Y = 192.0f;
constexpr float GOAL_PIPE_X = 2880.0f, GOAL_PIPE_Y = 240.0f;
// The pocket in the ice at columns 110 and 111, rows 3 to 5.
constexpr float POCKET_X = 1760.0f, POCKET_Y = 48.0f, POCKET_W = 32.0f, POCKET_H = 48.0f;
constexpr float DRAGON_COIN_X = 1768.0f, DRAGON_COIN_Y = 56.0f;

constexpr stage_frame_desc STAGE =
    ice_state_desc(stage_6_4_setup, ice_trees_in_draw, ice_ceiling_tick, 4);
} // namespace

game_state *stage_6_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_6_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_6_4_new);
    s->player.ground_type = GROUND_ICE;
    smasher_queue_spawn_at_player_left(s, SMASHER_X, SMASHER_Y, SMASHER_TRIGGER);
    warp_pipe_spawn_to_state(s, TRAP_PIPE_X, TRAP_PIPE_Y, frame_warp_entry_a,
                             stage_6_4_room_trap_new);
    warp_pipe_spawn_to_state(s, GOAL_PIPE_X, GOAL_PIPE_Y, frame_warp_entry_a,
                             stage_6_4_room_goal_new);
    decoy_wall_add(s, POCKET_X, POCKET_Y, POCKET_W, POCKET_H, BMP_DECOY_ICE_POCKET);
    world_coin_spawn(s, DRAGON_COIN_X, DRAGON_COIN_Y);
}
