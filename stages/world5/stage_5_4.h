// Stage 5-4: world 5's optional stage, opened by the pickup of 5-3's secret
// room. Its layout (the terrain, the ceiling slabs and the pipes hanging
// through them, tiles, bricks, coin blocks and coins) is
// stages/data/stage_5_4.stg; this file adds the fallers the hanging pipes
// drop as the player comes, the four fading pipe pictures of the end section,
// the smasher that rises through the gap, one cannon shot from the right when
// the player first passes x 2896 and, in normal play, the hidden star above a
// painted-over hole.
//
// Outlives a state: stage_5_4_cannon_fired, cleared by every setup
// (stage_5_4_statics_reset clears it for tests); the star's record is its
// actor's, and is drawn and stepped in every mode, so a star left lying in
// normal play shows again when the stage is next played in another mode.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_5_4_new();
void stage_5_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the star, the one cannon shot.
void stage_5_4_tick(game_state *state);
// Draw slot 0: a blue sky, the far clouds and hills, the level, the star last.
void stage_5_4_draw(game_state *state, render_context *render);
// Whether this build of the stage has fired its shot.
bool stage_5_4_cannon_fired();
void stage_5_4_statics_reset();
