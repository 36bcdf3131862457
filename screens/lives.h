// The lives screen of the chained run: a death passes through it. It shows
// the head of the run's figure and the lives left, counts one off with a
// sound, and after 301 frames restarts the stage, or goes to the title when
// none is left. Lives are not stored: they are 255 less the total deaths.
// No input slot (the quit action ends the program), no fades, no music.
//
// Outlives a state: lives_statics (lives_reset puts it back for tests).
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

using state_factory = game_state *(*)();

struct lives_record {
    int32_t lives_count;                 // shown; one less from the 120th frame
    state_factory lives_restart_factory; // the stage to restart
    int32_t lives_countdown;             // frames left; 300 at setup
};
extern lives_record lives_statics;
void lives_reset();

// Called by the death restart in the chained run: the lives are taken from
// the dying state's profile copy before this death is counted; the state
// ends towards the lives screen.
void lives_goto(game_state *state, state_factory restart);
// The lives screen; null when it cannot be allocated.
game_state *lives_new();
// Stops the stage's music and starts the countdown.
void lives_setup(game_state *state, render_context *render, audio_context *audio);
void lives_tick(game_state *state);
void lives_draw(game_state *state, render_context *render);
// The lives shown and the factory the screen will restart.
int32_t lives_left();
state_factory lives_restart();
