/*
 * Tests for the climb-cell list and the per-frame check that sets the player's on_climb_cell flag.
 * The tests add cells with climb_cell_add and check when the flag is set. A cell placed on a tile
 * counts only its inner 12 by 12 pixels. Cells beyond CLIMB_CELL_MAX are refused. In a running
 * level the flag is recomputed every frame.
 */
#include "actors/climb_cells.h"

#include "tests/actors/actor_fixture.h"

namespace {
using ClimbCells = ActorTest;
using ClimbCellsInLevel = ActorLevelTest;
} // namespace

TEST_F(ClimbCells, OnlyTheInner12By12OfTheTileCounts) {
    climb_cell_add(s, 160, 96); // the cell spans 162 to 174, 98 to 110
    EXPECT_FLOAT_EQ(s->climb_cells.box[0].x2, 174) << "refreshed";
    struct row {
        float x, y; // the player's 12 x 16 box
        bool on;
    };
    // Edges that only touch do not count. At x 150 the player's right edge meets the cell's left
    // edge at 162. At y 82 the player's bottom meets the cell's top at 98. At x 174 the player's
    // left edge sits on the cell's right edge.
    const row rows[] = {
        {150, 100, false}, // right edge 162: in the tile's outer 2 px only
        {151, 100, true},  {174, 100, false}, {173, 100, true}, {165, 82, false}, // bottom 98
        {165, 83, true},   {165, 110, false},
    };
    for (const row &r : rows) {
        // One number names the row, for example 151100 for the player at (151, 100).
        SCOPED_TRACE(r.x * 1000 + r.y);
        place_player(r.x, r.y);
        // Seeding the flag with 7 shows the check writes exactly 1 or 0 rather than leaving the
        // old value.
        s->player.on_climb_cell = 7;
        climb_cells_test_player(s);
        EXPECT_EQ(s->player.on_climb_cell, r.on ? 1 : 0);
    }
}

TEST_F(ClimbCells, CellsBeyond256AreRefused) {
    for (int i = 0; i < CLIMB_CELL_MAX; i++)
        climb_cell_add(s, 16.0f * i, 0);
    // This is the 257th add, far from the others, so a player placed there can only be on it if it
    // was stored.
    climb_cell_add(s, 1000, 1000);
    EXPECT_EQ(s->climb_cells.count, CLIMB_CELL_MAX);
    place_player(1000, 1000);
    climb_cells_test_player(s);
    EXPECT_EQ(s->player.on_climb_cell, 0);
}

TEST_F(ClimbCellsInLevel, TheFlagFollowsThePlayerEveryFrame) {
    frames(3);
    EXPECT_EQ(s->player.on_climb_cell, 0) << "no cells, no climbing";
    // After this add the next frame is expected to set the flag for the rig's player.
    climb_cell_add(s, 32, RIG_FLOOR_Y - 16);
    frames(1);
    EXPECT_EQ(s->player.on_climb_cell, 1);
    place_player(200, RIG_FLOOR_Y - 16);
    frames(1);
    EXPECT_EQ(s->player.on_climb_cell, 0);
}
