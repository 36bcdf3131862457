// Stage 7-2: the chaser rain (its timing, its start and end, and the statics
// it carries from one run to the next), the teleport pipe, and the eggplant
// behind its cloud, found only in normal play.
#include "stages/world7/stage_7_2.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/actor_eggplant_garlic.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/goal.h"
#include "level/player.h"
#include "screens/unlock_screens.h"
#include "stages/world7/stage_7_3.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage72Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage_7_2_statics_reset();
        fresh();
    }
    void fresh(int32_t mode = PLAY_MODE_NORMAL, const profile *base = nullptr) {
        profile copy = base ? *base : profile{};
        copy.world = 6;
        copy.stage = 1;
        ASSERT_NE(build(stage_7_2_new, mode, &copy), nullptr);
    }
    void put(float x, float y) { box_make(&t->player.box, x, y, t->player.box.w, t->player.box.h); }
    // Over the goal line at (3424, 240): the exit the goal check leaves.
    state_factory goal_exit() {
        box_make(&t->player.box, 3430.0f - t->player.box.w, 240.0f - t->player.box.h,
                 t->player.box.w, t->player.box.h);
        t->phase = PHASE_MAIN;
        level_check_goal(t);
        EXPECT_NE(t->tick[PHASE_SCRIPTED], nullptr) << "the goal is reached";
        return t->exit_next;
    }
    // Runs the chase step alone `calls` times; the drops it queued, as
    // (call, x relative to view 0's left edge), calls counted from 1.
    struct drop {
        int call;
        float offset;
    };
    std::vector<drop> chase(int calls) {
        std::vector<drop> drops;
        for (int c = 1; c <= calls; c++) {
            const int before = t->view_triggers.count;
            stage_7_2_chase_step(t);
            for (int i = before; i < t->view_triggers.count; i++) {
                EXPECT_FLOAT_EQ(t->view_triggers.b[i], -8.0f);
                drops.push_back({c, t->view_triggers.a[i] - t->camera.view[0].x});
            }
        }
        return drops;
    }
};
} // namespace

TEST_F(Stage72Test, SetupPlacesThePlayerThePipeAndTheCloudAfterTheLevel) {
    EXPECT_FLOAT_EQ(t->player.box.x, 32.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 224.0f);
    EXPECT_EQ(stage_7_2_chase_phase, 0);
    ASSERT_EQ(t->warp_pipes.count, 1);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3119.0f);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 240.0f);
    EXPECT_FLOAT_EQ(t->warp_pipes.dest_x[0], 3360.0f);
    EXPECT_FLOAT_EQ(t->warp_pipes.dest_y[0], -16.0f);
    ASSERT_EQ(t->decoy_walls.count, 1);
    EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_CLOUD);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].w, 48.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].h, 32.0f);
    const actor_eggplant_statics &e = actor_eggplant_peek();
    EXPECT_EQ(e.shown, 1);
    EXPECT_FLOAT_EQ(e.box.x, 2840.0f);
    EXPECT_FLOAT_EQ(e.box.y, 232.0f);
}

TEST_F(Stage72Test, TheRainStartsPastFiveNinetyTwoAndDropsSixtyOneCallsApartInTurn) {
    put(594.0f - t->player.box.w / 2.0f + 0.5f, 100.0f); // centre just past 592
    const std::vector<drop> d = chase(1 + 61 * 6);
    const float want[] = {100, 300, 200, 150, 250, 400, 100};
    ASSERT_EQ(d.size(), 7u);
    for (int k = 0; k < 7; k++) {
        EXPECT_EQ(d[k].call, 1 + 61 * k) << k;
        EXPECT_FLOAT_EQ(d[k].offset, want[k]) << k;
    }
}

TEST_F(Stage72Test, NeitherACentreOfExactlyFiveNinetyTwoNorADyingPlayerStartsIt) {
    put(592.0f - t->player.box.w / 2.0f, 100.0f);
    EXPECT_FLOAT_EQ(t->player.box.cx, 592.0f);
    EXPECT_TRUE(chase(100).empty());
    put(700.0f, 100.0f);
    t->player.dying = 1;
    EXPECT_TRUE(chase(100).empty());
    EXPECT_EQ(stage_7_2_chase_phase, 0);
    // Once started, a death does not stop it.
    t->player.dying = 0;
    ASSERT_EQ(chase(1).size(), 1u);
    t->player.dying = 1;
    EXPECT_EQ(chase(61).size(), 1u);
}

TEST_F(Stage72Test, TheDropThatFindsThePlayerPastSixteenThirtyTwoIsTheLast) {
    put(1000.0f, 100.0f);
    chase(1);
    put(1632.5f, 100.0f);
    EXPECT_EQ(chase(61).size(), 1u);
    EXPECT_EQ(stage_7_2_chase_phase, 2);
    put(1000.0f, 100.0f);
    EXPECT_TRUE(chase(500).empty());
}

