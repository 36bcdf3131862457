// The movement model all characters share: the per-frame player step with its
// ground grace, climbing and left-edge clamp; walking, running and skidding on
// the ground, steering in the air, climbing; the four-phase jump with variable
// height, apex hover and timed fall; bounces, the wall stop and the wall kick.
// Speeds are pixels per 60 Hz frame; counters count frames.
#pragma once
#include <cstdint>

#include "level/player.h"

struct game_state;

constexpr float PLAYER_RUN_JUMP_SPEED = 1.5f; // |x speed| above this jumps at 1.3
constexpr float PLAYER_RUN_JUMP_STRENGTH = 1.3f;
constexpr float PLAYER_STOMP_BOUNCE = 1.2f;
constexpr float PLAYER_HIGH_BOUNCE = 3.2f;
constexpr int32_t PLAYER_GROUND_GRACE = 4;     // frames a jump may still start after leaving ground
constexpr float PLAYER_WALL_KICK_REACH = 3.0f; // pixels probed beside the facing side

// Once per frame while alive; left_limit is the view's x, truncated.
void player_step(player *p, int32_t left_limit);
// Zeroes an x speed pushing into a wall the collision pass reported.
void player_stop_at_walls(player *p);
// Kicks off the wall the player faces; call only while wall_kick_timer is 0.
void player_wall_kick(game_state *state, player *p);
void player_move_ground(player *p, float walk_max, float run_max, float friction, float accel,
                        float decel);
void player_move_air(player *p, float limit, float air_max, float accel);
// Climbing: speeds set straight from the latches, no gravity.
void player_move_free(player *p, float speed);
void player_jump_physics(player *p, float gravity);
// Starts a jump of the given strength; only from JUMP_READY.
void player_start_jump(player *p, bool play_sound, float strength);
// Always starts a new jump, in the air too; holding jump bounces higher.
void player_bounce(player *p, float strength);
void player_bounce_stomp(game_state *state);
void player_bounce_high(game_state *state);
