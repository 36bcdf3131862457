// The glyph field behind every stage of world 9: a still screen of dim grey
// characters on black, fixed to the screen (no camera enters it), each cell
// re-rolling on its own every 21 to 106 seconds. Each world-9 setup rolls it,
// its tick counts it down and its draw paints it right after clearing.
//
// Outlives a state: the two grids, shared by the five stages. Every setup
// rolls them whole, so no reset is needed beyond glyph_rain_roll.
#pragma once
#include <cstdint>

struct render_context;

constexpr int GLYPH_RAIN_COLS = 80, GLYPH_RAIN_ROWS = 40;
constexpr int GLYPH_RAIN_CELLS = GLYPH_RAIN_COLS * GLYPH_RAIN_ROWS;
constexpr float GLYPH_RAIN_PITCH_X = 12.0f, GLYPH_RAIN_PITCH_Y = 8.0f; // px on the screen
// A glyph is picked by index, so the repeated characters come up more often.
constexpr char GLYPH_ALPHABET[] = "c1ef2$acf184861820d$c4bfebc$ae$f";
static_assert(sizeof GLYPH_ALPHABET - 1 == 32);

// Cell (c, r) is stored at c * GLYPH_RAIN_ROWS + r: a column's rows together.
extern int32_t glyph_rain_glyph[GLYPH_RAIN_CELLS]; // -1 empty, else an index into GLYPH_ALPHABET
extern int32_t glyph_rain_timer[GLYPH_RAIN_CELLS]; // ticks left before the cell re-rolls

constexpr int glyph_rain_index(int col, int row) {
    return col * GLYPH_RAIN_ROWS + row;
}

// Rolls every cell afresh, column 79 down to 0 and each column's rows from
// the bottom up: a timer of 1,280 to 6,390 ticks and a glyph one time in six.
void glyph_rain_roll();
// One tick: each cell's timer drops by one, or the cell re-rolls when it is 0.
void glyph_rain_tick();
// Every glyph in grey at its screen cell, off-screen cells too; nothing when
// the font failed to load.
void glyph_rain_draw(render_context *render);
