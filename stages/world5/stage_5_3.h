// Stage 5-3: stone pieces over pits under an evening sky, a castle on the
// horizon. Its layout (the terrain, tiles, brick bridges, pipe plants, shell
// walkers, the launcher, coin blocks and coins) is stages/data/stage_5_3.stg;
// this file adds the 27 poppers hidden in floors, pillars and ceilings that
// jump out together every 2 s, the cannon pipe on a pillar near the end, the
// world's dragon coin half inside a wall and, outside the chained run, the
// pipe behind a bump of the long ledge into the secret room.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

constexpr int STAGE_5_3_POPPERS = 27;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_5_3_new();
void stage_5_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_5_3_tick(game_state *state);
// Draw slot 0: the sky, the castle at a quarter of the view's speed, the
// clouds at three quarters, the level; no clear.
void stage_5_3_draw(game_state *state, render_context *render);
