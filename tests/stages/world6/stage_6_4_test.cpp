// Stage 6-4, the optional 6-2 that shares its tree line and ceiling, and the
// two water rooms behind 6-4's pipes.
#include "stages/world6/stage_6_4.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/timer.h"
#include "screens/stage_clear.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
// Builds 6-4, its two rooms or 6-2 with the profile on world index 5, stage index 3.
class Stage64Test : public StageTest {
  protected:
    game_state *build(state_factory f, int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 5;
        copy.stage = 3;
        return StageTest::build(f, mode, &copy);
    }
    // Holds the player in the air over the middle, out of every block's way.
    void hold_player(float x, float y) {
        t->player.box.x = x;
        t->player.box.y = y;
        // Zeroing the fall speed on every call keeps gravity from building up over the many frames
        // a test holds the player.
        t->player.motion_y.speed = 0.0f;
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage64Test, TwoPipesLeadOnTheSmasherWaitsAtTheGateAndTheDragonCoinInItsPocket) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        // Normal and run modes must lay out the same pipes, trigger, pocket wall and coin.
        build(stage_6_4_new, mode);
        EXPECT_FLOAT_EQ(t->player.box.x, 16.0f);
        EXPECT_FLOAT_EQ(t->player.box.y, 144.0f);
        EXPECT_EQ(t->goal.enabled, 0) << "no goal of its own";
        ASSERT_EQ(t->warp_pipes.count, 2);
        // The first pipe, at (1344, 192), leads to the trap room and the second, at (2880, 240),
        // to the end section.
        EXPECT_EQ(t->warp_pipes.target[0], stage_6_4_room_trap_new);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 1344.0f);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 192.0f);
        EXPECT_EQ(t->warp_pipes.target[1], stage_6_4_room_goal_new);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[1].x, 2880.0f);
        EXPECT_FLOAT_EQ(t->warp_pipes.box[1].y, 240.0f);
        ASSERT_EQ(t->player_triggers.count, 1);
        EXPECT_FLOAT_EQ(t->player_triggers.x[0], 3424.0f);
        EXPECT_EQ(t->view_triggers.count, 5) << "the fast runners";
        ASSERT_EQ(t->decoy_walls.count, 1);
        EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_ICE_POCKET);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[0].w, 32.0f);
        EXPECT_FLOAT_EQ(t->decoy_walls.box[0].h, 48.0f);
        ASSERT_EQ(t->world_coins.count, 1) << "the dragon coin in the pocket";
        EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 1768.0f);
        EXPECT_FLOAT_EQ(t->world_coins.box[0].y, 56.0f);
    }
}

TEST_F(Stage64Test, TheSmasherFliesOutOfTheGateOncePastThreeFourTwoFour) {
    build(stage_6_4_new);
    // One full frame runs before the trigger is checked by hand below.
    frame(t, render);
    // The player's right edge exactly on 3424 springs nothing; half a pixel on does.
    const float x2s[] = {3424.0f, 3424.5f};
    for (float x2 : x2s) {
        SCOPED_TRACE(x2);
        t->player.box.x = x2 - t->player.box.w;
        t->player.box.y = 192.0f;
        t->player.motion_x.speed = 0.0f;
        box_refresh(&t->player.box);
        // The ceiling tick fires the player triggers from the player's right edge.
        ice_ceiling_tick(t);
        // The smasher count carries over between iterations, reading 0 after 3424 and 1 after
        // 3424.5, so the trigger fires only strictly past its x.
        EXPECT_EQ(t->smashers.count, x2 > 3424.0f ? 1 : 0);
    }
    ASSERT_EQ(t->smashers.count, 1);
    EXPECT_FLOAT_EQ(t->smashers.box[0].x, 3456.0f);
    EXPECT_FLOAT_EQ(t->smashers.box[0].y, 176.0f);
    // The smasher comes out at the gate, at (3456, 176), moving left six pixels a frame.
    EXPECT_FLOAT_EQ(t->smashers.mx[0].speed, -6.0f);
}

TEST_F(Stage64Test, TheTreesFadeInMirroredAndTheTintIsDrawnClamped) {
    const struct {
        state_factory f;
        float view_x, tint, drawn, x;
    } cases[] = {{stage_6_4_new, 0.0f, 0.0f, 0.0f, 0.0f},
                 {stage_6_2_new, 1000.0f, 0.35f, 0.35f, -10.0f},
                 {stage_6_4_new, 3040.0f, 1.064f, 1.0f, -30.4f},
                 {stage_6_2_new, 3040.0f, 1.064f, 1.0f, -30.4f}};
    // The expected values fit a tint of 0.00035 per pixel of view x: 1000 gives 0.35 and 3040
    // gives 1.064, drawn clamped to 1.0. The trees sit at one hundredth of the scroll, -10 at 1000
    // and -30.4 at 3040.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.f == stage_6_2_new ? "6-2 " : "6-4 ") << c.view_x);
        build(c.f);
        // A solid picture is needed because the draws skip pictures that failed to load; the main
        // draw then draws it once, flipped horizontally.
        solid_bitmap(BMP_BG_TREES, 64, 64, al_map_rgb(0, 120, 0));
        al_set_target_bitmap(render->screen);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        // At view 0 the tint is zero, yet the trees are still drawn once.
        EXPECT_NEAR(ice_trees_fading_in(t), c.tint, 1e-6);
        draw_recorder rec;
        t->draw[PHASE_MAIN](t, render);
        const std::vector<drawn> trees = rec.of(render->bitmaps[BMP_BG_TREES]);
        ASSERT_EQ(trees.size(), 1u);
        EXPECT_NEAR(trees[0].tint.r, c.drawn, 1e-6);
        EXPECT_FLOAT_EQ(trees[0].x, c.x);
        EXPECT_EQ(trees[0].flags, ALLEGRO_FLIP_HORIZONTAL);
    }
}

