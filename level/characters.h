// The seven characters: their constants and pictures as plain data, one row
// per character, and the five things a character does (spawn stats, jump
// constants, the per-frame step, the death start, the flying effect), which
// read their row. Any character value outside 0 to 6 plays as CHAR_PIMBOR.
// The dispatchers of the player module are the only callers.
#pragma once
#include <cstdint>

#include "core/sprite.h"
#include "level/player.h"

struct game_state;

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

// The pictures of one character in one costume; null where it has none.
struct char_looks {
    frame_fn stand, walk, skid, rise, fall, double_jump, climb, tongue, swallow, die, effect;
};

constexpr float CHAR_BODY_WIDTH = 12.0f;
constexpr float CHAR_WALL_KICK_BOUNCE = 1.2f;

extern const char_jump_params CHAR_JUMP_PARAMS[CHAR_COUNT];
extern const char_stats CHAR_STATS[CHAR_COUNT];
extern const char_looks CHAR_LOOKS[2][CHAR_COUNT]; // [old clothes][character]

constexpr float CHAR_RISE_PICTURE = -0.05f; // y speeds below this show the rise
constexpr float CHAR_FALL_PICTURE = 1.0f;   // and above this the fall
constexpr float SKAVVIT_HEIGHT = 20.0f;
constexpr float SKAVVIT_CURLED_HEIGHT = 16.0f; // during the normal costume's double jump

// The table row of a character value: itself for 0 to 6, CHAR_PIMBOR otherwise.
int char_index(int32_t character);
const char_stats *char_stats_of(int32_t character);
void char_jump_params_get(int32_t character, char_jump_params *out);
// The pictures of the costume worn now.
const char_looks *char_looks_of(int32_t character);
// Spawn-time stats: body size, the spawn's raise, speed limits, wall-kick
// values and the standing picture.
void char_init(player *p);
// Movement, character extras before the jump, jump physics, Krobb's scale
// reset and the choice of picture.
void char_step(player *p);
// The death picture, looping, a hop of -8 and the slow gravity 0.1.
void char_die(player *p);
// The character's flying effect at (x, y), falling and turning; -1 when the
// effect sprites are full.
int char_spawn_effect(game_state *state, int32_t character, float x, float y, float vx, float vy);

// The level update's character specials for an alive player, after its
// movement: Brimvi's double-jump cry and Skavvit's prop throw, once per double
// jump and armed again on landing, through char_special_latch.
//
// Outlives a state: char_special_latch (char_special_latch_reset for tests).
constexpr int32_t CHAR_LATCH_FIRED = 2;
constexpr int SKAVVIT_PROPS = 16;
constexpr int SKAVVIT_VOICES = 5;
void char_specials_update(game_state *state);
int32_t char_special_latch_get();
void char_special_latch_reset();
