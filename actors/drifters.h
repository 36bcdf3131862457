// Drifters, volley throwers, lobbers, trap blades, lurkers, ragers, rear
// swoopers, two-hit walkers and breaking windows.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define DRIFTER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, wobble_timer) \
    X(contact_flags, contact) \
    X(float, wobble_rate)
// clang-format on
struct drifter_pool {
    POOL_COLUMNS(256, DRIFTER_COLUMNS)
};
constexpr int DRIFTER_MAX = drifter_pool::capacity;

// clang-format off
#define VOLLEY_THROWER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(contact_flags, contact)
// clang-format on
struct volley_thrower_pool {
    POOL_COLUMNS(256, VOLLEY_THROWER_COLUMNS)
};
constexpr int VOLLEY_THROWER_MAX = volley_thrower_pool::capacity;

// The same arrays as the volley throwers.
#define LOBBER_COLUMNS(X) VOLLEY_THROWER_COLUMNS(X)
struct lobber_pool {
    POOL_COLUMNS(256, LOBBER_COLUMNS)
};
constexpr int LOBBER_MAX = lobber_pool::capacity;

// clang-format off
#define TRAP_BLADE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct trap_blade_pool {
    POOL_COLUMNS(32, TRAP_BLADE_COLUMNS)
};
constexpr int TRAP_BLADE_MAX = trap_blade_pool::capacity;

// clang-format off
#define LURKER_COLUMNS(X) \
    X(::timer, timer) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct lurker_pool {
    POOL_COLUMNS(256, LURKER_COLUMNS)
};
constexpr int LURKER_MAX = lurker_pool::capacity;

// The same arrays as the lurkers.
#define RAGER_COLUMNS(X) LURKER_COLUMNS(X)
struct rager_pool {
    POOL_COLUMNS(256, RAGER_COLUMNS)
};
constexpr int RAGER_MAX = rager_pool::capacity;

// clang-format off
#define REAR_SWOOPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, swing_rate) \
    X(float, swing_limit)
// clang-format on
struct rear_swooper_pool {
    POOL_COLUMNS(256, REAR_SWOOPER_COLUMNS)
};
constexpr int REAR_SWOOPER_MAX = rear_swooper_pool::capacity;

// clang-format off
#define TWO_HIT_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, recover_timer) \
    X(::timer, touch_timer) \
    X(float, squash_rate) \
    X(float, swing_limit) \
    X(float, swing_rate) \
    X(uint8_t, hit_once) \
    X(uint8_t, harmful)
// clang-format on
struct two_hit_walker_pool {
    POOL_COLUMNS(16, TWO_HIT_WALKER_COLUMNS)
    int32_t look_counter; // for the whole pool
};
constexpr int TWO_HIT_WALKER_MAX = two_hit_walker_pool::capacity;

// clang-format off
#define BREAKING_WINDOW_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, break_timer)
// clang-format on
struct breaking_window_pool {
    POOL_COLUMNS(16, BREAKING_WINDOW_COLUMNS)
};
constexpr int BREAKING_WINDOW_MAX = breaking_window_pool::capacity;

struct game_state;
struct render_context;

// Every spawner below does nothing when its pool is full. The queue wrappers
// on the view list fire once its right edge passes the trigger.

// A drifter floating slowly left or right from (x, y + 6), pulsing; queued
// with the trigger at x + 8.
void drifter_spawn_left(game_state *state, float x, float y);
void drifter_spawn_right(game_state *state, float x, float y);
void drifter_queue_spawn_left(game_state *state, float x, float y);
void drifter_queue_spawn_right(game_state *state, float x, float y);
// Every 0.2 s: the pulse turns between swelling and shrinking.
void drifter_timer_wobble(game_state *state, int index);
void drifter_remove(game_state *state, int index);

// A thrower walking left from (x, y - 4) that lets fly six objects at once
// when the player comes within 100 px and becomes a lobber.
void volley_thrower_spawn(game_state *state, float x, float y);
void volley_thrower_queue_spawn(game_state *state, float x, float y);
void volley_thrower_timer_watch(game_state *state, int index);
void volley_thrower_remove(game_state *state, int index);
// A lobber walking right at 3 px a frame, throwing 0.5 s on and then after
// every throw (0.2 s) and reload (0.3 s).
void lobber_spawn(game_state *state, float x, float y);
void lobber_timer_throw(game_state *state, int index);
void lobber_timer_reload(game_state *state, int index);
void lobber_remove(game_state *state, int index);

// A blade springing out of (x, y) with a clink; it never moves.
void trap_blade_spawn(game_state *state, float x, float y);
// Spawns it once the player's right edge passes trigger_x.
void trap_blade_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);
void trap_blade_remove(game_state *state, int index);

// A lurker creeping left that turns into a rager when the player comes into
// the 160 px strip about it.
void lurker_spawn(game_state *state, float x, float y);
void lurker_queue_spawn(game_state *state, float x, float y);
void lurker_timer_watch(game_state *state, int index);
void lurker_remove(game_state *state, int index);
// A rager accelerating toward the player, re-aiming every 0.3 s.
void rager_spawn(game_state *state, float x, float y);
void rager_timer_turn(game_state *state, int index);
void rager_remove(game_state *state, int index);

// A swooper coming from behind: queued at x, it appears at x - 500, bobs
// until it is past the player, turns and throws one shot back.
void rear_swooper_spawn(game_state *state, float x, float y);
void rear_swooper_queue_spawn(game_state *state, float x, float y);
void rear_swooper_timer_bob(game_state *state, int index);
void rear_swooper_timer_turn(game_state *state, int index);
void rear_swooper_timer_throw(game_state *state, int index);
void rear_swooper_remove(game_state *state, int index);

// A walker that needs two stomps; consecutive walkers show looks a, b, d, c.
// Queued on the view list with an explicit trigger x.
void two_hit_walker_spawn(game_state *state, float x, float y);
void two_hit_walker_queue_spawn(game_state *state, float x, float y, float trigger_x);
// Every 0.2 s (first 0.3 s on): a harmful walker kills a player it touches.
void two_hit_walker_timer_touch(game_state *state, int index);
// The first stomp leaves it harmless and fast for 0.3 s; a stomp after that
// defeats it.
void two_hit_walker_stomp(game_state *state, int index);
void two_hit_walker_timer_recover(game_state *state, int index);
void two_hit_walker_remove(game_state *state, int index);

// A 71 by 72 window at (x, y) that bursts once the player's right edge
// passes its x, letting out a shooting plant and up to 32 glass shards.
void breaking_window_spawn(game_state *state, float x, float y);
void breaking_window_timer_break(game_state *state, int index);
// The dark room behind each window, then the windows, at view 0's offset.
void breaking_windows_draw(game_state *state, render_context *render);