TEST_F(Stage64Test, StageSixTwoSetsItsDashersGoingAtOnceAndQueuesItsShellWalkers) {
    build(stage_6_2_new);
    // All ten dashers exist from setup, while three view triggers hold the shell walkers back
    // until the view reaches them.
    EXPECT_EQ(t->dashers.count, 10);
    ASSERT_EQ(t->view_triggers.count, 3);
    for (float x : {1144.0f, 1960.0f, 2440.0f})
        EXPECT_NE(std::find(t->view_triggers.x, t->view_triggers.x + 3, x), t->view_triggers.x + 3)
            << x;
    t->player.box.y = -30.0f;
    box_refresh(&t->player.box);
    // One main-phase tick of 6-2 holds a player at y -30 at the ceiling of -8, the same clamp 6-3
    // applies.
    t->tick[PHASE_MAIN](t);
    EXPECT_FLOAT_EQ(t->player.box.y, -8.0f) << "the ceiling";
}

TEST_F(Stage64Test, TheTrapRoomsBlockMeltsAwayInSixHundredAndSeventySevenFirings) {
    build(stage_6_4_room_trap_new);
    EXPECT_FLOAT_EQ(t->player.box.x, 328.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 80.0f);
    // The trap room keeps the camera inside it, puts its water at y 260 and names no exit.
    EXPECT_EQ(t->camera.mode[0], CAMERA_KEEP_INSIDE);
    EXPECT_FLOAT_EQ(t->liquid_surface.level_y, 260.0f);
    EXPECT_EQ(t->exit_next, nullptr);
    ASSERT_EQ(t->melt_blocks.count, 1);
    // A 6-frame timer: the first firing on the fifth tick, then every fifth.
    const int last = 5 + 676 * 5;
    for (int f = 1; f < last; f++) {
        // Held in mid-air every frame, the player neither lands on the block nor falls into the
        // water.
        hold_player(328.0f, 0.0f);
        frame(t, render);
    }
    ASSERT_EQ(t->melt_blocks.count, 1);
    EXPECT_FLOAT_EQ(t->melt_blocks.box[0].w, 2.0f);
    EXPECT_FLOAT_EQ(t->melt_blocks.box[0].x, 265.0f);
    hold_player(328.0f, 0.0f);
    frame(t, render);
    EXPECT_EQ(t->melt_blocks.count, 0) << "the 677th firing takes it";
}

TEST_F(Stage64Test, TheEndSectionsStepsMeltFasterHigherUpAndOnlyOnceInView) {
    build(stage_6_4_room_goal_new);
    // The end section numbers its coins from 9, after 6-4's nine.
    EXPECT_EQ(t->coin_index, 9);
    EXPECT_EQ(t->camera.mode[0], CAMERA_SCROLL_RIGHT);
    ASSERT_EQ(t->melt_blocks.count, 6);
    // Smaller periods melt faster: blocks 0 and 1 fire every 6 frames, block 5 every 2.
    const int periods[] = {6, 6, 5, 4, 3, 2};
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(seconds_to_frames(t->melt_blocks.period[k]), periods[k]) << k;
        EXPECT_FLOAT_EQ(t->melt_blocks.box[k].w, 40.0f) << k;
    }
    // Twelve frames give even the 6-frame blocks time to fire at least once.
    for (int f = 0; f < 12; f++) {
        hold_player(24.0f, 16.0f);
        frame(t, render);
    }
    // Only blocks 0 and 1 lie in the first view, so only they have melted.
    EXPECT_LT(t->melt_blocks.box[0].w, 40.0f);
    EXPECT_LT(t->melt_blocks.box[1].w, 40.0f) << "384 is inside the first view";
    for (int k = 2; k < 6; k++)
        EXPECT_FLOAT_EQ(t->melt_blocks.box[k].w, 40.0f) << "out of view: " << k;
}

TEST_F(Stage64Test, TheEndSectionsTallyCountsStageSixFoursCoinsOutOfNine) {
    // The tally counts the coins of world index 5, stage index 3, out of nine: 1 of 9 is 11.1
    // percent, shown as 11.
    const struct { int taken, percent; } cases[] = {{0, 0}, {1, 11}, {9, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.taken);
        profile copy{};
        copy.world = 5;
        copy.stage = 3;
        for (int n = 0; n < c.taken; n++)
            copy.coins[5][3][n] = 1;
        // The fixture's own build is called, because the local build would replace the coin-filled
        // profile with a fresh one.
        StageTest::build(stage_6_4_room_goal_new, PLAY_MODE_NORMAL, &copy);
        EXPECT_EQ(stage_clear_swag_percent(t), c.percent);
    }
}
