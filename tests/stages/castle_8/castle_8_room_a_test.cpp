#include "stages/castle_8/castle_8_room_a.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/castle_8/castle_8_final.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle8RoomATest : public StageTest {};

const std::vector<coin_place> HALL_COINS = {{1040, 64, false}, {1056, 64, false}, {2880, 96, true},
                                            {2896, 96, true},  {2912, 96, true},  {2928, 96, true},
                                            {2944, 96, true},  {672, 240, false}};
} // namespace

TEST_F(Castle8RoomATest, TheTailPlacesTrapsWindowsBarsAndTheDoorToTheNextRoom) {
    const struct {
        state_factory room, door_to;
    } cases[] = {{castle_8_room_a_new, castle_8_room_b_new},
                 {castle_8_room_d_new, castle_8_final_new}};
    for (const auto &c : cases) {
        build(c.room);
        EXPECT_FLOAT_EQ(t->player.box.x, 48.0f);
        EXPECT_FLOAT_EQ(t->player.box.y, 192.0f);
        EXPECT_EQ(t->flame_jumpers.count, 6);
        EXPECT_EQ(t->launchers.count, 3);
        EXPECT_EQ(t->falling_coins.count, 1);
        EXPECT_EQ(t->breaking_windows.count, 4);
        EXPECT_FLOAT_EQ(t->breaking_windows.box[3].x, 1840.0f);
        EXPECT_EQ(t->fire_bars.count, 33);
        EXPECT_FLOAT_EQ(t->fire_bars.centre_x[0], 530.4f);
        EXPECT_FLOAT_EQ(t->fire_bars.angular_speed[0], -0.03f);
        EXPECT_FLOAT_EQ(t->fire_bars.radius[20], 120.0f) << "bar 3's first segment, farthest out";
        EXPECT_EQ(t->player_triggers.count, 5);
        ASSERT_EQ(t->warp_pipes.count, 1);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3424.0f);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 176.0f);
        EXPECT_EQ(t->warp_pipes.target[0], c.door_to);
        EXPECT_EQ(t->goal.enabled, 0) << "the door is the only way on";
        EXPECT_EQ(t->exit_next, nullptr);
    }
}

// Coins 0 to 7: taken ones stay away (loose) or are spent (blocks) outside
// the run.
TEST_F(Castle8RoomATest, RoomANumbersItsCoinsZeroToSeven) {
    expect_coin_numbering(castle_8_room_a_new, 7, 4, HALL_COINS, 0);
}

// Room D places the same coins under room A's numbers and flags, then sets
// the count on to 11: coin 0 taken in room A is missing there, its
// neighbour is still 1, and coin 2's block is spent; the run places all.
TEST_F(Castle8RoomATest, RoomDSharesRoomAsCoinNumbersAndFlags) {
    profile p{};
    p.world = 7;
    p.stage = 4;
    p.coins[7][4][0] = p.coins[7][4][2] = 1;
    build(castle_8_room_d_new, PLAY_MODE_NORMAL, &p);
    EXPECT_EQ(coin_number_at(1040, 64, false), -2);
    EXPECT_EQ(coin_number_at(1056, 64, false), 1);
    EXPECT_EQ(coin_number_at(2880, 96, true), -2) << "spent";
    EXPECT_EQ(coin_number_at(2896, 96, true), 3);
    EXPECT_EQ(coin_number_at(672, 240, false), 7);
    EXPECT_EQ(t->coin_index, 11);
    build(castle_8_room_d_new, PLAY_MODE_RUN, &p);
    EXPECT_EQ(coin_number_at(1040, 64, false), 0);
    EXPECT_EQ(coin_number_at(2880, 96, true), 2);
}

// The smashers and blades wait on the player's right edge: 312 does not
// fire the first; both blades come in one frame, B2's first.
TEST_F(Castle8RoomATest, TheTrapsFireInOrderAsThePlayerPassesTheirLines) {
    build(castle_8_room_a_new);
    right_edge_at(312.0f);
    castle_8_room_a_tick(t);
    EXPECT_EQ(t->smashers.count, 0);
    right_edge_at(312.5f);
    castle_8_room_a_tick(t);
    ASSERT_EQ(t->smashers.count, 1);
    EXPECT_FLOAT_EQ(t->smashers.box[0].x, 320.0f);
    right_edge_at(1241.5f);
    castle_8_room_a_tick(t);
    EXPECT_EQ(t->trap_blades.count, 0);
    right_edge_at(1241.7f);
    castle_8_room_a_tick(t);
    ASSERT_EQ(t->trap_blades.count, 2);
    EXPECT_FLOAT_EQ(t->trap_blades.box[0].x, 1254.0f) << "B2, added last, placed first";
    EXPECT_FLOAT_EQ(t->trap_blades.box[1].x, 1238.0f);
    right_edge_at(3040.5f);
    castle_8_room_a_tick(t);
    EXPECT_EQ(t->player_triggers.count, 0);
}
