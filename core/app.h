// The state machine: owns the profile for the run and runs one state after
// another until a state names no successor.
#pragma once
#include "core/state.h"

struct render_context;
struct audio_context;

void app_run(state_factory first, render_context *render, audio_context *audio);
// Program start-up and shut-down; the process's exit status.
int app_main(int argc, char **argv);
// The same with the state machine starting from first (benchmarks).
int app_main_from(const char *argv0, state_factory first);
