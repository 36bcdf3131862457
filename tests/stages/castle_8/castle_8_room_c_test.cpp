/*
 * Tests castle 8's room C by building it through the shared stage fixture, moving the player's
 * right edge with right_edge_at and stepping castle_8_room_c_tick, then reading the pools on the
 * state. Setup, coin numbering and the two trigger platforms are each checked on their own.
 */
#include "stages/castle_8/castle_8_room_c.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "frames/frames.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "tests/stages/stage_fixture.h"

namespace {
// The fixture adds no SetUp of its own, so each test calls build itself.
class Castle8RoomCTest : public StageTest {};
} // namespace

TEST_F(Castle8RoomCTest, TheSetupPlacesPlatformsSpinnersTheBladeAndTwoDoors) {
    build(castle_8_room_c_new);
    EXPECT_FLOAT_EQ(t->player.box.x, 96.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 48.0f);
    EXPECT_EQ(t->bricks.count, 4);
    ASSERT_EQ(t->trigger_platforms.count, 2);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[0].y, 180.8f);
    EXPECT_FLOAT_EQ(t->trigger_platforms.trigger_x[1], 2027.2f);
    EXPECT_EQ(t->trigger_platforms.sprite[0].anim.getter, frame_castle_8_room_c_platform);
    ASSERT_EQ(t->spinners.count, 3);
    EXPECT_FLOAT_EQ(t->spinners.box[2].x, 1664.0f);
    EXPECT_EQ(t->player_triggers.count, 1);
    EXPECT_EQ(t->view_triggers.count, 1) << "the shell walker waits for the view";
    EXPECT_EQ(t->shell_walkers.count, 0);
    ASSERT_EQ(t->warp_pipes.count, 2);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 80.0f);
    EXPECT_EQ(t->warp_pipes.target[0], castle_8_room_d_new);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[1].x, 3408.0f);
    EXPECT_EQ(t->warp_pipes.target[1], castle_8_room_a_new);
}

TEST_F(Castle8RoomCTest, ItsCoinsAreTheCastlesLastFour) {
    // The four coin positions are given in placement order with their flags, under profile world 7
    // and stage 4, with 9 as the last argument.
    expect_coin_numbering(
        castle_8_room_c_new, 7, 4,
        {{3392, 128, false}, {3408, 128, false}, {80, 176, false}, {96, 176, false}}, 9);
}

// The girder drops at most five updates after the line whether or not the
// player stands on it; the bar waits while the player is at its line.
TEST_F(Castle8RoomCTest, TheGirderDropsPastItsLineAndTheBarWaitsForItsOwn) {
    build(castle_8_room_c_new);
    // At 670.4 the edge is short of the girder's line, so twelve ticks leave it at its start
    // height 180.8.
    right_edge_at(670.4f);
    for (int f = 0; f < 12; f++)
        castle_8_room_c_tick(t);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[0].y, 180.8f);
    right_edge_at(671.0f);
    int ticks = 0;
    // The loop stops on the first tick that moves the girder, and the cap of 20 keeps a failing
    // case from running on; six ticks is the line's tick plus at most five updates.
    while (t->trigger_platforms.box[0].y == 180.8f && ticks < 20) {
        castle_8_room_c_tick(t);
        ticks++;
    }
    EXPECT_LE(ticks, 6);
    const float y = t->trigger_platforms.box[0].y;
    castle_8_room_c_tick(t);
    // Once falling, the girder goes down 6 px a tick.
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[0].y - y, 6.0f);

    right_edge_at(2027.2f);
    for (int f = 0; f < 12; f++)
        castle_8_room_c_tick(t);
    // The edge sits exactly on the bar's line, and after twelve ticks the bar is still at x 2016.
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[1].x, 2016.0f);
}
