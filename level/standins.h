// Stand-ins, under their real names, for what the level build, the stage-data
// loader, the common setup tail, the player phase and the common kind update
// call before the modules that own them exist. Each records its call so a test can see the build
// reached it. When a module lands, its entries move out of here.
//
// Outlives a state: standin_recorded, cleared by standin_log_reset.
#pragma once
#include <cstdint>

#include "core/sprite.h"

struct game_state;
struct render_context;
struct player;
struct box;

// The object operations of the stage files.
int pipe_plant_spawn(game_state *state, float x, float y, int32_t spare, int32_t shooter,
                     int32_t direction);
void climb_cell_add(game_state *state, float x, float y);
void volley_thrower_queue_spawn(game_state *state, float x, float y);
int springboard_spawn(game_state *state, float x, float y);
void flame_jumper_spawn(game_state *state, float x, float y);
int bulb_hopper_spawn(game_state *state, float x, float y);
void fast_runner_queue_spawn(game_state *state, float x, float y);
void lurker_queue_spawn(game_state *state, float x, float y);

// What the item blocks' contents and the perch blocks release.
int popup_item_spawn_seeker(game_state *state, float x, float y);
int popup_item_spawn_fleer(game_state *state, float x, float y);
void smasher_queue_spawn_at_player_down(game_state *state, float x, float y, float trigger_x);
void trap_blade_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);

// What world 1's stages and rooms place beyond their stage files.
void smasher_queue_spawn_at_player_left(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_up(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_right(game_state *state, float x, float y, float trigger_x);
int trigger_platform_spawn(game_state *state, float x, float y, float trigger_x, int32_t direction,
                           float speed, frame_fn frame);
int unlock_pickup_spawn_world1(game_state *state, float x, float y);
void actor_cloud_bomber_spawn(game_state *state, float respawn_x, int32_t fast);
void actor_cloud_bomber_update(game_state *state);
void actor_cloud_bomber_draw(game_state *state, render_context *render);
void actor_storm_clouds_clear();
void actor_storm_cloud_add(float x, float y);
void actor_storm_cloud_add_leader(float x, float y);
void actor_storm_clouds_update(game_state *state);
void actor_storm_clouds_draw(game_state *state, render_context *render);

// Krobb's own stomps; each records its index and removes nothing.
void smasher_stomp(game_state *state, int index);
void thrown_object_stomp(game_state *state, int index);

// What the common kind update calls of kinds that do not exist yet. The
// removal is a plain swap removal; the rest do nothing.
struct brick_pool;
struct item_block_pool;
struct block_shimmer;
void smasher_bump(game_state *state, int index);
void pipe_plant_remove(game_state *state, int index);
void sway_columns_damp(game_state *state);
void sway_columns_push_player(game_state *state);
void eraser_button_update(game_state *state);
void poppers_update(game_state *state);
void tightropes_update(game_state *state);
void swing_platforms_update(game_state *state);
void sway_columns_slice(game_state *state, const box *boxes, int count);
void climb_cells_test_player(game_state *state);
void pipe_plants_update(game_state *state);
void small_hoppers_update(game_state *state);
void embers_update(game_state *state);
void flame_particles_update(game_state *state);
void waypoint_flyers_update(game_state *state);
void trigger_platforms_carry(game_state *state);
void lifts_follow_level(game_state *state);
void lifts_carry_player(game_state *state);
void bridge_switches_update(game_state *state);
void balloons_update(game_state *state);

// What the stand-ins were called with, for tests.
constexpr int STANDIN_LOG_MAX = 64;
struct standin_log {
    const char *calls[STANDIN_LOG_MAX]; // names in call order; later calls are only counted
    float args[STANDIN_LOG_MAX][6];     // each call's arguments after the state, as floats
    int count;
    int krobb_stomps[2]; // smasher_stomp, thrown_object_stomp
};
extern standin_log standin_recorded;
void standin_log_reset();
