/*
 * Tests stage 5-4 through the world 5 fixture: the layout of its player triggers, decoy pipes and
 * bricks, a cannon that fires once per state after the player's right edge passes 2896, the secret
 * star, and the stage's draw. The star's record and the stage's statics outlive a single state.
 * SetUp and TearDown therefore clear both, so each test starts from a freshly built normal-mode
 * state. Tests that rebuild in other modes or with another profile do so on top of that start.
 */
#include "stages/world5/stage_5_4.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/launchers.h"
#include "actors/secret_star.h"
#include "actors/spinners.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/unlock_screens.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/world5/world5_fixture.h"

namespace {
class Stage54Test : public World5StageTest {
  protected:
    void SetUp() override {
        World5StageTest::SetUp();
        // The star record is cleared before the build so that this test, not an earlier one,
        // decides whether the star is shown.
        actor_star_record() = {};
        stage_5_4_statics_reset();
        build(stage_5_4_new);
    }
    void TearDown() override {
        // It is cleared again on the way out, so no later test sharing these globals inherits a
        // shown or taken star.
        actor_star_record() = {};
        stage_5_4_statics_reset();
        World5StageTest::TearDown();
    }
};
} // namespace

TEST_F(Stage54Test, FifteenFallersASmasherFourDecoyPipesAndTheFilesBricks) {
    const trigger_list &l = t->player_triggers;
    // There are sixteen triggers: the fifteen fallers first, then the smasher.
    ASSERT_EQ(l.count, 16);
    const float firsts[] = {976,  1040, 1312, 1440, 1648, 1776, 1920, 2080,
                            2144, 2208, 2272, 2896, 2960, 3024, 3088};
    for (int i = 0; i < 15; i++)
        EXPECT_FLOAT_EQ(l.x[i], firsts[i] - 32.0f) << i;
    // The smasher's x is checked as listed, with no offset.
    EXPECT_FLOAT_EQ(l.x[15], 2336.0f) << "the smasher, exactly";
    ASSERT_EQ(t->decoy_walls.count, 4);
    for (int i = 0; i < 4; i++) {
        // The pipes are 64 apart starting at 2898, so their x values are 2898, 2962, 3026 and
        // 3090. Each is a 32 by 32 box at y 192.
        EXPECT_FLOAT_EQ(t->decoy_walls.box[i].x, 2898.0f + 64.0f * i);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[i].y, 192.0f);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[i].w, 32.0f);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[i].h, 32.0f);
    }
    EXPECT_EQ(t->bricks.count, 16);
}

TEST_F(Stage54Test, OneShotComesInFromTheRightTheFirstFramePast2896) {
    // Each play mode is rebuilt in turn, because the shot must behave the same in all three.
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        build(stage_5_4_new, mode);
        right_edge_at(2896.0f);
        // The sound queue is emptied so that sounds_at counts only this shot's cannon sound.
        t->sounds.count = 0;
        step();
        EXPECT_EQ(t->bullets.count, 0) << "2896 itself fires nothing";
        EXPECT_FALSE(stage_5_4_cannon_fired());
        right_edge_at(2896.5f);
        // Dying is set before the firing frame to show that the death flag does not hold the shot
        // back.
        t->player.dying = 1; // the shot ignores the death flag
        step();
        ASSERT_EQ(t->bullets.count, 1);
        EXPECT_TRUE(stage_5_4_cannon_fired());
        EXPECT_EQ(sounds_at(SND_CANNON, 3212.0f), 1);
        const box &b = t->bullets.box[0];
        EXPECT_NEAR(b.x, 3200.0f, 4.01f);
        EXPECT_FLOAT_EQ(b.y, 64.0f);
        EXPECT_FLOAT_EQ(b.w, 34.0f);
        EXPECT_FLOAT_EQ(b.h, 28.0f);
        // Swinging the right edge back and forth across 2896 for 30 frames would refire a cannon
        // that fired on every crossing. A single bullet shows it fires once per state.
        for (int f = 0; f < 30; f++) {
            right_edge_at(f % 2 ? 2000.0f : 3000.0f);
            step();
        }
        EXPECT_EQ(t->bullets.count, 1) << "never a second in the same state";
    }
}

TEST_F(Stage54Test, AFullBulletPoolAtTheMomentCostsTheShotForTheState) {
    // With the pool full at the crossing, the cannon still counts itself as fired. Emptying the
    // pool on the next frame does not bring the shot back.
    t->bullets.count = BULLET_MAX;
    right_edge_at(2900.0f);
    step();
    EXPECT_TRUE(stage_5_4_cannon_fired());
    t->bullets.count = 0;
    step();
    EXPECT_EQ(t->bullets.count, 0);
}

