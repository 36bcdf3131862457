// The epilogue of the chained run: the seven characters beside the old
// steward under a blue sky, a dialogue typed out line by line in a band at
// the bottom, and, when the steward's last line breaks off, a fixed pattern
// of glitch tiles over everything and the glitch track. Only the quit action
// leaves it, and that ends the program.
//
// Outlives a state: ending_epilogue_statics, set again by the setup.
#pragma once
#include <cstdint>

struct game_state;
struct audio_context;

constexpr int EPILOGUE_LINES = 14;
constexpr int EPILOGUE_GRID = 40; // cells a side, 16 pixels each
extern const char *const epilogue_lines[EPILOGUE_LINES];

// A 16 x 16 tile of the glitch sheet at (16 col, 16 row); column 0 is empty.
struct glitch_cell {
    int32_t tile_col, tile_row;
};

struct ending_epilogue_record {
    int32_t line_index;   // line being typed, 0 to 13
    int32_t shown_chars;  // of that line
    int32_t pause_steps;  // typing steps spent on the finished line
    int32_t step_frames;  // frames since the last typing step, 0 to 3
    audio_context *audio; // the setup's, for the glitch track
    glitch_cell glitch_grid[EPILOGUE_GRID][EPILOGUE_GRID]; // [x][y]
};
extern ending_epilogue_record ending_epilogue_statics;

game_state *ending_epilogue_new();
