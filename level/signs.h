// Picture signs: invisible areas of a level whose picture grows and fades in
// at the top centre of the screen while the player stands in one, and shrinks
// away when it leaves. Stage setups add them; the common kind update runs
// them and the level draw paints them after the foreground.
#pragma once
#include <cstdint>

#include "core/box.h"

struct render_context;

constexpr int SIGN_CAPACITY = 16;
constexpr float SIGN_FADE_STEP = 0.05f; // alpha a frame: 20 frames in, 20 out

struct sign_list {
    ::box box[SIGN_CAPACITY];      // level pixels
    int32_t bitmap[SIGN_CAPACITY]; // BMP_*
    float alpha[SIGN_CAPACITY];    // 0 hidden to 1 shown; also the picture's scale
    int32_t count;                 // 0 to SIGN_CAPACITY
};

// Adds a sign with its picture hidden; a 17th is ignored.
void level_sign_add(sign_list *signs, float x, float y, float w, float h, int32_t bitmap);
// Once a frame: refreshes the boxes and fades each picture in or out by
// whether the player's box overlaps its sign.
void level_sign_update(const box *player_box, sign_list *signs);
// Draws every picture not at 0, last first, in screen coordinates; a
// picture that failed to load is skipped.
void level_sign_draw(sign_list *signs, render_context *render);
