// What the frame bench and the display bench both run: every stage, room and
// screen with a row here, each made by its own factory and set up as the
// runner would, played by the same scripted player (right and run held, a
// jump now and then) at a fixed 60 frames a second and seed. A new stage,
// room or screen gets its row here and so joins both.
#pragma once
#include <cstdint>

#include "core/state.h"

struct render_context;
struct audio_context;

struct bench_state {
    const char *name;
    state_factory factory;
    bool walks;           // right and run held; the title stands idle, or it would start a game
    bool jumps;           // on the map a jump enters a stage and ends the run
    int32_t world, stage; // the profile's, 0-based: block tints and some looks follow the world
};

extern const bench_state BENCH_STATES[];
extern const int BENCH_STATE_COUNT;

// Whether the command line asks for this row: every row when it names none,
// else only the rows it names ("stage 4-3" as one argument).
bool bench_selected(int argc, char **argv, const bench_state &entry);

// Points HOME at a fresh scratch folder (XDG_CONFIG_HOME unset), starts
// Allegro and mounts the res.big of the working folder; false (with a message
// naming the bench) when any of them fails.
bool bench_open(const char *argv0, const char *bench);
// Loads the font and every picture into render under the archive's file
// interface, with the silent recording mixer; the audio context, or null.
audio_context *bench_load(render_context *render);
// Releases what bench_open and bench_load made, the scratch folder too.
void bench_close(render_context *render, audio_context *audio);
// Makes the state, binds raw to its actions and sets it up in its main phase;
// null when the factory fails.
game_state *bench_start(const bench_state &entry, int32_t *raw, render_context *render,
                        audio_context *audio);
// The scripted keys of frame f, then one step of the hold counters.
void bench_press(const bench_state &entry, int32_t *raw, game_state *state, int f);
// Runs the state's end slot and frees it.
void bench_finish(game_state *state, render_context *render, audio_context *audio);
