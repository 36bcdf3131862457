// Stage 1-3: the open sky, 220 x 17 tiles, with fourteen storm clouds that
// strike whatever comes near, the leader that chases the player at the end,
// and the cloud bomber. Its layout is stages/data/stage_1_3.stg; this file
// sets the two stage actors up afresh on every visit (their records outlive
// the state), runs them after the level and draws the sky, the far plateaus
// and the sixteen clouds fixed in the level behind them.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_1_3_new();
void stage_1_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the bomber, then the storm clouds, which see
// where the level left the player and the chasers.
void stage_1_3_tick(game_state *state);
// Draw slot 0: the sky, the plateaus, the backdrop clouds, the storm clouds,
// the level and, in front of everything, the bomber.
void stage_1_3_draw(game_state *state, render_context *render);
