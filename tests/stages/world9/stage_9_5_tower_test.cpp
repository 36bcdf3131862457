/*
 * Checks the tower entered from stage 9-5. It covers its factory's looks, the boss, bridges,
 * switches and shut gate that setup places, and where its tally hands over in each play mode. It
 * also covers the view and a switch at the top, the gate and goal after the boss's defeat, a
 * restart after a death, and the two backdrops' parallax. Every case builds the tower through
 * enter, which hands build a fresh profile copy set on world index 8, stage index 4. The boss is
 * read through boss_thrower_peek and boss_thrower_is_defeated rather than through the state, so a
 * setup has to put it back, which the restart case checks.
 */
#include "stages/world9/stage_9_5_tower.h"

#include <gtest/gtest.h>

#include "actors/boss_thrower.h"
#include "actors/bridges.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class TowerTest : public StageTest {
  protected:
    // Entered from 9-5, as its door leaves the copy.
    game_state *enter(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 8;
        copy.stage = 4;
        return build(stage_9_5_tower_new, mode, &copy);
    }
};
} // namespace

TEST_F(TowerTest, TheTowerIsARetroCastleStateOfItsOwnLayoutAndRestart) {
    expect_factory_looks({"tower",
                          stage_9_5_tower_new,
                          stage_9_5_tower_setup,
                          stage_9_5_tower_draw,
                          stage_9_5_tower_tick,
                          nullptr,
                          "retro_castle.ogg",
                          0,
                          9,
                          {},
                          STYLE_BY_WORLD});
    expect_setup(stage_9_5_tower_new, "stage_9_5_tower", 0, false);
}

TEST_F(TowerTest, TheSetupPlacesTheBossTheFiveBridgesTheirSwitchesAndTheShutGate) {
    enter();
    const boss_thrower_statics &boss = boss_thrower_peek();
    EXPECT_FLOAT_EQ(boss.box.x, 80.0f);
    EXPECT_FLOAT_EQ(boss.box.y, -64.0f);
    EXPECT_FLOAT_EQ(boss.box.w, 60.0f);
    EXPECT_FLOAT_EQ(boss.box.h, 46.0f);
    EXPECT_TRUE(boss.active);
    EXPECT_FALSE(boss.defeated);
    const float ys[] = {160.0f, 480.0f, 800.0f, 1120.0f, 1552.0f};
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        const bridge_row &r = t->bridge_rows[k];
        ASSERT_EQ(r.count, 30);
        // Each row of 30 pieces runs from right to left: piece 0 is at 464 and piece 29 at 0, so
        // the pieces are 16 px apart (464 / 29).
        EXPECT_FLOAT_EQ(r.box[29].x, 0.0f);
        EXPECT_FLOAT_EQ(r.box[0].x, 464.0f);
        EXPECT_FLOAT_EQ(r.box[0].y, ys[k]);
    }
    // Only rows 0 to 4 are filled; row 5 stays empty.
    EXPECT_EQ(t->bridge_rows[5].count, 0);
    ASSERT_EQ(t->bridge_switches.count, 5);
    // Switch k is tied to row k.
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(t->bridge_switches.row[k], k);
    EXPECT_FLOAT_EQ(t->trick_pipe.box.x, 480.0f);
    EXPECT_FLOAT_EQ(t->trick_pipe.box.y, 1536.0f);
    EXPECT_FLOAT_EQ(t->trick_pipe.box.w, 80.0f);
    EXPECT_FLOAT_EQ(t->trick_pipe.box.h, 32.0f);
    EXPECT_TRUE(t->trick_pipe.active);
    // The gate starts shut at x 480, the spot it slides left from after the defeat.
    EXPECT_FALSE(t->trick_pipe.open);
    EXPECT_EQ(t->camera.mode[0], CAMERA_CENTRE_BOX);
    EXPECT_FLOAT_EQ(t->player.box.x, 248.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 48.0f);
}

TEST_F(TowerTest, TheTallyHandsOverToTheCreditsOrInTheRunToTheEpilogue) {
    const struct {
        int32_t mode;
        state_factory next;
    } cases[] = {{PLAY_MODE_NORMAL, credits_new},
                 {PLAY_MODE_NEW_GAME_PLUS, credits_new},
                 {PLAY_MODE_RUN, ending_epilogue_new},
                 {7, credits_new}};
    // Mode 7 is none of the named modes and still goes to the credits; only the run leads to the
    // epilogue.
    for (const auto &c : cases) {
        enter(c.mode);
        EXPECT_EQ(t->exit_next, c.next) << c.mode;
    }
}

