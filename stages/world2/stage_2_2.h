// Stage 2-2: the dark cave of world 2, 220 x 17 tiles. Its layout (terrain,
// tiles, flappers, coin blocks, pipe plants, the brick bridge over the chasm,
// shell walkers, the coin) is stages/data/stage_2_2.stg; this file adds the
// giant squid and its ten tentacles, the leaper of the first pit, the rock
// picture over the hidden chamber, the picture sign, and outside the chained
// run the door pipe into the secret room; its tick lets drops fall from the
// ceiling, and its draw brightens the cave as the view moves right.
//
// The stage keeps no statics; the squid's and the tentacles' are their own,
// reset on every visit before the first tentacle.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_2_2_new();
void stage_2_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: a drop place drawn from the view, the level, the squid and
// its tentacles, then one drop in twenty frames where the place is past x 80.
void stage_2_2_tick(game_state *state);
// Draw slot 0: the squid, the cave tinted by the view's x, the tentacles,
// the level.
void stage_2_2_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the cave's darkness.
void stage_2_2_lights(game_state *state, render_context *render);
