// What the open-sea stages of world 2 share: the tide below them (2-1, 2-3
// and 2-4) and the sky with the drifting beach behind them (2-1 and 2-3).
#pragma once

struct game_state;
struct render_context;

// The sea at y 260, rising to 240 and back at 0.05 px a frame.
void seaside_sea_spawn(game_state *state, render_context *render);
// The sea in front of everything, in screen pixels.
void seaside_sea_draw(game_state *state);
// The sky blue, and the beach picture from y 16 drifting left by a hundredth
// of the scroll; mirrored left to right when flipped.
void seaside_backdrop_draw(game_state *state, render_context *render, bool flipped);
