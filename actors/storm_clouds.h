// Stage 1-3's storm clouds: small clouds hanging in the sky that strike
// whatever comes within 12 px of them, the player or a chaser, and one
// leader, drawn inside a large cloud, that drops things now and then and,
// once the view is beyond x 2896, chases the player. A strike that catches
// the player makes it vanish; a second later the cloud spits its character
// out flying. Stage 1-3's setup clears the set and adds thirteen clouds and
// the leader; its tick runs the update after the level update and its draw
// the draw.
//
// Outlives a state: the set of clouds, emptied by actor_storm_clouds_clear.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/timer.h"

struct game_state;
struct render_context;

constexpr int STORM_CLOUD_MAX = 32;

struct actor_storm_cloud_statics {
    ::box box[STORM_CLOUD_MAX]; // 14 by 14
    ::sprite sprite[STORM_CLOUD_MAX];
    ::timer timer[STORM_CLOUD_MAX]; // the strike, then the flash
    uint8_t hit[STORM_CLOUD_MAX];   // the strike caught the player
    int32_t leader = -1;            // index of the leader; -1 for none
    int32_t count;
};

// Empties the set; the stage's setup calls it first.
void actor_storm_clouds_clear();
// A cloud at (x, y), idle; nothing when 32 exist.
void actor_storm_cloud_add(float x, float y);
// The same with the leader's look, and it becomes the leader.
void actor_storm_cloud_add_leader(float x, float y);
// Timers, touches, the leader's drops and its chase.
void actor_storm_clouds_update(game_state *state);
// The leader's large cloud, then every cloud.
void actor_storm_clouds_draw(game_state *state, render_context *render);
// 0.2 s after a touch: takes the player, else the first chaser still in reach.
void actor_storm_cloud_timer_strike(game_state *state, int index);
// 1 s after a strike: idle again, or after catching the player the leader's
// look for 0.5 s while the character flies out.
void actor_storm_cloud_timer_flash(game_state *state, int index);
// The recovering look and the flash 1 s later.
void actor_storm_cloud_rearm(int index);
// The set itself, for tests.
actor_storm_cloud_statics &actor_storm_clouds_record();
