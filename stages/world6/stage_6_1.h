// Stage 6-1: the first of the ice world, floating ice blocks and thin ledges
// over an open drop, 220 x 17 tiles. Its layout (terrain, tiles, coins, coin
// blocks, fast runners, the start and the goal) is stages/data/stage_6_1.stg;
// this file makes the ground slippery, lays the five ice blocks that melt
// once the view reaches them, the false ice wall at the left end, the bird
// guide whose talk freezes the stage, and outside the chained run the pipe in
// the pocket behind the false wall into the secret room. Snow falls.
//
// The stage keeps no statics; the guide keeps its own.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory, with the pause slot left for the tick to fill; null
// when the state cannot be allocated.
game_state *stage_6_1_new();
void stage_6_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: while the guide talks, only the dialogue (the pause cannot
// open); otherwise the level and the snow, and the pause is offered again.
void stage_6_1_tick(game_state *state);
// Draw slot 0: the sky, the fading tree line, the level, the guide and while
// it talks its panel.
void stage_6_1_draw(game_state *state, render_context *render);
