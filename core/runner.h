// The state runner: runs one state from its setup to its end, frame by
// frame, then copies its profile back or counts its death. Also the standard
// fade draws and the banner every state can use.
#pragma once
#include <cstdint>

#include "core/events.h"

struct game_state;
struct render_context;
struct audio_context;
struct profile;

// Deaths since the world map was last left: the runner counts them, the
// world map's end resets them, the stage-clear tally shows them.
extern int32_t deaths_since_map;

void app_run_state(game_state *state, render_context *render, audio_context *audio, profile *prof);
// Waits for one event and handles it; makes at most one frame. False when the
// event source has closed.
bool app_step(game_state *state, int32_t *raw, event_source *src, render_context *render,
              audio_context *audio);
// One frame of the state as the frame step runs it.
void app_frame(game_state *state, render_context *render, audio_context *audio);

void state_draw_fade_in(game_state *state, render_context *render);
void state_draw_fade_out(game_state *state, render_context *render);
void state_banner_show(game_state *state, int bitmap);
// Advances the banner one frame and returns the alpha to draw it at (the
// banner's y is 20 times that).
float state_banner_advance(game_state *state);
void state_banner_draw(game_state *state, render_context *render);
