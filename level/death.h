// Death, restart and the death intro: the mark that the last state ended in a
// death, the capture of every stage's last frame, the death timer's restart
// and the intro that slides a restarted stage up over the darkening last
// frame of the one before.
//
// Outlives a state: level_died_last_run, level_intro_tween, level_intro_angle,
// level_intro_rising and the two transition bitmaps (level_intro_reset puts
// the wobble back for tests).
#pragma once
#include <cstdint>

#include "core/tween.h"

struct ALLEGRO_BITMAP;
struct audio_context;
struct game_state;
struct render_context;

extern uint8_t level_died_last_run;     // the last state ended in a death
extern tween level_intro_tween;         // prepared by every stage's common setup
extern float level_intro_angle;         // radians; the wobble, starts at 0.01
extern bool level_intro_rising;         // the wobble's direction, starts rising
extern ALLEGRO_BITMAP *level_old_frame; // the last frame of the state that ended
extern ALLEGRO_BITMAP *level_new_frame; // the restarted stage's current frame

void level_mark_died();
void level_clear_died();
bool level_last_run_died();
// Puts the wobble back to 0.01, rising.
void level_intro_reset();

// The two logical-screen-sized scratch bitmaps, kept for the whole run, made
// with the current new-bitmap flags; a failed one stays null and is skipped.
void level_transition_bitmaps_create(render_context *render);
void level_transition_bitmaps_destroy();

// A stage's end slot: draws slot 0 once more into level_old_frame, then
// targets the screen again.
void level_end_capture(game_state *state, render_context *render, audio_context *audio);
// The death timer's callback (owner is the state): ends the stage with the
// restart factory as its successor, or goes to the lives screen in run mode.
void level_death_restart(void *state, int index);

// Fade-in draw slot of a stage created after a death: draws the stage into
// level_new_frame and runs the intro's tween onto the screen.
void level_draw_death_intro(game_state *state, render_context *render);
// The tween's update: steps the wobble and draws the old frame darkened by
// value with the new frame risen by value over it.
void level_intro_step(void *state, int index, float value);
// The tween's done: the stage starts to play (PHASE_MAIN).
void level_intro_done(void *state, int index, float value);
