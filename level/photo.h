// The photograph: its start from the level input, its overlay in the level
// draw, and the kept copy of the picture the player saw, which the
// photograph's file is written from. The level update freezes the level
// while the countdown runs and asks for the copy one frame before the save.
//
// Outlives a state: level_photo_caption, the kept copy and its request
// (photo_copy_reset clears them).
#pragma once
#include <cstdint>

struct ALLEGRO_BITMAP;
struct game_state;
struct render_context;

constexpr int PHOTO_CAPTION_COUNT = 3;
extern int32_t level_photo_caption; // 0 to 2, drawn when a photograph starts
extern const char *const PHOTO_CAPTIONS[PHOTO_CAPTION_COUNT];

// Starts a 60-frame photograph unless one is already running.
void level_photo_start(game_state *state);
// By the countdown: the photographer, its band and caption from 8 up, the
// flash from 3 to 7, nothing below.
void level_photo_draw(const game_state *state, render_context *render);

// Draws the logical screen onto target as the present draws it onto the
// display: opaque black, then the screen stretched to render->dest with the
// default blender. Restores the target and the blender.
void photo_copy_draw(const render_context *render, ALLEGRO_BITMAP *target);
// Asks the next present for a copy; ordinary frames take none.
void photo_copy_request();
bool photo_copy_requested();
// Right after a present: takes the requested copy into the kept bitmap at
// the display's size (without a display, the size dest reaches). False when
// nothing was asked for or the bitmap cannot be made.
bool photo_copy_take(render_context *render);
// The last copy taken, or null.
ALLEGRO_BITMAP *photo_copy_bitmap();
void photo_copy_reset();
