// Stage 8-4's cloud rider: a rider on a puffing cloud that enters from the
// right of the view and follows the player across the sky, a heavy load
// swinging on a line below it. The rider and the load kill on touch (the
// load from 20 px). Once the view reaches x 2640 it turns back, drifts off
// to the left and leaves, its puffs dissolving. The stage's setup spawns it,
// its tick runs the update after the level update and its draw the draw.
//
// Outlives a state: the rider's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "actors/cloud_puffs.h"
#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

struct actor_cloud_rider_statics {
    // the load
    ::box load_box;       // 32 by 32
    ::sprite load_sprite; // its angle, 0 to 1, tilts with the swing
    motion load_mx, load_my;
    ::timer load_timer; // restarts the swing's animation
    // the rider
    ::box box; // 20 by 26
    ::sprite sprite;
    motion mx, my;
    ::timer steer_timer;
    uint8_t active;
    cloud_puff_pool puffs;
};

// The rider 8 px beyond view 0's right edge with its load below it.
void actor_cloud_rider_spawn(game_state *state);
// The puffs, then (while active) the swing, the kills, catching up,
// steering, leaving and motion. Nothing at all once inactive with no puffs.
void actor_cloud_rider_update(game_state *state);
// The puffs, then (while active) the face, the rider, the line and the load;
// only the x of view 0's offsets moves the puffs, face, line and load.
void actor_cloud_rider_draw(game_state *state, render_context *render);
// First after 0.3 s, then every 0.5 s: turn toward the player, bob 32 to 48.
void actor_cloud_rider_timer_steer(game_state *state);
// First after 0.5 s, then every 0.4 to 1.4 s: the load's swing anew.
void actor_cloud_rider_timer_load(game_state *state);
// The record itself, for tests.
actor_cloud_rider_statics &actor_cloud_rider_record();
