// Shell walkers and the two winged walkers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SHELL_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct shell_walker_pool {
    POOL_COLUMNS(256, SHELL_WALKER_COLUMNS)
};
constexpr int SHELL_WALKER_MAX = shell_walker_pool::capacity;

// clang-format off
#define WINGED_PATROLLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, steer_timer) \
    X(float, a_x) \
    X(float, a_y) \
    X(float, b_x) \
    X(float, b_y) \
    X(uint8_t, to_b)
// clang-format on
struct winged_patroller_pool {
    POOL_COLUMNS(32, WINGED_PATROLLER_COLUMNS)
};
constexpr int WINGED_PATROLLER_MAX = winged_patroller_pool::capacity;

// clang-format off
#define WINGED_CIRCLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, face_timer) \
    X(float, centre_x) \
    X(float, centre_y) \
    X(float, radius) \
    X(float, angular_speed) \
    X(float, angle)
// clang-format on
struct winged_circler_pool {
    POOL_COLUMNS(32, WINGED_CIRCLER_COLUMNS)
};
constexpr int WINGED_CIRCLER_MAX = winged_circler_pool::capacity;

struct game_state;

// The shell walker walks left at 1 px a frame and turns at walls; the winged
// patroller swings between two points; the winged circler flies round a
// centre facing the player. Stomped, each leaves a shell at its top-left
// corner (Krobb walks through them all). Winged kinds are never despawned.

// A 12 x 24 walker standing on y + 18, in the picture of the profile's world;
// nothing when 256 exist.
void shell_walker_spawn(game_state *state, float x, float y);
// Spawns it once the view's right edge passes x - 8.
void shell_walker_queue_spawn(game_state *state, float x, float y);
// Stomp sound, a plain shell, and the walker's removal (even with no room
// for the shell).
void shell_walker_stomp(game_state *state, int index);
// Swap removal; the despawn, tongue, shell and blast callback.
void shell_walker_remove(game_state *state, int index);

// A patroller at (x, y) steering toward A, then B, then A...; nothing when
// 32 exist.
void winged_patroller_spawn(game_state *state, float x, float y, float ax, float ay, float bx,
                            float by);
// One that bobs between its spawn point and 16 px below it.
void winged_patroller_spawn_hover(game_state *state, float x, float y);
// Every 0.2 s: an acceleration of 0.2 toward the target, which flips once
// the patroller touches the 64 x 64 square about it.
void winged_patroller_timer_steer(game_state *state, int index);
void winged_patroller_stomp(game_state *state, int index);
void winged_patroller_remove(game_state *state, int index);

// A circler on the circle of radius about (centre_x, centre_y), its angle
// growing by angular_speed radians a frame from 0; nothing when 32 exist.
void winged_circler_spawn(game_state *state, float centre_x, float centre_y, float radius,
                          float angular_speed);
// Every 0.3 s: faces the player.
void winged_circler_timer_face(game_state *state, int index);
void winged_circler_stomp(game_state *state, int index);
void winged_circler_remove(game_state *state, int index);
