// Runs states one after another through the real runner, as the state
// machine does, but on the test's own profile and with scripted events: each
// state gets timer ticks (a frame each) until it ends, and keys go down and
// up at the frames the test names for a state. Game time runs with the
// frames, so the measured frame rate is 60.
#pragma once
#include <cstddef>
#include <vector>

#include "core/state.h"

struct render_context;
struct audio_context;
struct profile;

struct chain_key {
    state_factory state; // whose frames count; none: the whole chain's
    int frame;           // sent before the frame-th timer tick of that state; 0 first
    int keycode;
    bool down;
};

// A test's own step on a state, before the frame-th timer tick of it: to put
// the player somewhere, or to look at the state as it runs.
struct chain_hook {
    state_factory state; // as for a key: none counts the whole chain's frames
    int frame;
    void (*call)(game_state *state, render_context *render);
};

struct state_chain {
    std::vector<chain_key> keys;
    std::vector<chain_hook> hooks;
    int max_frames = 12000;      // a state running longer has its source closed
    std::size_t max_states = 16; // a chain that keeps restarting a stage stops there
    std::vector<state_factory> ran;
    std::vector<int> frames;            // timer frames of each state that ran
    state_factory stopped_at = nullptr; // the factory the chain did not run, or none

    // Runs from first until the next factory is stop (or none), which is not run.
    void run(state_factory first, state_factory stop, profile *prof, render_context *render,
             audio_context *audio);
};
