// Far shots: the small objects the far giants throw up in the distant
// background of stage 8-2. They live in screen space, drawn with 1 % of the
// camera's horizontal scroll; each one that leaves the top of the screen
// falls back into the stage as a large thrown object.
//
// Outlives a state: actor_far_shot_statics, emptied by actor_far_shot_reset
// (stage 8-2's layout and the far giants' reset call it; so do tests).
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
struct render_context;

// clang-format off
#define FAR_SHOT_COLUMNS(X) \
    X(float, angle_step) \
    X(motion, my) \
    X(motion, mx) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct actor_far_shot_statics {
    POOL_COLUMNS(32, FAR_SHOT_COLUMNS)
};
constexpr int FAR_SHOT_MAX = actor_far_shot_statics::capacity;

void actor_far_shot_reset();
// A 14 by 14 shot at (x, y) rising 1 px a frame, turned to a random angle;
// nothing when 32 exist.
void actor_far_shot_spawn(game_state *state, float x, float y);
// Moves the shots and drops every one whose bottom has passed above 0.
void actor_far_shot_update(game_state *state);
// Turns the shots and draws them far behind the stage.
void actor_far_shot_draw(game_state *state, render_context *render);
// Removes shot i and drops a 48 px object into the stage under where it
// flew; the shot goes even when the thrown objects are full.
void actor_far_shot_drop(game_state *state, int index);
const actor_far_shot_statics &actor_far_shot_peek();
