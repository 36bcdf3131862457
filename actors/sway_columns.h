// Sway columns: soft, solid pillars that sway when the player runs into them
// and that bullets cut in half; drawn as curved strokes.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SWAY_COLUMN_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(float, sway) \
    X(float, amplitude)
// clang-format on
struct sway_column_pool {
    POOL_COLUMNS(4, SWAY_COLUMN_COLUMNS)
};
constexpr int SWAY_COLUMN_MAX = sway_column_pool::capacity;

struct game_state;

// A 48 px wide column of the given height at (x, y); -1 when 4 exist.
int sway_column_spawn(game_state *state, float x, float y, float height);
// Swap removal, contact flags included; the despawn callback.
void sway_column_remove(game_state *state, int index);
// Every frame: each swaying column bends 2 px further, reversing at its
// amplitude, which shrinks by a tenth each time; below 5 it stands still.
void sway_columns_damp(game_state *state);
// A living player inside a column is put 16 px right of it and the column
// starts swaying at amplitude 20.
void sway_columns_push_player(game_state *state);
// The first of the boxes, last first, whose middle crosses column 0 halves
// it; the lower half falls as a new column while there is room for one.
void sway_columns_slice(game_state *state, const box *boxes, int count);
// Each column as three thick curved strokes, column 0 with its face, onto
// the current target at view 0's horizontal offset.
void sway_columns_draw(game_state *state);
