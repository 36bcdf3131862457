// Stage 9-4: what it adds after its layout (the eraser button, the world
// coin, the sign, the two-hit walkers on the view's edge), and the cannon
// fire from the view's right edge, whose place in its table and countdown
// outlive the state.
#include "stages/world9/stage_9_4.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/launchers.h"
#include "core/assets.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage94Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage_9_4_cannon_reset();
        fresh();
    }
    void fresh(int32_t mode = PLAY_MODE_NORMAL, const profile *base = nullptr) {
        profile copy = base ? *base : profile{};
        copy.world = 8;
        copy.stage = 3;
        ASSERT_NE(build(stage_9_4_new, mode, &copy), nullptr);
    }
    // One tick with the view's right edge at r and the player held out of
    // the way above it; the y of the shot it fired, or -1.
    float tick_at(float r) {
        box_make(&t->camera.view[0], r - 480.0f, 0.0f, 480.0f, 270.0f);
        t->camera.mode[0] = CAMERA_KEEP_INSIDE;
        right_edge_at(r - 300.0f);
        t->bullets.count = 0;
        stage_9_4_tick(t);
        for (int i = 0; i < t->bullets.count; i++)
            if (t->bullets.box[i].x >= r - 3.0f) return t->bullets.box[i].y;
        return -1.0f;
    }
};
} // namespace

TEST_F(Stage94Test, TheLateObjectsAreTheButtonTheWorldCoinTheSignAndTenWalkers) {
    EXPECT_EQ(t->winged_patrollers.count, 6);
    EXPECT_EQ(t->bricks.count, 8);
    EXPECT_EQ(t->pipe_plants.count, 1);
    EXPECT_EQ(t->falling_coins.count, 1);
    EXPECT_EQ(coin_number_at(688, 128, true), 0);
    EXPECT_EQ(coin_number_at(1360, 208, false), 1);
    ASSERT_EQ(t->eraser_buttons.count, 1);
    EXPECT_FLOAT_EQ(t->eraser_buttons.box[0].x, 3310.0f);
    EXPECT_FLOAT_EQ(t->eraser_buttons.box[0].y, 75.0f);
    ASSERT_EQ(t->world_coins.count, 1);
    EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 2752.0f);
    ASSERT_EQ(t->signs.count, 1);
    EXPECT_FLOAT_EQ(t->signs.box[0].x, 80.0f);
    EXPECT_EQ(t->signs.bitmap[0], BMP_HISTORY_ERASER_SIGN);
    EXPECT_EQ(std::vector<float>(t->view_triggers.x, t->view_triggers.x + t->view_triggers.count),
              (std::vector<float>{2840, 1144, 632, 1992, 1848, 784, 960, 1280, 1584, 1728, 2192,
                                  2288, 2448, 2656, 2816}));
}

TEST_F(Stage94Test, TheWorldCoinIsLeftOutOfTheRunOnceFound) {
    profile found{};
    found.flags[PFLAG_DRAGON_COIN + 8] = 1;
    fresh(PLAY_MODE_RUN, &found);
    EXPECT_EQ(t->world_coins.count, 0);
    fresh(PLAY_MODE_RUN);
    EXPECT_EQ(t->world_coins.count, 1);
}

// The first call of a run fires entry 1 at once; then every 76 calls at the
// start, a call sooner per 20 px of the edge, 20 from 1600, none from 2500.
TEST_F(Stage94Test, TheCannonFiresFasterAsTheViewGoesOnUntil2500) {
    EXPECT_FLOAT_EQ(tick_at(480.0f), 64.0f);
    int gap = 0;
    float y = -1.0f;
    while (y < 0.0f && gap < 200) {
        gap++;
        y = tick_at(480.0f);
    }
    EXPECT_EQ(gap, 76);
    EXPECT_FLOAT_EQ(y, 144.0f) << "entry 2";

    stage_9_4_cannon_countdown = 1;
    EXPECT_GE(tick_at(1599.0f), 0.0f);
    EXPECT_EQ(stage_9_4_cannon_countdown, 21);
    stage_9_4_cannon_countdown = 1;
    EXPECT_GE(tick_at(1600.0f), 0.0f);
    EXPECT_EQ(stage_9_4_cannon_countdown, 20);

    stage_9_4_cannon_countdown = 1;
    const int32_t index = stage_9_4_cannon_index;
    EXPECT_LT(tick_at(2500.0f), 0.0f);
    EXPECT_EQ(stage_9_4_cannon_countdown, 1) << "nothing changes at 2500";
    EXPECT_EQ(stage_9_4_cannon_index, index);
}

TEST_F(Stage94Test, TheTableWrapsAndAFullPoolStillAdvancesIt) {
    stage_9_4_cannon_index = 15;
    stage_9_4_cannon_countdown = 1;
    EXPECT_FLOAT_EQ(tick_at(480.0f), 32.0f) << "entry 0 after entry 15";
    EXPECT_EQ(stage_9_4_cannon_index, 0);

    stage_9_4_cannon_countdown = 1;
    box_make(&t->camera.view[0], 0.0f, 0.0f, 480.0f, 270.0f);
    right_edge_at(180.0f);
    t->bullets.count = BULLET_MAX;
    stage_9_4_tick(t);
    EXPECT_EQ(stage_9_4_cannon_index, 1);
    EXPECT_EQ(stage_9_4_cannon_countdown, 76);
}

// The fire resumes where the last play left it, and holds while paused.
TEST_F(Stage94Test, NeitherASetupNorThePauseTouchesTheCannon) {
    tick_at(480.0f);
    tick_at(480.0f);
    EXPECT_EQ(stage_9_4_cannon_index, 1);
    EXPECT_EQ(stage_9_4_cannon_countdown, 75);
    fresh();
    EXPECT_EQ(stage_9_4_cannon_index, 1);
    EXPECT_EQ(stage_9_4_cannon_countdown, 75);
    t->phase = PHASE_PAUSED;
    for (int f = 0; f < 10; f++)
        frame(t, render);
    EXPECT_EQ(stage_9_4_cannon_countdown, 75);
}
