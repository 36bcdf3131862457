// The puppet theatre that scenes A, B and C and the completion screen play
// on: two drapes that swing in and out, the cloth curtain of two rows of
// blocks that slide apart and back, the overlay (floor, cloth, frame, masks)
// and a sequence of full-screen pictures. The scenes set it up in their
// setups and drive it from their ticks and draws; it owns no state.
//
// Outlives a state: theatre (rebuilt by the inits, never freed).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/tween.h"

struct game_state;
struct render_context;
struct audio_context;

struct theatre_curtain {
    ::box box;       // y written by the tween's update
    ::sprite sprite; // angle written by the tween's update
    ::tween tween;
};

constexpr int THEATRE_ROW_MAX = 256;
struct block_row {
    box boxes[THEATRE_ROW_MAX];
    sprite sprites[THEATRE_ROW_MAX];
    motion x_motion[THEATRE_ROW_MAX], y_motion[THEATRE_ROW_MAX]; // only x speeds change
    float rest_x[THEATRE_ROW_MAX];                               // where a closing block stops
    int32_t count;
};

constexpr int THEATRE_FRAME_MAX = 64;
struct scene_frame_list {
    int32_t bitmaps[THEATRE_FRAME_MAX];     // BMP_* in showing order
    int32_t frames_left[THEATRE_FRAME_MAX]; // counted down in place: the list plays once
    int32_t count;
    int32_t current;
};

struct theatre_record {
    theatre_curtain left_curtain, right_curtain;
    block_row left_row, right_row;
    scene_frame_list frames;
};
extern theatre_record theatre;

// Both drapes at their places, swinging in for three units of tween time.
void scene_curtains_init();
void scene_curtains_tick(game_state *state);
void scene_curtains_draw(game_state *state, render_context *render);
// The drapes' tween updates: box y and sprite angle from the eased value.
void scene_curtain_left_close_apply(void *owner, int index, float value);
void scene_curtain_right_close_apply(void *owner, int index, float value);
void scene_curtain_left_open_apply(void *owner, int index, float value);
void scene_curtain_right_open_apply(void *owner, int index, float value);
// The left drape's closing is done: both swing out again.
void scene_curtains_reopen(void *owner, int index, float value);

// Both rows closed: 144 blocks each, at rest.
void scene_rows_init();
// The halves slide apart towards the edges, or back towards the middle.
void scene_rows_open();
void scene_rows_close();
// Moves, clamps and stops the blocks; the state's frame rate scales the motion.
void scene_rows_tick(game_state *state);

// Floor, cloth, blocks, frame and masks over what the scene drew; the drapes
// are the scene's to draw after it.
void scene_theatre_draw(render_context *render);

void scene_frames_clear();
// Appends a picture that stays (int)(seconds * 60) frames; a 65th is ignored.
void scene_frames_add(int32_t bitmap, float seconds);
// Counts the current picture down, then moves on; the last one stays.
void scene_frames_tick();
void scene_frames_draw(render_context *render);

// What every theatre scene shares: its factory (music, setup, tick, the draw
// of the main and scripted phases, the standard fades) and the start of its
// setup (everything stopped, then the theatre's music).
game_state *theatre_scene_new(void (*setup)(game_state *, render_context *, audio_context *),
                              void (*tick)(game_state *),
                              void (*draw)(game_state *, render_context *));
void theatre_scene_start(audio_context *audio);
// One step of a scene's 400-frame script: counts down, opens the curtain at
// 350, queues the sound at its value, closes at 101 and leaves for the map at
// 1. Returns the countdown after the step.
int32_t theatre_script_step(game_state *state, int32_t *countdown, int32_t sound_at, int32_t sound);
constexpr int32_t THEATRE_SCRIPT_FRAMES = 400;
