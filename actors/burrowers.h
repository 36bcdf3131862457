// Burrowers, dashers, shooters, walker emitters and the walkers they emit.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BURROWER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, run_timer) \
    X(contact_flags, contact)
// clang-format on
struct burrower_pool {
    POOL_COLUMNS(16, BURROWER_COLUMNS)
};
constexpr int BURROWER_MAX = burrower_pool::capacity;

// clang-format off
#define DASHER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct dasher_pool {
    POOL_COLUMNS(32, DASHER_COLUMNS)
};
constexpr int DASHER_MAX = dasher_pool::capacity;

// clang-format off
#define SHOOTER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct shooter_pool {
    POOL_COLUMNS(16, SHOOTER_COLUMNS)
};
constexpr int SHOOTER_MAX = shooter_pool::capacity;

// Not drawn; period in seconds, vx the emitted walkers' x speed.
// clang-format off
#define WALKER_EMITTER_COLUMNS(X) \
    X(::box, box) \
    X(::timer, emit_timer) \
    X(::timer, smoke_timer) \
    X(float, period) \
    X(float, vx) \
    X(float, trigger_x) \
    X(int32_t, remaining)
// clang-format on
struct walker_emitter_pool {
    POOL_COLUMNS(128, WALKER_EMITTER_COLUMNS)
};
constexpr int WALKER_EMITTER_MAX = walker_emitter_pool::capacity;

// clang-format off
#define EMITTED_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, grow_rate)
// clang-format on
struct emitted_walker_pool {
    POOL_COLUMNS(128, EMITTED_WALKER_COLUMNS)
};
constexpr int EMITTED_WALKER_MAX = emitted_walker_pool::capacity;

struct game_state;

// Ground kinds. The burrower bursts out of the ground in a spray of dirt,
// lands and runs left. The dasher runs at 3.5 px a frame and cannot be
// stomped. Shooters walk, and all of a stage fire a homing shot together on
// one shared clock. A walker emitter is an unseen spot that, once the player
// passes its trigger line, sends out walkers at its period while smoking at
// its mouth; the walkers fly at their speed and sink slowly out of the view.
//
// Outlives a state: the shooters' clock, reset by every stage's common setup.

// A 30 x 14 burrower leaving (x, y) upward at 3 with ten dirt specks;
// nothing when 16 exist.
void burrower_spawn(game_state *state, float x, float y);
void burrower_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);
// Every 0.3 s until it runs: once standing still on the ground it runs left
// at its limit.
void burrower_timer_run(game_state *state, int index);
void burrower_stomp(game_state *state, int index);
// Swap removal; the despawn and tongue callback.
void burrower_remove(game_state *state, int index);

// A 14 x 14 dasher at (x, y) running left; nothing when 32 exist.
void dasher_spawn(game_state *state, float x, float y);
// Swap removal; the blast and shell callback (dashers are never despawned).
void dasher_remove(game_state *state, int index);

// A 14 x 28 shooter at (x, y) walking left; nothing when 16 exist.
void shooter_spawn(game_state *state, float x, float y);
void shooter_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);
void shooter_stomp(game_state *state, int index);
// Swap removal; the despawn and shell callback.
void shooter_remove(game_state *state, int index);
// Sets the shared clock to 120 frames: the first volley comes 121 frames on.
void shooters_reset_clock();
// Once a frame: counts the clock down, and at 0 every shooter fires.
void shooters_update_fire(game_state *state);
int32_t shooters_clock_get();

// An emitter at (x, y) that, while the player's right edge is past
// trigger_x, emits a walker of speed vx every period_s seconds, count of
// them (-1 without end); it retires once the view's left edge passes x - 36.
// Nothing when 128 exist.
void walker_emitter_spawn(game_state *state, float x, float y, float trigger_x, float vx,
                          float period_s, int32_t count);
void walker_emitter_timer_emit(game_state *state, int index);
// Every 0.1 s while walkers remain: foam smoke at its mouth.
void walker_emitter_timer_smoke(game_state *state, int index);

// A 14 x 14 walker at (x, y) flying at vx, squashed to half height at first;
// nothing when 128 exist.
void emitted_walker_spawn(game_state *state, float x, float y, float vx);
void emitted_walker_stomp(game_state *state, int index);
// Swap removal; the despawn and tongue callback.
void emitted_walker_remove(game_state *state, int index);
