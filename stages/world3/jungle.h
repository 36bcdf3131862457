// What the jungle stages of world 3 share: the slanted shafts of light that
// open their darkness (the lights slot of 3-1, 3-3 and 3-4), the pale leaves
// that drift down from the canopy (the end of the ticks of 3-1 and 3-4), and
// the dimmed jungle behind and the brush hanging in front of 3-1 and 3-4.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;

constexpr int JUNGLE_SHAFT_COUNT = 16;

// One shaft as drawn this frame: its top at (sx, -32) on the screen, its feet
// width px to the right on the bottom row, and the alpha its sixteen
// triangles take away from the darkness (as computed; drawn held to 0..1).
struct jungle_shaft {
    float sx, width, alpha;
};

// The shafts seen from a view at view_x, view_w wide, on a screen
// screen_w wide, left to right into out; how many there are. Those left of
// the screen are skipped, the first right of it ends the list.
int jungle_shafts_plan(float view_x, float view_w, float screen_w,
                       jungle_shaft out[JUNGLE_SHAFT_COUNT]);
// The lights slot: the shafts of view 0 into the lights buffer, and nothing
// else (the level's own lights stay dark).
void jungle_shafts_draw(game_state *state, render_context *render);

// One chance in sixteen, by the state's random table, of a leaf near the top
// of view 0, tinted pale green, turning and drifting down; the draws are
// made in the same number and order whether or not the pool has room.
void jungle_leaf_step(game_state *state);

// The dark green ground and the dimmed jungle picture, barely moving.
void jungle_backdrop_draw(game_state *state, render_context *render);
// Sixteen brush pictures along the top of the screen at 0.15 of the scroll,
// 64 px apart, the first of each pair at first_y and the second at second_y.
void jungle_brush_draw(game_state *state, render_context *render, float first_y, float second_y);
