// Stage 8-3 at stage level: the coin gate with none, nine and all ten coins,
// the girder's start, and the monster armed afresh by every setup.
#include "stages/world8/stage_8_3.h"

#include <gtest/gtest.h>

#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage83Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        actor_lava_sea_reset();
    }
    void TearDown() override {
        actor_lava_monster_reset();
        actor_lava_sea_reset();
        StageTest::TearDown();
    }
    // Coins 0 to taken - 1 already in the profile copy.
    void fresh(int taken) {
        profile copy{};
        copy.world = 7;
        copy.stage = 2;
        for (int n = 0; n < taken; n++)
            copy.coins[7][2][n] = 1;
        ASSERT_NE(build(stage_8_3_new, PLAY_MODE_NORMAL, &copy), nullptr);
    }
    void put_right_edge(float x2, float y2) {
        box_make(&t->player.box, x2 - t->player.box.w, y2 - t->player.box.h, t->player.box.w,
                 t->player.box.h);
        t->player.motion_x.speed = t->player.motion_y.speed = 0.0f;
    }
};
} // namespace

TEST_F(Stage83Test, WithAllTenCoinsHeldThePipeGoesHomeAndTheGoalAppearsOnce) {
    fresh(10);
    EXPECT_EQ(t->coins.count, 0) << "none placed again";
    EXPECT_EQ(t->used_blocks.count, 2);
    EXPECT_FALSE(t->goal.enabled);
    put_right_edge(3300.0f, 208.0f);
    stage_8_3_tick(t);
    EXPECT_FLOAT_EQ(t->trick_pipe.box.x, 3232.0f);
    ASSERT_TRUE(t->goal.enabled);
    EXPECT_FLOAT_EQ(t->goal.x, 3184.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 192.0f);
    t->goal.x = 0.0f;
    stage_8_3_tick(t);
    EXPECT_FLOAT_EQ(t->goal.x, 0.0f) << "placed once";
}

// Short of one coin the pipe keeps running ahead and no goal ever comes;
// with none at all it is the same.
TEST_F(Stage83Test, ShortOfACoinThePipeRunsAheadAndThereIsNoGoal) {
    for (int taken : {9, 0}) {
        SCOPED_TRACE(taken);
        fresh(taken);
        put_right_edge(3250.0f, 208.0f);
        stage_8_3_tick(t);
        EXPECT_FLOAT_EQ(t->trick_pipe.box.x, t->player.box.x2 + 32.0f);
        for (int f = 0; f < 120; f++) {
            put_right_edge(3250.0f + f, 208.0f);
            stage_8_3_tick(t);
        }
        EXPECT_FALSE(t->goal.enabled);
    }
}

TEST_F(Stage83Test, TheGirderStartsOverTheFirstGapAndTheRaftOnTheLava) {
    fresh(0);
    ASSERT_EQ(t->trigger_platforms.count, 2);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[0].x2, 1390.0f);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[1].y, 266.4f);
}

TEST_F(Stage83Test, EverySetupArmsTheMonsterAfresh) {
    fresh(0);
    const actor_lava_monster_statics &m = actor_lava_monster_peek();
    ASSERT_EQ(m.trigger_count, 3);
    EXPECT_FLOAT_EQ(m.triggers[0], 880.0f);
    EXPECT_FLOAT_EQ(m.triggers[2], 2496.0f);
    EXPECT_FLOAT_EQ(m.ceiling_trigger, 3056.0f);
    // Past all of them: the leaps and the plunge are used up.
    for (float x2 : {920.0f, 1400.0f, 2560.0f, 3100.0f}) {
        put_right_edge(x2, 100.0f);
        stage_8_3_tick(t);
    }
    EXPECT_NE(m.state, LAVA_MONSTER_HIDDEN);
    fresh(0); // the restart
    EXPECT_EQ(m.trigger_count, 3);
    EXPECT_FLOAT_EQ(m.ceiling_trigger, 3056.0f);
    EXPECT_EQ(m.state, LAVA_MONSTER_HIDDEN);
}
