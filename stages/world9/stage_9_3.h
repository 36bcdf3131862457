// Stage 9-3: a course with no goal over a teal tide that rises and sinks
// below it, trap blades on a long upper block, two trigger platforms, a
// decoy wall hiding the pipe to the secret room (the only way on, in every
// play mode), and one cannon shot at a player who climbs into the top right
// corner; the backdrop mirrored. Its layout is stages/data/stage_9_3.stg;
// this file adds the tide, the platforms, the wall, the blades, the faller,
// the shooters and the pipe.
//
// Outlives a state: the corner shot's flag, cleared by every setup.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_9_3_new();
void stage_9_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the glyph field, the tide, the corner shot.
void stage_9_3_tick(game_state *state);
// Draw slot 0: black, the glyph field, the pillars dimmed and mirrored, the
// level, the tide over it.
void stage_9_3_draw(game_state *state, render_context *render);
// The tick's last step: the cannon shot at a player whose centre is right of
// 3440 and whose bottom is above 80, once a play, dying or not.
void stage_9_3_corner_shot(game_state *state);
// 1 once the corner shot has been fired in this play of the stage.
uint8_t stage_9_3_shot_fired();
