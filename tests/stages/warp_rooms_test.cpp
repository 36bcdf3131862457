/*
 * Tests warp rooms 4 and 8 directly from their factories. A room is entered with a profile as
 * stage 1-4 or 4-4 would leave it, and the tests check the flags it sets, where the next map will
 * walk the player, the start position and sign, and the coin count carried over from the stage
 * that led in. They also check the goal's walk-out, the room's colour, and that the stage clock
 * keeps running across the room. The map's shared walk target is reset after each test, and the
 * clock test puts in its own time source and removes it again.
 */
#include "stages/warp_rooms.h"

#include <gtest/gtest.h>

#include <set>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/clock.h"
#include "screens/map.h"
#include "screens/pause.h"
#include "screens/stage_clear.h"
#include "tests/stages/stage_fixture.h"

namespace {
// A fake wall clock: the clock test sets the seconds by hand and the clock reads them through
// wall_clock.
int64_t wall_seconds = 0;
int64_t wall_clock() {
    return wall_seconds;
}

class WarpRoomTest : public StageTest {
  protected:
    void TearDown() override {
        // Entering a room writes the map's shared walk target, so it is cleared before the next
        // test.
        map_statics_reset();
        StageTest::TearDown();
    }
    // The room entered from stage (0, 3) or (3, 3) with these flags set.
    game_state *enter(state_factory room, std::initializer_list<int> set) {
        profile copy{};
        // Zero-based: room 4 is entered from 1-4, world 0, and room 8 from 4-4, world 3, both
        // stage 3.
        copy.world = room == warp_room_4_new ? 0 : 3;
        copy.stage = 3;
        // A nonzero coins_spent lets the tests show the room buys its castles without touching it.
        copy.coins_spent = 12;
        for (int f : set)
            copy.flags[f] = 1;
        return build(room, PLAY_MODE_NORMAL, &copy);
    }
    std::set<int> flags_set() const {
        std::set<int> out;
        // Collects the flags from PFLAG_WORLD_OPEN up to, but not including, PFLAG_DRAGON_COIN.
        for (int f = PFLAG_WORLD_OPEN; f < PFLAG_DRAGON_COIN; f++)
            if (t->profile.flags[f]) out.insert(f);
        return out;
    }
};

constexpr color NONE = {0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

TEST_F(WarpRoomTest, BothRoomsAreTheSecretTracksPlainStatesWithTheirOwnLayoutAndRestart) {
    expect_factory_looks({"warp room 4", warp_room_4_new, warp_room_4_setup, warp_room_4_draw,
                          warp_room_4_tick, nullptr, "secretCourse.ogg", 2, 79, NONE,
                          STYLE_BY_WORLD});
    expect_factory_looks({"warp room 8", warp_room_8_new, warp_room_8_setup, warp_room_8_draw,
                          warp_room_8_tick, nullptr, "secretCourse.ogg", 2, 79, NONE,
                          STYLE_BY_WORLD});
    // The coin index goes on from the ten coins of the stage that led in.
    expect_setup(warp_room_4_new, "warp_room_4", 10, false);
    expect_setup(warp_room_8_new, "warp_room_8", 10, false);
}

TEST_F(WarpRoomTest, TheRoomOpensItsWorldAndBuysTheCastlesOfTheOpenWorldsBelowIt) {
    const struct {
        state_factory room;
        std::initializer_list<int> before;
        std::set<int> after;
    } cases[] = {
        {warp_room_4_new, {}, {9, 24}},
        {warp_room_4_new, {8}, {8, 9, 24, 26}},
        {warp_room_4_new, {7, 8}, {7, 8, 9, 24, 25, 26}},
        {warp_room_8_new, {}, {13, 27}},
        {warp_room_8_new, {10, 12}, {10, 12, 13, 27, 28, 30}},
        {warp_room_8_new, {9, 10, 11, 12, 24}, {9, 10, 11, 12, 13, 24, 27, 28, 29, 30}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.room == warp_room_4_new ? "room 4 " : "room 8 ") << c.after.size());
        ASSERT_NE(enter(c.room, c.before), nullptr);
        EXPECT_EQ(flags_set(), c.after);
        // The spent coins stay at the 12 given by enter.
        EXPECT_EQ(t->profile.coins_spent, 12) << "bought without coins";
        // A second pass through the room changes nothing further.
        const profile once = t->profile;
        // Rebuilding from the profile the room left must give the same set, so the room's effect
        // is idempotent.
        build(c.room, PLAY_MODE_NORMAL, &once);
        EXPECT_EQ(flags_set(), c.after);
    }
}

TEST_F(WarpRoomTest, TheNextMapWalksThePlayerToTheFarWorldsFirstNode) {
    const struct {
        state_factory room;
        int32_t world;
    } cases[] = {{warp_room_4_new, 3}, {warp_room_8_new, 7}};
    for (const auto &c : cases) {
        // Reset for each case, since map_s is shared between rooms.
        map_statics_reset();
        enter(c.room, {});
        // Zero-based: world 3 is 4-1's world and world 7 is 8-1's.
        EXPECT_EQ(map_s.map_walk_world, c.world);
        EXPECT_EQ(map_s.map_walk_stage, 0);
    }
}

TEST_F(WarpRoomTest, ThePlayerStartsUnderTheLedgeTheViewAtTheLeftAndTheSignAhead) {
    enter(warp_room_4_new, {});
    EXPECT_FLOAT_EQ(t->player.box.x, 104.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 96.0f);
    EXPECT_FLOAT_EQ(t->camera.view[0].x, 0.0f) << "its right edge, 116, is short of 144";
    EXPECT_FLOAT_EQ(t->camera.view[0].y, 0.0f);
    ASSERT_EQ(t->signs.count, 1);
    EXPECT_FLOAT_EQ(t->signs.box[0].x, 144.0f);
    EXPECT_FLOAT_EQ(t->signs.box[0].y, 176.0f);
    EXPECT_FLOAT_EQ(t->signs.box[0].w, 16.0f);
    // The room has one sign, 16 px wide, at (144, 176).
    EXPECT_EQ(t->signs.bitmap[0], BMP_WARP_ZONE_SIGN);
    EXPECT_EQ(t->exit_next, nullptr);
}

TEST_F(WarpRoomTest, ThePauseRowAndTheTallyCountStageOneFoursTenCoins) {
    enter(warp_room_4_new, {});
    // Seven of 1-4's coins are marked collected. The tally rates them against its ten as 70
    // percent.
    for (int n = 0; n < 7; n++)
        t->profile.coins[0][3][n] = 1;
    pause_open(t);
    pause_tick(t);
    EXPECT_EQ(pause_s.coin_count, 10);
    pause_reset();
    EXPECT_EQ(stage_clear_swag_percent(t), 70);
}

TEST_F(WarpRoomTest, TheGoalFiresOnThePlatformAndTheWalkOutEndsPastNineHundredAndTwo) {
    enter(warp_room_4_new, {});
    // The player starts short of the goal line and walks right until play leaves the main phase,
    // for at most 120 frames.
    put(820.0f, 144.0f);
    in.hold(ACTION_RIGHT);
    EXPECT_GT(run_while_main(120), 0);
    EXPECT_EQ(t->phase, PHASE_SCRIPTED);
    EXPECT_GT(t->player.box.x2, 848.0f);
    // Released so the scripted walk-out moves the player on its own until it hides, for at most
    // 400 frames.
    in.release_all(t);
    int f = 0;
    while (t->player.visible && f++ < 400)
        frame(t, render);
    EXPECT_FALSE(t->player.visible);
    EXPECT_GT(t->player.box.x2, 902.0f);
    EXPECT_LT(t->player.box.x2, 912.0f) << "short of the raised block";
}

TEST_F(WarpRoomTest, TheRoomIsBlueBlackBehindItsTiles) {
    enter(warp_room_8_new, {});
    al_set_target_bitmap(render->screen);
    warp_room_8_draw(t, render);
    // Checked at one pixel behind the tiles: channel 0 about 26 and channel 2 about 51, each
    // within 1.
    EXPECT_NEAR(px(render->screen, 300, 20, 0), 26, 1);
    EXPECT_NEAR(px(render->screen, 300, 20, 2), 51, 1);
}

TEST_F(WarpRoomTest, TheStageClockRunsOnFromTheMapEntryOfTheStageThatLedIn) {
    level_clock_set_time_source(wall_clock);
    wall_seconds = 1000;
    // 1000 s at start, plus 40 before the room, plus 5 after its restart, gives 0:45 in all.
    level_clock_start(); // 1-4 entered from the map
    wall_seconds += 40;
    level_clock_advance();
    enter(warp_room_4_new, {});
    build(warp_room_4_new); // a death's restart of the room
    wall_seconds += 5;
    level_clock_advance();
    EXPECT_EQ(level_clock_minutes(), 0u);
    EXPECT_EQ(level_clock_seconds(), 45u) << "not restarted at 0:00";
    // Resetting the clock and clearing the source hands the next test a clock that reads real time
    // again.
    level_clock_reset();
    level_clock_set_time_source(nullptr);
}
