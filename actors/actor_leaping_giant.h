// The leaping giant of castle 2-5: a huge creature riding the surface of the
// rising liquid, bouncing between the edges of the view. Once the player has
// passed x 2752 it leaps out of the liquid across the room, and only from
// then on does it kill on touch.
//
// Outlives a state: actor_leaping_giant_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct actor_leaping_giant_statics {
    ::box box; // 100 by 100
    ::sprite sprite;
    motion mx, my;
    float activation_x; // the player's centre x that wakes it
    uint8_t passed;     // the player's right edge has been beyond x 2752
    uint8_t leaping;    // out of the liquid, and deadly
    uint8_t active;
};

// Resets it just right of view 0, on the liquid's level, asleep.
void actor_leaping_giant_spawn(game_state *state, float activation_x);
// Wakes, bounces between the view's edges, rides the liquid or leaps.
void actor_leaping_giant_update(game_state *state);
// Its sprite at view 0's offsets while active.
void actor_leaping_giant_draw(game_state *state, render_context *render);
const actor_leaping_giant_statics &actor_leaping_giant_peek();
