/*
 * Turns climbable tiles into inset 12 px squares held in a fixed pool, and each frame recomputes
 * the player's climb flag from overlap with any of them.
 */
#include "actors/climb_cells.h"

#include "core/state.h"

namespace {
constexpr float INSET = 2.0f, CELL = 12.0f; // the inner square of a 16 px tile
} // namespace

void climb_cell_add(game_state *s, float x, float y) {
    climb_cell_pool &p = s->climb_cells;
    const int i = pool_append(p);
    if (i < 0) return;
    // A tile at (16, 32) gives a square starting at (18, 34).
    box_make(&p.box[i], x + INSET, y + INSET, CELL, CELL);
}

void climb_cells_test_player(game_state *s) {
    const climb_cell_pool &p = s->climb_cells;
    player &pl = s->player;
    pl.on_climb_cell = 0;
    for (int i = p.count - 1; i >= 0; i--)
        if (box_overlaps(&p.box[i], &pl.box)) {
            pl.on_climb_cell = 1;
            return;
        }
}
