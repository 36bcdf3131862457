// Stand-ins, under their real names, for what the level build, the stage-data
// loader and the common setup tail call before the modules that own them
// exist. Each records its call so a test can see the build reached it. When a
// module lands, its entries move out of here.
//
// Outlives a state: standin_recorded.
#pragma once
#include <cstdint>

#include "core/sprite.h"

struct game_state;
struct render_context;
struct player;
struct box;

void shooters_reset_clock();

// The object operations of the stage files.
void shell_walker_queue_spawn(game_state *state, float x, float y);
int pipe_plant_spawn(game_state *state, float x, float y, int32_t spare, int32_t shooter,
                     int32_t direction);
void flapper_spawn(game_state *state, float x, float y);
void launcher_spawn(game_state *state, float x, float y);
void walking_bomb_spawn(game_state *state, float x, float y);
void climb_cell_add(game_state *state, float x, float y);
void volley_thrower_queue_spawn(game_state *state, float x, float y);
int springboard_spawn(game_state *state, float x, float y);
void flame_jumper_spawn(game_state *state, float x, float y);
void winged_patroller_spawn_hover(game_state *state, float x, float y);
int bulb_hopper_spawn(game_state *state, float x, float y);
void fast_runner_queue_spawn(game_state *state, float x, float y);
void lurker_queue_spawn(game_state *state, float x, float y);
void dasher_spawn(game_state *state, float x, float y);
void faller_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);

// What the item blocks' contents and the perch blocks release.
int popup_item_spawn_seeker(game_state *state, float x, float y);
int popup_item_spawn_fleer(game_state *state, float x, float y);
void smasher_queue_spawn_at_player_down(game_state *state, float x, float y, float trigger_x);
void trap_blade_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);

// One row of the stomp table: nothing until the shared body behaviours exist.
void level_stomp_check(game_state *state, const box *body, box *boxes, void (*bounce)(game_state *),
                       void (*stomp)(game_state *, int), int32_t *count);
void level_check_goal(game_state *state);
void level_clock_advance();
// The common kind update as far as the kinds exist: the player's contacts
// and the picture signs.
void level_common_update(game_state *state);

// What the stand-ins were called with, for tests.
constexpr int STANDIN_LOG_MAX = 64;
struct standin_log {
    const char *calls[STANDIN_LOG_MAX]; // names in call order; later calls are only counted
    float args[STANDIN_LOG_MAX][6];     // each call's arguments after the state, as floats
    int count;
    int goal_checks, clock_advances;
};
extern standin_log standin_recorded;
void standin_log_reset();
