// Stage 1-1: the night before the princess's castle, 220 x 17 tiles. Its
// layout (terrain, tiles, the first objects) is stages/data/stage_1_1.stg;
// this file adds the story figures, the runners, the signs, the decoy wall,
// the door to the secret room and the exit by play mode, and draws the sky,
// the chandeliers and their pulsing beams.
//
// Outlives a state: stage_1_1_statics. The setup places both figures afresh
// on every visit, but the hop countdown and the beams' pulse carry over
// (stage_1_1_statics_reset puts them back to program start for tests).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;
struct audio_context;

struct stage_1_1_record {
    box ledge_box;            // (1176, 60.8, 16, 16)
    ::sprite ledge_sprite;    // loops on the high ledge
    box hopper_box;           // (1968, 224, 16, 16)
    ::sprite hopper_sprite;   // stands or hops
    motion hopper_x_motion;   // pixels per frame, up to 2
    motion hopper_y_motion;   // falls at 0.1, up to 2
    int32_t hopper_countdown; // frames to the next hop; kept across visits
    float light_value;        // the beams' pulse, about 0.5 to 1; kept across visits
    float light_step;         // the pulse's change per frame; kept across visits
};
extern stage_1_1_record stage_1_1_statics;
void stage_1_1_statics_reset();

// The stage's factory: null when the state cannot be allocated.
game_state *stage_1_1_new();
void stage_1_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the player's upper clamp, the hopper, the steward,
// the bouncing figure and the kidnap board.
void stage_1_1_tick(game_state *state);
// Draw slot 0: the sky, the backdrops, the chandeliers, the level and the props.
void stage_1_1_draw(game_state *state, render_context *render);
// The lights slot: the stage darkened, the beams under the chandeliers.
void stage_1_1_lights(game_state *state, render_context *render);
