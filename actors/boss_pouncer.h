// The pouncer of castle 4: an 85 by 85 giant that leaps up from below once
// the player reaches x 2384, drops in from above at x 2560 and settles at a
// fixed place once the view reaches x 3024. Touching it kills; nothing
// defeats it.
//
// Outlives a state: boss_pouncer_statics, reset whole by its spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

enum pouncer_phase : int32_t {
    POUNCER_RISING = 0,
    POUNCER_DROPPING = 1,
    POUNCER_SETTLED = 2,
};

struct boss_pouncer_statics {
    int32_t phase; // pouncer_phase
    uint8_t active;
    motion my, mx;
    ::sprite sprite;
    ::box box; // 85 by 85
};

// Below the room at (2400, 320), asleep.
void boss_pouncer_spawn();
void boss_pouncer_update(game_state *state);
// Its sprite at view 0's offsets while active.
void boss_pouncer_draw(game_state *state, render_context *render);
const boss_pouncer_statics &boss_pouncer_peek();
