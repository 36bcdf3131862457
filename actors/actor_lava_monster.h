// The lava monster of stage 8-3: a small creature in a column of lava. At up
// to eight x positions it leaps up from below the screen and grabs a player
// it touches, dragging the player down; past its ceiling trigger it plunges
// once from above the screen, and touching it then kills at once.
//
// Outlives a state: actor_lava_monster_statics, cleared by
// actor_lava_monster_reset, which stage 8-3's setup and tests call.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct render_context;

constexpr int LAVA_MONSTER_TRIGGER_MAX = 8;

enum lava_monster_state : int32_t {
    LAVA_MONSTER_HIDDEN = 0,
    LAVA_MONSTER_RISING = 1,
    LAVA_MONSTER_SINKING = 2,
    LAVA_MONSTER_PLUNGING = 3, // from above the screen
    LAVA_MONSTER_CLIMBING = 4, // back out of the top
};

struct actor_lava_monster_statics {
    int32_t trigger_count;
    float triggers[LAVA_MONSTER_TRIGGER_MAX]; // x positions of its leaps from below
    float ceiling_trigger;                    // x of the plunge from above; 0 = none or used
    int32_t state;                            // lava_monster_state
    ::box box;                                // 16 by 16
    uint8_t grab;                             // holds the player
};

// Hidden at (-32, 270), no triggers, no ceiling trigger, not holding.
void actor_lava_monster_reset();
// A leap from below once the player's left edge passes x - 32; ignored once
// eight are waiting.
void actor_lava_monster_add_trigger(float x);
// The plunge from above once the player's x passes x.
void actor_lava_monster_set_ceiling_trigger(float x);
// Triggers, touch, movement by state and the drag of a held player.
void actor_lava_monster_update(game_state *state);
// Its lava column and picture, view_x added to every x; nothing while hidden.
// The picture is skipped when it failed to load.
void actor_lava_monster_draw(render_context *render, float view_x);
const actor_lava_monster_statics &actor_lava_monster_peek();
