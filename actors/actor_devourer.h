// The devourer of stage 3-2: a creature that follows the view's left edge,
// drifts toward the player's height and sucks in and eats the bricks,
// trigger platforms and winged patrollers that come within its reach. It
// kills on touch.
//
// Outlives a state: actor_devourer_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct actor_devourer_statics {
    uint8_t active;
    motion my, mx;
    ::sprite sprite;
    ::box box; // 12 by 32
};

// What eats one element of a kind: (state, index); it removes the element.
using devourer_eat_fn = void (*)(game_state *state, int index);

// Resets it out of sight at (-32, -32), asleep until the player passes x 144.
void actor_devourer_spawn();
// Creeps right with the view, steers toward the player's height, eats and kills.
void actor_devourer_update(game_state *state);
// Its sprite at view 0's offsets while active.
void actor_devourer_draw(game_state *state, render_context *render);
// From the last element down: an element left of its x + 24 spins and is
// pulled toward its centre at 6 px a frame; one that touches it is eaten.
void actor_devourer_pull(game_state *state, const ::box *boxes, ::sprite *sprites,
                         motion *x_motions, motion *y_motions, devourer_eat_fn eat, int count);
const actor_devourer_statics &actor_devourer_peek();
