// Stage 8-2: the giants woken along the way, the falling objects' spin in
// play and under the pause, the pools that never fill, and the goal over
// the door.
#include "stages/world8/stage_8_2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor_far_giant.h"
#include "actors/actor_far_shot.h"
#include "actors/actor_lava_sea.h"
#include "actors/smashers.h"
#include "core/state.h"
#include "frames/frames.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage82Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        actor_lava_sea_reset();
        fresh();
    }
    void fresh() {
        profile copy{};
        copy.world = 7;
        copy.stage = 1;
        ASSERT_NE(build(stage_8_2_new, PLAY_MODE_NORMAL, &copy), nullptr);
    }
    void TearDown() override {
        actor_far_giant_reset();
        actor_lava_sea_reset();
        StageTest::TearDown();
    }
    void put_right_edge(float x2, float y2) {
        box_make(&t->player.box, x2 - t->player.box.w, y2 - t->player.box.h, t->player.box.w,
                 t->player.box.h);
        t->player.motion_x.speed = t->player.motion_y.speed = 0.0f;
    }
};
} // namespace

TEST_F(Stage82Test, EachGiantRisesOnceThePlayerPassesItsPoint) {
    const float triggers[] = {500,  600,  700,  800,  1300, 1400, 1500,
                              1600, 1900, 2000, 2100, 2200, 2700, 3000};
    const float xs[] = {100, 400, 300, 200, 100, 300, 400, 200, 200, 400, 300, 100, 300, 400};
    EXPECT_EQ(actor_far_giant_peek().count, 0);
    for (int k = 0; k < 14; k++) {
        put_right_edge(triggers[k] + 1.0f, 160.0f);
        stage_8_2_tick(t);
        ASSERT_EQ(actor_far_giant_peek().count, 1) << k;
        EXPECT_FLOAT_EQ(actor_far_giant_peek().box[0].x, xs[k]) << k;
        actor_far_giant_reset();
    }
}

// The tick turns the drops; the pause tick leaves them, while the far shots
// turn in every draw, paused or not.
TEST_F(Stage82Test, DropsSpinInPlayAndShotsSpinInEveryDraw) {
    ASSERT_GE(thrown_object_spawn(t, 200, 40, 0, 1, 48, 0, frame_far_shot_drop, -1), 0);
    actor_far_shot_spawn(t, 200, 200);
    const float drop0 = t->thrown_objects.sprite[0].angle;
    stage_8_2_tick(t);
    EXPECT_NEAR(t->thrown_objects.sprite[0].angle, drop0 + 0.05f, 1e-5f);
    t->phase = PHASE_PAUSED;
    const float drop1 = t->thrown_objects.sprite[0].angle;
    const float shot0 = actor_far_shot_peek().sprite[0].angle;
    t->tick[PHASE_PAUSED](t);
    al_set_target_bitmap(render->screen);
    t->draw[PHASE_PAUSED](t, render);
    t->draw[PHASE_PAUSED](t, render);
    EXPECT_FLOAT_EQ(t->thrown_objects.sprite[0].angle, drop1);
    EXPECT_NEAR(actor_far_shot_peek().sprite[0].angle, shot0 + 0.2f, 1e-5f);
}

TEST_F(Stage82Test, AllFourteenGiantsAndTheirLoadsStayFarFromFullPools) {
    int giants = 0, shots = 0, drops = 0;
    for (int f = 0; f < 600; f++) {
        // Walking the whole stage through, the player held up out of harm.
        put_right_edge(400.0f + 5.0f * f, 100.0f);
        t->player.dying = 0;
        stage_8_2_tick(t);
        giants = std::max(giants, actor_far_giant_peek().count);
        shots = std::max(shots, actor_far_shot_peek().count);
        drops = std::max(drops, t->thrown_objects.count);
    }
    EXPECT_GT(giants, 0);
    EXPECT_LE(giants, 14);
    EXPECT_LE(shots, 14);
    EXPECT_GT(drops, 0) << "the shots came back down";
    EXPECT_LE(drops, 14);
}

// The goal over the platform counts only above y 162: a player on the door
// below it never clears the stage there.
TEST_F(Stage82Test, TheGoalIsReachedOnlyFromThePlatform) {
    const struct {
        float feet_y;
        bool clears;
    } cases[] = {{160.0f, true}, {240.0f, false}};
    for (const auto &c : cases) {
        fresh();
        t->warp_pipes.count = 0; // the door would take the lower player away
        put_right_edge(3436.0f, c.feet_y);
        in.hold(ACTION_RIGHT);
        for (int f = 0; f < 20 && t->phase == PHASE_MAIN; f++)
            frame(t, render);
        EXPECT_EQ(t->phase == PHASE_SCRIPTED, c.clears) << c.feet_y;
    }
}
