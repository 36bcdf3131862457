// Stage 8-4: a strip of ground to a ledge with the goal, in the dark under
// thunder. The sky flashes red for eleven frames at each clap, a castle
// drifts in from the right at a tenth of the scrolling, a cloud rider
// harasses the player along the top of the view until view x 2640, and in
// two stretches bullets fly in from the view's right edge at heights taken
// in turn from a table. Trap blades spring from the perch blocks over the
// two gaps. Its layout (terrain, coin blocks, coins, perch blocks, the
// player start and the goal) is stages/data/stage_8_4.stg; this file adds
// the rest after the terrain.
//
// Statics that outlive the state, all zero when the program starts: the
// thunder countdown (set by every setup) and the bullet countdown and table
// step (never set by the game, so the heights go on cycling across deaths
// and visits). stage_8_4_statics_reset is for tests.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

// Frames to the next clap; the sky is red while it is 10 or less.
extern int32_t stage_8_4_thunder_countdown;
// Frames until the next bullet may come; it stops at 0.
extern int32_t stage_8_4_bullet_countdown;
// The position in STAGE_8_4_BULLET_ROWS of the last bullet fired.
extern int32_t stage_8_4_bullet_step;

// The bullets' heights in tiles, in the order they come.
constexpr int32_t STAGE_8_4_BULLET_ROWS[16] = {12, 14, 9,  8,  12, 12, 8,  10,
                                               11, 9,  12, 13, 12, 11, 14, 12};

// The stage's factory: null when the state cannot be allocated.
game_state *stage_8_4_new();
void stage_8_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the bullets (not while the player is dying), the
// cloud rider, the thunder.
void stage_8_4_tick(game_state *state);
// Draw slot 0: the sky (red in a flash), the castle, the level, the rider.
void stage_8_4_draw(game_state *state, render_context *render);
// The lights slot: the level's lights and the glow strip, set higher here.
void stage_8_4_lights(game_state *state, render_context *render);
// All three statics back to 0, as in a fresh program.
void stage_8_4_statics_reset();
