// Stand-ins, under their real names, for the operations stage 1-1 and the
// stage-clear tally call before the kinds that own them exist. They record
// their calls so a test can see a setup reached them. When a kind lands, its
// entries move out of here.
//
// Outlives a state: standin_stage_calls (reset by standin_stage_calls_reset).
#pragma once
#include <cstdint>

#include "core/sprite.h"

struct game_state;
struct render_context;

using state_factory = game_state *(*)();

// A door pipe at (x, y) leading to target's state on touch.
void warp_pipe_spawn_door_to_state(game_state *state, float x, float y, frame_fn frame,
                                   state_factory target);
// A picture over the rectangle that fades while the player overlaps it.
void decoy_wall_add(game_state *state, float x, float y, float w, float h, int32_t bitmap);
// The stage's message figure: whether the player touches it; its draw.
bool actor_npc_update(game_state *state);
void actor_npc_draw(game_state *state, render_context *render);
// Set entries among the 32 coin flags of the profile copy's world and stage;
// 0 when world or stage lie outside the profile.
int32_t stage_coins_collected(const game_state *state);

struct standin_stage_log {
    int door_calls;
    float door_x, door_y;
    frame_fn door_frame;
    state_factory door_target;
    int decoy_calls;
    float decoy_x, decoy_y, decoy_w, decoy_h;
    int32_t decoy_bitmap;
    int npc_updates, npc_draws;
};
extern standin_stage_log standin_stage_calls;
void standin_stage_calls_reset();