TEST_F(Stage54Test, TheStarAboveTheHoleIsTakenOnTouchAndLeadsToTheUnlockScreen) {
    const actor_star_statics &star = actor_star_record();
    ASSERT_EQ(star.shown, 1);
    EXPECT_FLOAT_EQ(star.box.x, 3000.0f);
    EXPECT_FLOAT_EQ(star.box.y, 200.0f);
    EXPECT_FLOAT_EQ(star.box.w, 16.0f);
    // Just outside its reach, then overlapping it.
    put(2998.0f - t->player.box.w - 1.0f, 190.0f);
    t->sounds.count = 0;
    step();
    EXPECT_EQ(star.shown, 1);
    // Feet at 210 with the left edge at 2990 put the player's box over the star, which is taken on
    // this frame.
    put(2990.0f, 210.0f);
    step();
    EXPECT_EQ(star.shown, 0);
    EXPECT_EQ(t->profile.flags[PFLAG_STAR], 1);
    // The goal now leads to character 2's unlock screen.
    put(3424.5f, 160.0f);
    // At most three frames are run, stopping as soon as the phase leaves PHASE_MAIN, so the goal
    // can end the stage.
    for (int f = 0; f < 3 && t->phase == PHASE_MAIN; f++)
        step();
    EXPECT_EQ(t->exit_next, unlock_brimvi_new);
    // Found before: not shown from the start.
    profile copy{};
    // With the star flag already set in the profile, a normal-mode build hides the star.
    copy.flags[PFLAG_STAR] = 1;
    build(stage_5_4_new, PLAY_MODE_NORMAL, &copy);
    EXPECT_EQ(star.shown, 0);
}

TEST_F(Stage54Test, AStarLeftLyingInNormalPlayShowsAgainInTheOtherModesOfTheSameRun) {
    for (int32_t mode : {PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        // The normal-mode build shows the star and records it. The build in the other mode then
        // finds the record still shown, although those modes alone leave it hidden.
        build(stage_5_4_new, PLAY_MODE_NORMAL);
        build(stage_5_4_new, mode);
        ASSERT_EQ(actor_star_record().shown, 1) << "the record outlives the state";
        put(2990.0f, 210.0f);
        step();
        EXPECT_EQ(actor_star_record().shown, 0);
        EXPECT_EQ(t->profile.flags[PFLAG_STAR], 1);
    }
    actor_star_record() = {}; // as at program start
    // From a blank record, a run-mode build leaves the star hidden.
    build(stage_5_4_new, PLAY_MODE_RUN);
    EXPECT_EQ(actor_star_record().shown, 0);
}

TEST_F(Stage54Test, TheFarCloudsAndHillsBarelyMoveAndTheStarIsDrawnLast) {
    solid_bitmap(BMP_BG_CLOUDS2, 512, 120, al_map_rgb(250, 250, 250));
    solid_bitmap(BMP_BG_PLODDS, 640, 144, al_map_rgb(60, 100, 100));
    al_set_target_bitmap(render->screen);
    // Both layers scroll at a fraction of the offset. Clouds move at 0.01, so -3040 gives -30.4.
    // Hills move at 0.05, so -3040 gives -152.
    t->camera.offset_x[0] = -3040.0f;
    draw_recorder rec;
    stage_5_4_draw(t, render);
    const std::vector<drawn> clouds = rec.of(render->bitmaps[BMP_BG_CLOUDS2]);
    const std::vector<drawn> hills = rec.of(render->bitmaps[BMP_BG_PLODDS]);
    ASSERT_EQ(clouds.size(), 1u);
    ASSERT_EQ(hills.size(), 1u);
    EXPECT_FLOAT_EQ(clouds[0].x, -30.4f);
    EXPECT_FLOAT_EQ(clouds[0].y, 60.0f);
    EXPECT_FLOAT_EQ(hills[0].x, -152.0f);
    EXPECT_FLOAT_EQ(hills[0].y, 126.0f);
    // The clouds are the first picture drawn, behind everything else.
    EXPECT_EQ(rec.calls[0].bitmap, render->bitmaps[BMP_BG_CLOUDS2]);
    // The star at its place on the screen, over everything: yellow at its middle.
    t->camera.offset_x[0] = -2800.0f;
    t->camera.offset_y[0] = 0.0f;
    stage_5_4_draw(t, render);
    // Strong red and green at the star's middle read as yellow, so nothing is drawn over it.
    EXPECT_GT(px(render->screen, 208, 208, 0), 200);
    EXPECT_GT(px(render->screen, 208, 208, 1), 150);
}
