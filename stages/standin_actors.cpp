/*
 * Each operation records its arguments and increments its counter in the global log, which keeps
 * its values across states until standin_stage_calls_reset zeroes it. stage_coins_collected
 * instead counts the nonzero coin flags for the profile's current world and stage.
 */
#include "stages/standin_actors.h"

#include "core/profile.h"
#include "core/state.h"

standin_stage_log standin_stage_calls = {};

void standin_stage_calls_reset() {
    standin_stage_calls = {};
}

void warp_pipe_spawn_door_to_state(game_state *, float x, float y, frame_fn frame,
                                   state_factory target) {
    standin_stage_log &l = standin_stage_calls;
    l.door_calls++;
    l.door_x = x;
    l.door_y = y;
    l.door_frame = frame;
    l.door_target = target;
}

void decoy_wall_add(game_state *, float x, float y, float w, float h, int32_t bitmap) {
    standin_stage_log &l = standin_stage_calls;
    l.decoy_calls++;
    l.decoy_x = x;
    l.decoy_y = y;
    l.decoy_w = w;
    l.decoy_h = h;
    l.decoy_bitmap = bitmap;
}

// The answer is always false, so callers never see a touch.
bool actor_npc_update(game_state *) {
    standin_stage_calls.npc_updates++;
    return false;
}

void actor_npc_draw(game_state *, render_context *) {
    standin_stage_calls.npc_draws++;
}

int32_t stage_coins_collected(const game_state *state) {
    const profile &p = state->profile;
    // Either index falling outside the profile's tables gives 0 before the array is read.
    if (p.world < 0 || p.world >= PROFILE_WORLDS || p.stage < 0 || p.stage >= PROFILE_STAGES)
        return 0;
    int32_t n = 0;
    for (int32_t flag : p.coins[p.world][p.stage])
        n += flag != 0;
    return n;
}
