// The cloud bomber of stages 1-3, 3-4 and 7-3: a rider on a small cloud that
// hovers near the top of the view, follows the player sideways, catches up
// when left behind and throws lit bombs, trailing white puffs. Stomped, it
// falls away and a new one arrives from the right 5 s later, unless the view
// has scrolled past its respawn x. The stage's setup spawns it, its tick
// runs the update after the level update and its draw calls the draw.
//
// Outlives a state: the bomber's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "actors/cloud_puffs.h"
#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

// The bomber's timers, in the order they tick (the last first).
enum cloud_bomber_timer { BOMBER_AIM, BOMBER_THROW, BOMBER_STEER, BOMBER_RESPAWN, BOMBER_TIMERS };

struct actor_cloud_bomber_statics {
    ::box box;       // 20 by 26
    ::sprite sprite; // flipped to face the way it moves
    motion mx;       // the steer sets its acceleration +-0.1
    motion my;       // a slow bob, up to 3 px a frame when fast, else 1
    ::timer timer[BOMBER_TIMERS];
    float respawn_x; // a stomped bomber comes back while view 0 is left of this
    int32_t fast;
    uint8_t active;
    cloud_puff_pool puffs;
};

// A bomber entering 8 px beyond view 0's right edge; the first bomb comes
// 5.2 s later.
void actor_cloud_bomber_spawn(game_state *state, float respawn_x, int32_t fast);
// The puffs, then (while active) the stomp, catching up, facing, timers,
// touch and motion; while inactive only the respawn wait.
void actor_cloud_bomber_update(game_state *state);
// The puffs, then (while active) the cloud's face and the rider.
void actor_cloud_bomber_draw(game_state *state, render_context *render);
void actor_cloud_bomber_timer_aim(game_state *state);
void actor_cloud_bomber_timer_throw(game_state *state);
void actor_cloud_bomber_timer_steer(game_state *state);
void actor_cloud_bomber_timer_respawn(game_state *state);
// The stomp: a falling defeated body, and a new bomber in 5 s.
void actor_cloud_bomber_kill(game_state *state);
// The idle or throwing picture of world index world_index (world 7's own at
// index 6); a throwing picture always starts from its first frame.
void actor_cloud_bomber_set_frames(int32_t world_index, bool throwing);
// The record itself, for tests.
actor_cloud_bomber_statics &actor_cloud_bomber_record();
