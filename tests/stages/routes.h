// Recorded routes and their play through the real runner. A route is held
// keys, one step a line in tests/fixtures/routes ("frames keys", the keys
// from R, L, U, D, J and B, or "-" for none), counted from the first frame of
// the state's main phase. Played, a route goes in as the keyboard would send
// it: a key event for each key that changes, then the frame's timer tick, so
// the runner's hold counters see what they see in play.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/state.h"

struct render_context;
struct audio_context;
struct profile;

enum route_key : uint8_t {
    ROUTE_RIGHT = 1,
    ROUTE_LEFT = 2,
    ROUTE_UP = 4,
    ROUTE_DOWN = 8,
    ROUTE_JUMP = 16,
    ROUTE_RUN = 32,
};
constexpr int ROUTE_KEY_COUNT = 6;
// The action (ACTION_*) the k-th key, 0 to ROUTE_KEY_COUNT - 1, stands for.
int route_key_action(int k);

struct route_step {
    int frames;
    uint8_t keys; // route_key bits
};
using route = std::vector<route_step>;

// The text of a route; steps of the same keys side by side are joined.
std::string route_format(const route &r);
// False, with the line number in *bad_line, at a line that is not a step.
bool route_parse(const std::string &text, route *out, int *bad_line);
int route_frames(const route &r);
// tests/fixtures/routes/<name>.txt; empty when missing or malformed.
route route_read(const std::string &name);
// Writes tests/fixtures/routes/<name>.txt in the source tree; false on failure.
bool route_write(const std::string &name, const route &r);

// Hands the runner one event at a time: the key events that bring the held
// keys to what the driver wants, then the frame's timer tick. The driver is
// asked once before every frame, with the state as the last frame left it;
// false from it closes the source, which ends the state.
struct route_feed {
    bool (*driver)(route_feed *feed, game_state *state) = nullptr;
    // Sees the state once the runner is done with it, before it is freed: a
    // stage without a fade-out ends in the frame that names its successor,
    // with no driver call after it. Null for none.
    void (*finished)(route_feed *feed, const game_state *state) = nullptr;
    void *user = nullptr;
    game_state *state = nullptr;
    uint8_t held = 0;   // the keys down as the runner's raw array has them
    uint8_t wanted = 0; // what the driver asked for this frame
    bool asked = false; // the driver has spoken for the coming frame
    long frames = 0;    // timer ticks handed out in this state; the stage clock reads them
};

// While one lives, the runner takes its events from the feed running on the
// calling thread, the clock stands still (the frame rate stays as set, the
// random seed at every state start is the same) and the stage clock counts
// that feed's frames. Guards nest; the outermost puts everything back.
struct route_feed_guard {
    route_feed_guard();
    ~route_feed_guard();
    route_feed_guard(const route_feed_guard &) = delete;
    route_feed_guard &operator=(const route_feed_guard &) = delete;
};

// Runs state (made by factory, which it names as next) through
// app_run_state on prof with events from feed, on the calling thread, while
// a route_feed_guard lives; the state is freed after and its next returned.
state_factory route_feed_run(route_feed *feed, state_factory factory, profile *prof,
                             render_context *render, audio_context *audio);

// What a played route showed.
struct route_outcome {
    int goal_frame = -1;          // main-phase frames until the phase left the main phase
    state_factory next = nullptr; // the successor once the state ended
};

// Under a guard of its own: plays r on factory's state from the first frame of its main phase, then
// holds nothing until the state ends or limit frames have passed; look, when
// set, sees the state in the frame its phase leaves the main phase.
route_outcome route_play(state_factory factory, profile *prof, const route &r,
                         render_context *render, audio_context *audio, int limit,
                         void (*look)(const game_state *, void *) = nullptr, void *user = nullptr);

// The render routes play through: every picture of the build's res.big, as
// memory bitmaps, drawn into a 1 x 1 screen and effect buffer. What a frame
// changes in the state does not depend on the size drawn into, and every
// frame function still steps as the pictures are drawn; the pixels that
// cost the time are clipped away. The frame rate stands at 60. Null (with
// the failure reported) when the archive is missing.
render_context *route_render_create(audio_context **audio);
void route_render_destroy(render_context *render, audio_context *audio);
// What that render and the harm table's have in common, done to a fresh
// offscreen render: the 1 x 1 screen and effect buffer, the frame rate at 60,
// and the death intro's transition bitmaps (released by
// level_transition_bitmaps_destroy).
void route_render_shrink(render_context *render);
