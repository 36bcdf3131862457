// Trigger platforms: thin one-way platforms that start to move, and some to
// fall, once the player passes a line.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Boxes 30 by 6; sound is a SND_* identifier, 0 or less for none.
// clang-format off
#define TRIGGER_PLATFORM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(int32_t, sound) \
    X(float, trigger_x) \
    X(float, fall_x) \
    X(float, start_vx) \
    X(float, start_vy)
// clang-format on
struct trigger_platform_pool {
    POOL_COLUMNS(32, TRIGGER_PLATFORM_COLUMNS)
};
constexpr int TRIGGER_PLATFORM_MAX = trigger_platform_pool::capacity;

struct game_state;
struct render_context;

// The directions a platform starts in. Any code not listed moves right; the
// two downward diagonals belong to trigger_platform_spawn only.
enum platform_direction : int32_t {
    PLATFORM_DIR_LEFT = 0,
    PLATFORM_DIR_UP = 1,
    PLATFORM_DIR_RIGHT = 2,
    PLATFORM_DIR_DOWN = 3,
    PLATFORM_DIR_LEFT_DOWN = 6,
    PLATFORM_DIR_RIGHT_DOWN = 7,
};
constexpr float TRIGGER_PLATFORM_NO_FALL = 4000.0f; // a fall x no stage reaches

// A 30 by 6 one-way platform at (x, y) that starts at speed px a frame in
// direction once the player's right edge passes trigger_x; a girder unless
// frame is given, silent unless the stage sets its sound. -1 when 32 exist.
int trigger_platform_spawn(game_state *state, float x, float y, float trigger_x, int32_t direction,
                           float speed, frame_fn frame);
// The same, dropping at 6 px a frame once its right edge passes fall_x; the
// diagonals move right. Nothing when 32 exist.
void trigger_platform_spawn_falling(game_state *state, float x, float y, float trigger_x,
                                    float fall_x, int32_t direction, float speed, frame_fn frame);
// Every 0.1 s until the player has passed the trigger; then the start.
void trigger_platform_timer_wait(game_state *state, int index);
// Every frame: a player standing on a platform rides along (held off walls
// the ride pushes it into), and platforms past their fall x drop.
void trigger_platforms_carry(game_state *state);
// Swap removal of every array; the despawn and swallow callback.
void trigger_platform_remove(game_state *state, int index);
// Each platform with a frame function as its sprite, the rest as red lattice
// girders whose shape keeps still while they travel along one axis.
void trigger_platforms_draw(const box *boxes, const motion *x_motions, sprite *sprites, int count,
                            float offset_x, float offset_y, render_context *render);
