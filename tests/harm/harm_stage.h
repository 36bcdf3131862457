// The stage every row of the harm table plays: an 8192 x 272 level with a
// flat floor at HARM_FLOOR_Y (with the row's pit), view 0 over its start,
// the player spawned standing at x 40, then the row's own place. Its tick is
// the real level update and then the row's tick, its draw the real level
// draw and then the row's draw, its restart factory itself. It is made the
// way every stage is (stage_frame_new), so the runner plays, ends, counts and
// restarts it as it does the game's.
#pragma once
#include <cstdint>

#include "core/state.h"

struct render_context;
struct audio_context;
struct profile;

struct harm_stage_plan {
    int32_t character = 0; // CHAR_*
    float pit_x = 0;       // 0 for none
    void (*place)(game_state *state) = nullptr;
    void (*tick)(game_state *state) = nullptr;
    void (*draw)(game_state *state, render_context *render) = nullptr;
};

// The plan the next harm stage is laid out by; it stays until the next call,
// so the stage a death restarts is laid out the same.
void harm_stage_use(const harm_stage_plan &plan);
game_state *harm_stage_new();

// What the play showed, frame by frame: called after every main-phase frame
// with the number of main-phase frames run so far (1 after the first); false
// ends the play there.
using harm_look = bool (*)(const game_state *state, int main_frame, void *user);

struct harm_outcome {
    state_factory next = nullptr; // the successor the state named as it ended
    int first_phase = -1;         // the phase the first frame ran in
    bool death_intro = false;     // the fade-in draw then was the death intro
    int main_frames = 0;          // main-phase frames that ran
};

// Plays the harm stage through app_run_state on prof, holding keys (route key
// bits) from the first main-phase frame on, until the state ends, look says
// stop, or limit frames (of every phase) have passed.
harm_outcome harm_play(uint8_t keys, int limit, harm_look look, void *user, profile *prof,
                       render_context *render, audio_context *audio);

// The render and audio the table plays through: no pictures (every draw of
// one is skipped, while the frame functions still step), a 1 x 1 screen, the
// frame rate at 60, and the two transition bitmaps of the death intro.
render_context *harm_render_create();
void harm_render_destroy(render_context *render);
