// Grenzel's tongue: its run action shoots the tip 60 px ahead at mouth
// height; on the way the tip eats the first edible kind it touches, and a
// catch rides back on it into 20 frames of swallowing. level_input starts
// it, char_step moves it, the level update runs the catches over the edible
// kinds and the level draw paints it while it is out.
//
// Outlives a state: the extend and swallow counters and the caught picture,
// cleared by tongue_counters_clear (Grenzel's init and the tests).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"

struct game_state;
struct player;
struct render_context;

constexpr int32_t TONGUE_EXTEND_FRAMES = 20;  // 3 px steps out
constexpr int32_t TONGUE_SWALLOW_FRAMES = 20; // of the swallowing picture
constexpr float TONGUE_STEP = 3.0f;           // px a frame out
constexpr float TONGUE_RETURN_STEP = 3.3f;    // px a frame back, on each axis

// Only while idle and not dying: out from (cx - 3, cy - 6), 6 x 4, with the
// tongue sound through player.sound.
void tongue_start(player *p);
// Part of Grenzel's step: out 3 px a frame the way it faces for 20 frames,
// then back to the mouth; a catch that reaches it starts the swallowing.
void tongue_step(player *p);
// Eats every element of one kind that the tip overlaps: each goes to
// remove(state, i) and the tongue turns back holding the last one's picture.
// Nothing while the tongue is idle or already holding.
void tongue_catch(game_state *state, const ::box *boxes, const ::sprite *sprites,
                  void (*remove)(game_state *, int), int32_t *count);
// The picture the tip carries back (kinds that hand over a piece of themselves).
void tongue_set_caught_sprite(const ::sprite &caught);
// The tongue from the tip to the mouth, then the caught picture on the tip;
// ox, oy take level pixels to the screen.
void tongue_draw(game_state *state, render_context *render, float ox, float oy);

void tongue_counters_clear();
int32_t tongue_extend_frames_get();
int32_t tongue_swallow_frames_get();
void tongue_swallow_frames_set(int32_t frames);
