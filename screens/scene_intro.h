// The intro of a new game: two text pictures appear one after the other on
// black while the airship theme plays, then the stage clock starts and stage
// 1-1 opens. No input slot: the quit action ends the program.
//
// Outlives a state: scene_intro_statics, set again by every setup.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

struct scene_intro_record {
    int32_t countdown; // frames left; 360 at setup
};
extern scene_intro_record scene_intro_statics;

// The intro screen; null when it cannot be allocated.
game_state *scene_intro_new();
void scene_intro_setup(game_state *state, render_context *render, audio_context *audio);
// Counts down; on the frame after it reaches 0, starts the clock and stage 1-1.
void scene_intro_tick(game_state *state);
void scene_intro_draw(game_state *state, render_context *render);