// The countdown and slot outlive the state on purpose: a later run waits out
// what the last one left and goes on with the offsets.
TEST_F(Stage72Test, ALaterRunGoesOnFromTheCountdownAndSlotTheLastOneLeft) {
    put(1000.0f, 100.0f);
    chase(1 + 61 * 2 + 20); // three drops, then 20 of the next 60 waited
    EXPECT_EQ(stage_7_2_chase_countdown, 40);
    EXPECT_EQ(stage_7_2_chase_slot, 3);
    fresh();
    EXPECT_EQ(stage_7_2_chase_phase, 0) << "the setup restarts only the phase";
    put(1000.0f, 100.0f);
    const std::vector<drop> d = chase(41);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].call, 41);
    EXPECT_FLOAT_EQ(d[0].offset, 150.0f);
}

TEST_F(Stage72Test, ADropFallsInTheSameFrameAndAFullPoolStillMovesTheRainOn) {
    put(1000.0f, 100.0f);
    const int chasers = t->chasers.count;
    const float view_x = t->camera.view[0].x; // as the last frame left it
    stage_7_2_tick(t);
    ASSERT_EQ(t->chasers.count, chasers + 1) << "the level update places it at once";
    const int last = t->chasers.count - 1;
    EXPECT_NEAR(t->chasers.box[last].x, view_x + 100.0f, 0.5f);
    t->chasers.count = CHASER_MAX;
    stage_7_2_chase_countdown = 0;
    put(t->player.box.x, 100.0f);
    stage_7_2_tick(t);
    EXPECT_LE(t->chasers.count, CHASER_MAX);
    EXPECT_EQ(stage_7_2_chase_slot, 2);
    EXPECT_EQ(stage_7_2_chase_countdown, 60);
}

TEST_F(Stage72Test, TheEggplantIsFoundByTouchAndLeadsTheGoalToItsCharacter) {
    // Just outside the square (2838, 230)-(2858, 250): nothing.
    put(2858.0f, 230.0f);
    actor_eggplant_update(t);
    EXPECT_EQ(t->profile.flags[PFLAG_EGGPLANT], 0);
    t->sounds.count = 0;
    put(2850.0f, 236.0f);
    actor_eggplant_update(t);
    EXPECT_EQ(t->profile.flags[PFLAG_EGGPLANT], 1);
    EXPECT_EQ(actor_eggplant_peek().shown, 0);
    EXPECT_EQ(t->sounds.count, 0);
    EXPECT_EQ(goal_exit(), unlock_skavvit_new);
}

// The record outlives the state: a normal run that leaves it shown must not
// let the chained run or New Game Plus find it.
TEST_F(Stage72Test, OutsideNormalPlayNoEggplantShowsOrCanBeFound) {
    ASSERT_EQ(actor_eggplant_peek().shown, 1);
    for (int32_t mode : {PLAY_MODE_RUN, PLAY_MODE_NEW_GAME_PLUS}) {
        SCOPED_TRACE(mode);
        fresh(); // normal play leaves it shown
        fresh(mode);
        EXPECT_EQ(actor_eggplant_peek().shown, 0);
        put(2850.0f, 236.0f);
        actor_eggplant_update(t);
        EXPECT_EQ(t->profile.flags[PFLAG_EGGPLANT], 0);
        EXPECT_EQ(goal_exit(), mode == PLAY_MODE_RUN ? stage_7_3_new : nullptr);
    }
    // With it found before, normal play shows none either.
    profile found{};
    found.flags[PFLAG_EGGPLANT] = 1;
    fresh(PLAY_MODE_NORMAL, &found);
    EXPECT_EQ(actor_eggplant_peek().shown, 0);
}

// Drawn before the level: the cloud covers it, and only where the cloud is
// missing does it show.
TEST_F(Stage72Test, TheCloudIsDrawnOverTheEggplant) {
    solid_bitmap(BMP_EGGPLANT, 16, 16, al_map_rgb(255, 0, 0));
    solid_bitmap(BMP_DECOY_CLOUD, 48, 32, al_map_rgb(255, 255, 255));
    put(2700.0f, 100.0f); // away from the cloud, which fades round the player
    t->camera.view[0].x = 2700.0f;
    for (bool cloud : {true, false}) {
        SCOPED_TRACE(cloud);
        ALLEGRO_BITMAP *kept = render->bitmaps[BMP_DECOY_CLOUD];
        if (!cloud) render->bitmaps[BMP_DECOY_CLOUD] = nullptr;
        t->camera.offset_x[0] = -2700.0f;
        al_set_target_bitmap(render->screen);
        stage_7_2_draw(t, render);
        const int sx = static_cast<int>(2848.0f + t->camera.offset_x[0]);
        const int sy = static_cast<int>(240.0f + t->camera.offset_y[0]);
        EXPECT_EQ(px(render->screen, sx, sy, 0), 255);
        EXPECT_EQ(px(render->screen, sx, sy, 1), cloud ? 255 : 0);
        render->bitmaps[BMP_DECOY_CLOUD] = kept;
    }
}