TEST_F(TowerTest, TheViewHoldsAtTheTopOverBridgeZeroAndSwitchZeroDropsOnlyItsBridge) {
    enter();
    for (int f = 0; f < 90; f++) // the player lands on bridge 0
        frame(t, render);
    // The landing leaves the player's bottom on bridge 0's top at y 160.
    EXPECT_FLOAT_EQ(t->player.box.y2, 160.0f);
    EXPECT_FLOAT_EQ(t->camera.view[0].y, 0.0f) << "160 is above the centre box's bottom, 167";
    put(30.0f, 160.0f); // on switch 0
    frame(t, render);
    // Touching switch 0 empties row 0 and leaves rows 1 to 4 whole. The switch itself is removed,
    // which leaves 4.
    EXPECT_EQ(t->bridge_rows[0].count, 0);
    for (int k = 1; k < 5; k++)
        EXPECT_EQ(t->bridge_rows[k].count, 30) << k;
    EXPECT_EQ(t->bridge_switches.count, 4);
}

TEST_F(TowerTest, AfterTheBossFallsOutTheGateSlidesInAndTheGoalFollowsOnce) {
    enter();
    put(420.0f, 1600.0f - 32.0f); // on the floor's right part, the bridge above long gone
    // Empties row 4, so no bridge stands between the player and the floor.
    t->bridge_rows[4].count = 0;
    // The gate slides 1 px a frame from the defeat's frame on and places the
    // goal in the frame it arrives.
    boss_thrower_kill(t); // frame 1 is the defeat's
    int goal_frame = 0;
    for (int f = 1; f <= 40; f++) {
        // The gate update is called directly, so each pass is one frame of its slide.
        trick_pipe_update_boss_gate(t);
        if (f == 1) {
            EXPECT_FLOAT_EQ(t->trick_pipe.box.x, 479.0f);
        }
        if (f == 32) {
            EXPECT_FLOAT_EQ(t->trick_pipe.box.x, 448.0f);
        }
        if (t->goal.enabled && !goal_frame) goal_frame = f;
    }
    // 480 − 32 = 448. The gate is at 479 in frame 1 and at 448 in frame 32, and the goal is first
    // seen enabled in that same frame.
    EXPECT_EQ(goal_frame, 32) << "1 px a frame from 480 brings the gate to 448 in frame 32, "
                                 "and its rule places the goal in that same frame, not the next";
    EXPECT_FLOAT_EQ(t->goal.x, 400.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 1552.0f);
}

TEST_F(TowerTest, ADeathAfterTheDefeatRestartsTheTowerWithTheBossBackAtTheTop) {
    enter();
    boss_thrower_kill(t);
    ASSERT_TRUE(boss_thrower_is_defeated());
    // Even after the defeat the restart points at the tower itself, so building it again must
    // bring the boss back.
    EXPECT_EQ(level_restart_factory(), stage_9_5_tower_new);
    enter();
    EXPECT_FALSE(boss_thrower_is_defeated());
    EXPECT_FLOAT_EQ(boss_thrower_peek().box.y, -64.0f);
}

TEST_F(TowerTest, TheBackdropsSlideUpAtATenthAndAFifthOfTheView) {
    enter();
    const struct {
        float view_y, far_y, near_y;
    } cases[] = {{0.0f, 51.2f, 0.0f}, {1330.0f, -81.8f, -266.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_y);
        t->camera.view[0].y = c.view_y;
        t->camera.offset_y[0] = -c.view_y;
        solid_bitmap(BMP_BG_DREKNAR_TWO, 640, 352, al_map_rgb(90, 30, 20));
        // The near picture is fully transparent, so the pixels read below come from the far
        // picture alone.
        solid_bitmap(BMP_BG_DREKNAR, 640, 536, al_map_rgba(0, 0, 0, 0));
        al_set_target_bitmap(render->screen);
        draw_recorder rec;
        stage_9_5_tower_draw(t, render);
        const auto far = rec.of(render->bitmaps[BMP_BG_DREKNAR_TWO]);
        const auto near = rec.of(render->bitmaps[BMP_BG_DREKNAR]);
        ASSERT_EQ(far.size(), 1u);
        ASSERT_EQ(near.size(), 1u);
        EXPECT_FLOAT_EQ(far[0].x, -10.0f);
        EXPECT_NEAR(far[0].y, c.far_y, 1e-4f);
        EXPECT_NEAR(near[0].y, c.near_y, 1e-4f);
        // A far picture of the generated height still reaches the screen's
        // bottom at the view's lowest; black shows above it at the top.
        EXPECT_EQ(px(render->screen, 240, 269, 0), 90);
        EXPECT_EQ(px(render->screen, 240, 40, 0), c.view_y == 0.0f ? 0 : 90);
    }
}
