// Stage 9-4: islands and platforms on posts under cannon fire that streams
// in from the view's right edge, faster as the view goes on, until the view
// reaches x 2500; winged patrollers, volley throwers, shell walkers and ten
// two-hit walkers; the eraser button on the last stair, a sign beside the
// start showing its picture, and foliage drawn over the play field. Its
// layout is stages/data/stage_9_4.stg; this file adds the button, the
// world coin, the sign, the walkers and the fire.
//
// Outlives a state: the cannon's table index and countdown, which no setup
// resets, so the fire resumes where the last play of the stage left it.
// stage_9_4_cannon_reset is for tests only.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

// The heights of the cannon's shots, in cells of 16 px, taken in turn.
constexpr int STAGE_9_4_CANNON_SHOTS = 16;
extern const float stage_9_4_cannon_heights[STAGE_9_4_CANNON_SHOTS];
// The table entry of the last shot (0 to 15) and the ticks left to the next.
extern int32_t stage_9_4_cannon_index;
extern int32_t stage_9_4_cannon_countdown;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_9_4_new();
void stage_9_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the glyph field, the cannon fire.
void stage_9_4_tick(game_state *state);
// Draw slot 0: black, the glyph field, the pillars dimmed, the level, the
// foliage over it.
void stage_9_4_draw(game_state *state, render_context *render);
// Both cannon statics back to 0, as at program start. Tests only.
void stage_9_4_cannon_reset();
