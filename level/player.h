// The one player of a level, read by every actor kind: its body, picture,
// speeds, contacts, the movement latches level_input writes, the jump state
// the movement step drives, and the pending sound the level update pushes.
// Stage setups place it with player_spawn; level_input is every stage's
// input slot for PHASE_MAIN.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "level/zones.h"

struct game_state;

enum player_character {
    CHAR_PIMBOR = 0, // also whatever value lies outside 0 to 6
    CHAR_DALVET = 1,
    CHAR_BRIMVI = 2,  // double jump
    CHAR_KROBB = 3,   // heavy
    CHAR_SKAVVIT = 4, // double jump that throws props
    CHAR_ORLAVI = 5,  // long apex hover
    CHAR_GRENZEL = 6, // tongue and double jump, cannot climb
};
constexpr int CHAR_COUNT = 7;

enum jump_phase {
    JUMP_IMPULSE = 0, // rising on impulse and held frames
    JUMP_APEX = 1,    // hovering
    JUMP_FALL = 2,    // timed fall at a fixed speed
    JUMP_READY = 3,   // standing or falling freely; a jump may start
};

enum double_jump_state {
    DOUBLE_JUMP_NONE = 0,
    DOUBLE_JUMP_ARMED = 1, // on the ground, or given back by a wall
    DOUBLE_JUMP_READY = 2, // jump released in the air: the next press double-jumps
    DOUBLE_JUMP_USED = 3,
};

enum tongue_state { TONGUE_IDLE = 0, TONGUE_OUT = 1, TONGUE_BACK = 2 };
enum ground_type { GROUND_NORMAL = 0, GROUND_ICE = 1 };
enum death_kind { DEATH_NORMAL = 0, DEATH_VANISH = 1, DEATH_BURN = 2 };

// One character's jump constants, read only when a jump starts.
struct char_jump_params {
    float apex_factor;      // hover lasts while press frames x this exceed the counter
    int32_t fall_frames;    // timed-fall frames
    int32_t impulse_frames; // frames at impulse_speed
    int32_t held_frames;    // frames at held_speed while jump stays held
    float apex_start;       // the hover counter's first value
    float impulse_speed;    // pixels per frame, rise and timed fall
    float held_speed;       // pixels per frame
};

struct player {
    ::box box;             // level pixels; size from the character
    ::sprite sprite;       // flags 1 facing right, 0 left, 2 upside down
    motion motion_x;       // accel stays 0, so friction always applies
    motion motion_y;       // accel is the gravity of the moment; max limits rise and fall
    contact_flags contact; // written by the collision pass for the next frame
    int32_t character;     // CHAR_*
    int32_t ground_type;   // GROUND_*
    uint8_t run_held;
    int32_t dust_frames; // dust bursts still to make
    uint8_t dying;
    uint8_t visible; // drawn and taking movement input
    uint8_t on_climb_cell;
    uint8_t climbing;
    uint8_t can_climb;
    ::timer death_timer;
    uint8_t held_left, held_right, held_up, held_down; // cleared after each step
    uint8_t down_now;                                  // down held this frame
    int32_t tongue_state;                              // TONGUE_*
    ::box tongue_box;
    uint8_t tongue_holding;
    int32_t jump_phase; // JUMP_*
    float apex_factor;
    int32_t fall_frames;
    int32_t impulse_frames;
    int32_t held_frames;
    float apex_counter;
    float impulse_speed; // rise of the impulse frames, speed of the timed fall
    float held_speed;
    float wall_kick_bounce;
    int32_t double_jump;       // DOUBLE_JUMP_*
    int32_t jump_press_frames; // 0 to 16, counted while a jump could start
    int32_t jump_held;
    int32_t ground_grace;       // frames in which a jump may still start off the ground
    int32_t wall_kick_cooldown; // frames a wall kick blocks the next
    int32_t wall_kick_timer;    // frames left; the kick is tried only at 0
    int32_t sound;              // SND_* to push this frame, -1 for none
    int32_t died;               // 1 once the player has died in this state
};

// Places the player at (x, y) as the profile copy's character, facing right,
// standing, with the character's size and stats.
void player_spawn(game_state *state, float x, float y);
// Latches this frame's actions into the player; takes the photograph and
// costume keys, pauses and quits.
void level_input(game_state *state);
