// The letter scenes after castles 3, 5 and 7: a letter spins upright and
// drifts down over the scrolling paper; the scene opens the next world,
// saves the slot and after 600 frames fades to the world map. No input slot:
// the quit action ends the program. Also the scrolling paper itself, which
// the photo gallery draws too.
//
// Outlives a state: scene_letter_statics and the three countdowns (set again
// by every setup), and scene_paper_offset, which carries on from whichever
// screen scrolled it last. scene_letter_reset puts all of them back (tests).
#pragma once
#include <cstdint>

#include "core/tween.h"

struct game_state;
struct render_context;

struct scene_letter_record {
    int32_t letter_bitmap; // BMP_* of the letter
    float letter_spin;     // radians, clockwise
    tween letter_tween;
};
extern scene_letter_record scene_letter_statics;
extern float scene_paper_offset; // y of the paper's first copy, 0 to -144

constexpr int SCENE_LETTER_COUNT = 3;
// Frames left of each letter scene, in the order 3, 4, 6; 600 at setup.
extern int32_t scene_letter_countdowns[SCENE_LETTER_COUNT];
void scene_letter_reset();

game_state *scene_letter_3_new();
game_state *scene_letter_4_new();
game_state *scene_letter_6_new();

// Prepares the letter page: the bitmap, no spin, and the 3-unit unwinding tween.
void scene_letter_start(int32_t bitmap);
// The tween's update: spin = 4 - 4 * value.
void scene_letter_spin_apply(void *owner, int index, float value);
// Advances the tween one step and draws the letter turned about its top-left
// corner at (10, 5t - 20).
void scene_letter_draw_page(game_state *state, render_context *render);
// Moves the paper up a pixel and draws three copies of the settings picture.
void scene_paper_bg_draw(render_context *render);
