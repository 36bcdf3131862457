#include "stages/castle_8/castle_8_spare_room.h"

#include <gtest/gtest.h>

#include "actors/sway_columns.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/castle_8/castle_8_final.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle8SpareRoomTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        build(castle_8_spare_room_new);
    }
};
} // namespace

TEST_F(Castle8SpareRoomTest, TheSetupPlacesFlyersThePillarAndTheDoorToTheFinalRoom) {
    EXPECT_EQ(t->falling_coins.count, 4);
    EXPECT_EQ(t->winged_patrollers.count, 2);
    EXPECT_EQ(t->winged_circlers.count, 2);
    ASSERT_EQ(t->warp_pipes.count, 1);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3296.0f);
    EXPECT_EQ(t->warp_pipes.target[0], castle_8_final_new);
    ASSERT_EQ(t->sway_columns.count, 1);
    EXPECT_FLOAT_EQ(t->sway_columns.box[0].x, -32.0f);
    EXPECT_FLOAT_EQ(t->sway_columns.mx[0].speed, 0.5f);
    EXPECT_EQ(castle_8_spare_room_trap_fired, 0);
}

// A pool with no room for the pillar: nothing is written through the -1.
TEST_F(Castle8SpareRoomTest, APillarThePoolCannotTakeIsSkipped) {
    drop();
    t = make(castle_8_spare_room_new);
    t->sway_columns.count = SWAY_COLUMN_MAX;
    set_up();
    EXPECT_EQ(t->sway_columns.count, SWAY_COLUMN_MAX);
    EXPECT_FLOAT_EQ(t->sway_columns.mx[SWAY_COLUMN_MAX - 1].speed, 0.0f);
}

// The shot and the guard come before the level's update: 1632 does not
// fire; past it one bullet at (1952, 112) with its cannon at 1964, once an
// entry; a top at 15 is 16 before the player moves.
TEST_F(Castle8SpareRoomTest, OneShotPastItsLineAndTheCeilingGuardBeforeTheUpdate) {
    right_edge_at(1632.0f);
    castle_8_spare_room_tick(t);
    EXPECT_EQ(castle_8_spare_room_trap_fired, 0);
    t->sounds.count = 0;
    right_edge_at(1632.5f);
    t->camera.view[0].x = 1400.0f; // the bullet inside its window
    castle_8_spare_room_tick(t);
    EXPECT_EQ(castle_8_spare_room_trap_fired, 1);
    EXPECT_EQ(sounds_at(SND_CANNON, 1964.0f), 1);
    right_edge_at(1700.0f);
    castle_8_spare_room_tick(t);
    EXPECT_EQ(sounds_at(SND_CANNON, 1964.0f), 1) << "once an entry";
    castle_8_spare_room_setup(t, render, audio);
    EXPECT_EQ(castle_8_spare_room_trap_fired, 0) << "a restart re-arms it";

    player &p = t->player;
    box_make(&p.box, 600.0f, 15.0f, p.box.w, p.box.h);
    p.motion_y.speed = 0.0f;
    p.motion_y.accel = 0.0f;
    castle_8_spare_room_tick(t);
    EXPECT_GE(p.box.y, 16.0f);
}

// The pillar slides 0.5 px an update and first shoves a player left at the
// start after about 65 updates.
TEST_F(Castle8SpareRoomTest, ThePillarShovesAPlayerWhoStaysAtTheStart) {
    int updates = 0;
    while (t->player.box.x < 60.0f && updates < 200) {
        t->player.motion_x.speed = 0.0f;
        castle_8_spare_room_tick(t);
        updates++;
    }
    EXPECT_NEAR(updates, 65, 2);
}
