// Recorded routes over a stage: held keys for so many frames, read from a
// fixture file, played back frame by frame, and found in the first place by
// a beam search that a disabled test runs when the player's movement
// changes.
#pragma once
#include <string>
#include <vector>

#include "core/state.h"
#include "tests/screens/screen_input.h"

struct render_context;

// One step of a route: these actions held for so many frames.
struct route_step {
    int frames;
    bool right, left, jump, run;
};

// The route file under tests/fixtures: one step a line, "frames keys" with
// keys from R (right), L (left), J (jump) and B (run), or "-" for none.
std::vector<route_step> read_route(const char *name);
// Holds the step's keys and releases the others of the four.
void hold_route_step(screen_input &in, const route_step &step);
// Plays the route on state; the frames it took until the state left its
// main phase, or -1 when it never did.
int play_route(game_state *state, render_context *render, screen_input &in,
               const std::vector<route_step> &route);

// How far a searched state got: higher is better, below -1e8 is dead, above
// 1e8 has reached the goal.
using route_score_fn = float (*)(const game_state *state);
// Grows a beam of the furthest living states from start, each by every held
// combination for a few frames, until one reaches the goal; writes the route
// to tests/fixtures/name and answers whether one was found.
bool route_search(const game_state *start, render_context *render, screen_input &in,
                  route_score_fn score, const char *name);
