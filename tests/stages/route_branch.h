// A branch of a play, for the route recorder: everything a level's future
// depends on, taken from a running state and put back into it. That is the
// state itself and every record that outlives a state (the registry of
// core/statics.h), kept as the 4 KB pages in which they differ from the
// play's start, so that a thousand branches cost little more than their
// changes; and beside them the few values the runner and the test keep
// outside: the keys held in the raw input, the frames counted, the render's
// frame timing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/stages/routes.h"

struct game_state;
struct render_context;

struct branch_root {
    std::vector<unsigned char> image; // the state, then each registered record
};

struct branch {
    std::vector<uint32_t> pages;      // indices into the image's pages, ascending
    std::vector<unsigned char> bytes; // each page XOR the root's, compressed
    size_t plain_size;
    // Outside the image.
    uint8_t held;                 // route keys down
    long frames;                  // timer ticks of the state so far
    int32_t raw[ROUTE_KEY_COUNT]; // the raw entries of the route keys' actions
    double fps, last_present, last_fps_time;
    int32_t render_frames;
};

// The start every branch is kept against.
void branch_root_take(branch_root *root, const game_state *state);
// The state's pages that differ from the root, and the outside values; the
// copy of a branch is only as large as its changes.
void branch_save(const branch_root &root, const game_state *state, const render_context *render,
                 uint8_t held, long frames, branch *out);
// Puts the branch back into state, which may be another buffer than the one
// it was taken from: state's own binding pointers (into its runner's raw
// input) are kept, and the raw entries they point at are set. False when
// the kept bytes do not unpack (nothing is changed then).
bool branch_load(const branch_root &root, const branch &b, game_state *state,
                 render_context *render);
// Bytes a branch holds.
size_t branch_size(const branch &b);
