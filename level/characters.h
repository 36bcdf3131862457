// The seven characters' constants as plain data, and the parts of their
// per-frame step that every character shares: the movement mode and the jump
// physics. Any character value outside 0 to 6 plays as CHAR_PIMBOR.
#pragma once
#include <cstdint>

#include "level/player.h"

// Movement constants of one kind of ground; speeds in pixels per frame.
struct char_ground_consts {
    float friction; // taken by the motion step while no direction is held
    float accel;    // added per frame while a direction is held
    float decel;    // taken per frame while none is
};

struct char_stats {
    float height;               // body height; every body is 12 wide
    float spawn_raise;          // pixels the spawn moves the body up
    float y_max;                // fall-speed limit, which also caps the rise
    float gravity;              // passed to the jump physics
    int32_t wall_kick_cooldown; // frames
    float walk_max;             // also the x limit at spawn and the air limit
    float run_max;              // also the air max
    char_ground_consts ground, ice;
    float air_accel;
    float climb_speed; // 0 for a character that cannot climb
    uint8_t can_climb;
    uint8_t double_jump; // characters 2, 4 and 6
};

constexpr float CHAR_BODY_WIDTH = 12.0f;
constexpr float CHAR_WALL_KICK_BOUNCE = 1.2f;

extern const char_jump_params CHAR_JUMP_PARAMS[CHAR_COUNT];
extern const char_stats CHAR_STATS[CHAR_COUNT];

// The table row of a character value: itself for 0 to 6, CHAR_PIMBOR otherwise.
int char_index(int32_t character);
const char_stats *char_stats_of(int32_t character);
void char_jump_params_get(int32_t character, char_jump_params *out);
// Spawn-time stats: body size, the spawn's raise, speed limits, wall-kick values.
void char_init(player *p);
// Movement, character extras before the jump, jump physics and facing.
void char_step(player *p);
