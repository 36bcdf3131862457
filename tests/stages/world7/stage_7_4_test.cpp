// Stage 7-4: hidden blocks numbered as they are found, falling coins that can
// never be had, the smashers and their bricks, and the dragon coin by mode.
#include "stages/world7/stage_7_4.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/state.h"
#include "core/trigger.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage74Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        fresh();
    }
    // Rebuilds 7-4 (world index 6, stage index 3) from an optional base profile, so that a case
    // can start with flags already set.
    void fresh(int32_t mode = PLAY_MODE_NORMAL, const profile *base = nullptr) {
        profile copy = base ? *base : profile{};
        copy.world = 6;
        copy.stage = 3;
        ASSERT_NE(build(stage_7_4_new, mode, &copy), nullptr);
    }
    void put(float x, float y) { box_make(&t->player.box, x, y, t->player.box.w, t->player.box.h); }
    // The player rising into the hidden block at (x, y) from just below it.
    void bump(float x, float y) {
        put(x + 1.0f, y + 10.0f);
        t->player.motion_y.speed = -3.0f;
        frame(t, render);
    }
};
} // namespace

TEST_F(Stage74Test, SetupPlacesItsObjectsAfterTheLevelInOrder) {
    // Setup numbers only the two placed coins; hidden blocks take their numbers later, when they
    // are found.
    EXPECT_EQ(t->coin_index, 2);
    EXPECT_EQ(t->coins.count, 2);
    EXPECT_EQ(t->world_coins.count, 1);
    EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 2624.0f);
    EXPECT_EQ(t->balloons.count, 1);
    ASSERT_EQ(t->hidden_blocks.count, 2);
    EXPECT_EQ(t->falling_coins.count, 81);
    const float triggers[] = {928, 1328, 2816, 3200};
    ASSERT_EQ(t->player_triggers.count, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_FLOAT_EQ(t->player_triggers.x[i], triggers[i]) << i;
    EXPECT_EQ(t->smashers.count, 0);
}

TEST_F(Stage74Test, HiddenBlocksTakeTheirCoinNumbersInTheOrderTheyAreFound) {
    // The block bumped first takes the next free number, 2, and the count moves to 3; the second
    // block found then takes 3, whatever order setup placed them in.
    bump(3200.0f, 96.0f);
    ASSERT_EQ(t->hidden_blocks.count, 1);
    EXPECT_EQ(coin_number_at(3200.0f, 96.0f, true), 2);
    EXPECT_EQ(t->coin_index, 3);
    bump(3184.0f, 176.0f);
    EXPECT_EQ(t->hidden_blocks.count, 0);
    EXPECT_EQ(coin_number_at(3184.0f, 176.0f, true), 3);
    EXPECT_EQ(t->coin_index, 4);
}

TEST_F(Stage74Test, AFallingCoinFliesOffAsThePlayerNearsAndTouchingOneGivesNothing) {
    int first = -1;
    for (int i = 0; i < t->falling_coins.count; i++)
        if (t->falling_coins.box[i].x == 1184.0f && t->falling_coins.box[i].y == 64.0f) first = i;
    ASSERT_GE(first, 0);
    const float y0 = t->falling_coins.box[first].y;
    // A right edge of exactly 1176 leaves the coin still; at 1176.5 it is set off, so only an edge
    // strictly past 1176 counts.
    put(1176.0f - t->player.box.w, 40.0f); // right edge exactly 1176
    t->player.motion_y.speed = 0.0f;
    frame(t, render);
    EXPECT_FLOAT_EQ(t->falling_coins.box[first].x, 1184.0f) << "not yet";
    put(1176.5f - t->player.box.w, 40.0f);
    t->player.motion_y.speed = 0.0f;
    frame(t, render);
    EXPECT_GT(t->falling_coins.box[first].x, 1184.0f) << "hopping away to the right";
    EXPECT_LT(t->falling_coins.box[first].y, y0);
    // The profile is taken before the hill coin is touched, so its coins can be compared byte for
    // byte afterwards.
    const profile before = t->profile;
    // Over a coin of the first hill: touched, flown, never counted.
    put(180.0f, 170.0f);
    // Thirty frames give the touched coin time to fly off, which is when a collected coin would
    // have been counted.
    for (int f = 0; f < 30; f++)
        frame(t, render);
    EXPECT_EQ(t->coin_index, 2);
    EXPECT_EQ(std::memcmp(&before.coins, &t->profile.coins, sizeof before.coins), 0);
}

TEST_F(Stage74Test, NoSmasherBeforeNineTwentyEightAndTwoOfThemBreakTheirBricks) {
    // The right edge sits exactly on the first trigger at 928, and firing it must not start a
    // smasher.
    put(928.0f - t->player.box.w, 40.0f);
    triggers_fire(t, &t->player_triggers, t->player.box.x2);
    EXPECT_EQ(t->smashers.count, 0) << "a right edge of exactly 928 is not past it";
    // Beside each pair, held in the air, so the view keeps the smasher in reach.
    ASSERT_EQ(t->bricks.count, 4);
    const struct {
        float player_x, brick_x, brick_y;
    } pairs[] = {{1330.0f, 1344.0f, 80.0f}, {3230.0f, 3248.0f, 144.0f}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.brick_x);
        for (int f = 0; f < 60; f++) {
            // The player is placed again each frame 40 px above the bricks, so gravity never moves
            // them and the view stays put.
            put(p.player_x, p.brick_y - 40.0f);
            frame(t, render);
        }
        for (int i = 0; i < t->bricks.count; i++)
            EXPECT_FALSE(t->bricks.box[i].x == p.brick_x || t->bricks.box[i].x == p.brick_x + 16.0f)
                << "broken on the way down";
        EXPECT_EQ(t->player.dying, 0);
    }
    // Once both pairs are done no brick is left.
    EXPECT_EQ(t->bricks.count, 0);
}

TEST_F(Stage74Test, TheDragonCoinReturnsOutsideTheRunButNotInItOnceFound) {
    profile found{};
    found.flags[PFLAG_DRAGON_COIN + 6] = 1;
    // The dragon coin's flag is offset by world index 6; only a run that has already found it
    // loses it, while normal play and New Game Plus place it either way.
    const struct {
        int32_t mode;
        bool was_found;
        int placed;
    } cases[] = {{PLAY_MODE_NORMAL, true, 1},
                 {PLAY_MODE_NEW_GAME_PLUS, true, 1},
                 {PLAY_MODE_RUN, true, 0},
                 {PLAY_MODE_RUN, false, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.was_found);
        fresh(c.mode, c.was_found ? &found : nullptr);
        EXPECT_EQ(t->world_coins.count, c.placed);
    }
}
