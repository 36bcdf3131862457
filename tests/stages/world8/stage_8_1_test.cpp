// Stage 8-1: the spouts' clocks and what they keep across a restart, the
// row of trap blades, the trap block and the hidden block's coin, and the
// lava under the gaps.
#include "stages/world8/stage_8_1.h"

#include <gtest/gtest.h>

#include "actors/actor_lava_sea.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage81Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        actor_lava_sea_reset();
        fresh();
    }
    void TearDown() override {
        actor_lava_sea_reset();
        StageTest::TearDown();
    }
    void fresh(int32_t mode = PLAY_MODE_NORMAL, const profile *base = nullptr) {
        profile copy = base ? *base : profile{};
        copy.world = 7;
        copy.stage = 0;
        ASSERT_NE(build(stage_8_1_new, mode, &copy), nullptr);
    }
    // The player's right edge at x2, feet at y2, standing still.
    void put_right_edge(float x2, float y2) {
        box_make(&t->player.box, x2 - t->player.box.w, y2 - t->player.box.h, t->player.box.w,
                 t->player.box.h);
        t->player.motion_x.speed = t->player.motion_y.speed = 0.0f;
    }
};
} // namespace

// The periods stay single-precision: 0.7 s is 41 frames and 0.9 s is 53.
TEST_F(Stage81Test, TheSevenSpoutsRunOnTheirOwnClocks) {
    const actor_lava_sea_statics &sea = actor_lava_sea_record();
    ASSERT_EQ(sea.spouts.count, 7);
    const float xs[] = {528, 1056, 1664, 2160, 2560, 2672, 2848};
    const int frames[] = {60, 41, 72, 66, 66, 53, 48};
    for (int k = 0; k < 7; k++) {
        EXPECT_FLOAT_EQ(sea.spouts.box[k].x, xs[k]) << k;
        EXPECT_EQ(sea.spouts.timer[k].frames, frames[k]) << k;
        EXPECT_EQ(sea.spouts.on[k], 0) << k;
    }
    // Off for the first period, on from its end.
    for (int f = 1; f <= 59; f++) {
        stage_8_1_tick(t);
        ASSERT_EQ(sea.spouts.drops[0].count, 0) << f;
    }
    EXPECT_EQ(sea.spouts.on[0], 1);
    for (int f = 0; f < 3; f++)
        stage_8_1_tick(t);
    EXPECT_GT(sea.spouts.drops[0].count, 0);
}

TEST_F(Stage81Test, ASpoutThatWasOnStaysOnThroughARestart) {
    actor_lava_sea_record().spouts.on[0] = 1;
    fresh();
    const actor_lava_sea_statics &sea = actor_lava_sea_record();
    ASSERT_EQ(sea.spouts.count, 7);
    EXPECT_EQ(sea.spouts.on[0], 1);
    for (int f = 0; f < 4; f++)
        stage_8_1_tick(t);
    EXPECT_GT(sea.spouts.drops[0].count, 0) << "flames from the first frames";
}

TEST_F(Stage81Test, TheSixBladesSpringTogetherOncePastOneNinetyTwo) {
    put_right_edge(192.0f, 224.0f);
    stage_8_1_tick(t);
    EXPECT_EQ(t->trap_blades.count, 0) << "192 is not past it";
    put_right_edge(193.0f, 224.0f);
    t->sounds.count = 0;
    stage_8_1_tick(t);
    ASSERT_EQ(t->trap_blades.count, 6);
    int knives = 0;
    for (int i = 0; i < t->sounds.count; i++)
        knives += t->sounds.ids[i] == SND_KNIFE;
    EXPECT_EQ(knives, 6);
    for (int k = 0; k < 6; k++) {
        bool found = false;
        for (int i = 0; i < 6; i++) {
            const box &b = t->trap_blades.box[i];
            found |= b.x == 198.0f + 16.0f * k && b.y == 212.0f && b.w == 2.0f && b.h == 12.0f;
        }
        EXPECT_TRUE(found) << k;
    }
}

// The fourth block of the row holds the smasher; the hidden block, once
// found, becomes coin 7 (a spent block when 7 is already taken).
TEST_F(Stage81Test, TheTrapBlockHoldsTheSmasherAndTheHiddenBlockTheEighthCoin) {
    bool trap = false;
    for (int i = 0; i < t->item_blocks.count; i++)
        trap |= t->item_blocks.box[i].x == 160.0f && t->item_blocks.box[i].y == 160.0f &&
                t->item_blocks.coin_number[i] < 0;
    EXPECT_TRUE(trap);
    ASSERT_EQ(t->hidden_blocks.count, 1);
    hidden_block_reveal(t, 0);
    EXPECT_EQ(coin_number_at(176.0f, 96.0f, true), 7);
    EXPECT_EQ(t->coin_index, 8);

    profile taken{};
    taken.coins[7][0][7] = 1;
    fresh(PLAY_MODE_NORMAL, &taken);
    const int spent = t->used_blocks.count;
    hidden_block_reveal(t, 0);
    EXPECT_EQ(coin_number_at(176.0f, 96.0f, true), -2);
    EXPECT_EQ(t->used_blocks.count, spent + 1);
}

TEST_F(Stage81Test, TheLavaTakesWhoeverSinksIntoAGap) {
    for (int f = 0; f < 30; f++)
        frame(t, render);
    EXPECT_EQ(t->player.dying, 0) << "standing at the start";
    // Over the first gap, top just below the lava line.
    box_make(&t->player.box, 420.0f, 261.0f, t->player.box.w, t->player.box.h);
    frame(t, render);
    EXPECT_EQ(t->player.dying, 1);
    EXPECT_EQ(t->player.visible, 0) << "swallowed";
}
