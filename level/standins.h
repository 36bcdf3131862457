// Stand-ins, under their real names, for what the level build, the stage-data
// loader, the common setup tail, the player phase and the common kind update
// call before the modules that own them exist. Each records its call so a test can see the build
// reached it. When a module lands, its entries move out of here.
//
// Outlives a state: standin_recorded, cleared by standin_log_reset.
#pragma once
#include <cstdint>

#include "core/sprite.h"

struct game_state;
struct render_context;
struct player;
struct box;

// What the stand-ins were called with, for tests.
constexpr int STANDIN_LOG_MAX = 64;
struct standin_log {
    const char *calls[STANDIN_LOG_MAX]; // names in call order; later calls are only counted
    float args[STANDIN_LOG_MAX][6];     // each call's arguments after the state, as floats
    int count;
};
extern standin_log standin_recorded;
void standin_log_reset();
