/*
 * Tests stage 4-2: the burrowers that its player triggers release, where the world coin goes
 * across play modes and the found flag, and the tiled cave background. The local build fills a
 * zeroed profile copy for world index 3, stage 1 and the dragon-coin flag. reach moves the
 * player's right edge to a chosen x, and the tests then call stage_4_2_tick directly.
 */
#include "stages/world4/stage_4_2.h"

#include <gtest/gtest.h>

#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "level/player_death.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage42Test : public StageTest {
  protected:
    // A zeroed profile copy means only the world, the stage and this coin flag differ from the
    // defaults.
    game_state *build(int32_t mode = PLAY_MODE_NORMAL, int32_t coin_found = 0) {
        profile copy{};
        copy.world = 3;
        copy.stage = 1;
        copy.flags[PFLAG_DRAGON_COIN + 3] = coin_found;
        return StageTest::build(stage_4_2_new, mode, &copy);
    }
    // The player's right edge at x2, feet on the start ledge's height.
    void reach(float x2) {
        // box.x is the left edge, so subtracting the width puts the right edge at x2; box_refresh
        // follows the move before any tick reads the box.
        t->player.box.x = x2 - t->player.box.w;
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage42Test, EachBurrowerLeapsOutOnceAsThePlayerPassesJustBeforeIt) {
    build();
    // Each trigger lies 16 px left of its burrower, except the second, which lies 32 px left (464
    // against 496).
    const struct {
        float x, y, trigger;
    } burrowers[] = {{192, 192, 176}, {496, 160, 464},   {672, 144, 656},
                     {784, 112, 768}, {1712, 208, 1696}, {3104, 96, 3088}};
    ASSERT_EQ(t->player_triggers.count, 6);
    int queued = 6;
    for (const auto &b : burrowers) {
        SCOPED_TRACE(b.x);
        // With the right edge exactly on the trigger nothing may fire, and half a pixel past it
        // the trigger must fire, so the test demands a strict "past".
        reach(b.trigger);
        stage_4_2_tick(t);
        EXPECT_EQ(t->player_triggers.count, queued) << "not at the trigger itself";
        reach(b.trigger + 0.5f);
        stage_4_2_tick(t);
        ASSERT_EQ(t->player_triggers.count, --queued);
        ASSERT_GT(t->burrowers.count, 0);
        // The newest burrower is the last one in the pool, and it must sit at that burrower's x.
        EXPECT_FLOAT_EQ(t->burrowers.box[t->burrowers.count - 1].x, b.x);
        // A third tick at the same spot checks that a fired trigger is gone from the queue and
        // does not fire again.
        stage_4_2_tick(t);
        EXPECT_EQ(t->player_triggers.count, queued) << "once";
    }
}

TEST_F(Stage42Test, ADyingPlayerBringsNoBurrowerOut) {
    build();
    // At x 400 the dead player is past the first trigger at 176, yet all six triggers stay queued.
    player_die(&t->player, DEATH_NORMAL);
    reach(400.0f);
    stage_4_2_tick(t);
    EXPECT_EQ(t->player_triggers.count, 6);
    EXPECT_EQ(t->burrowers.count, 0);
}

TEST_F(Stage42Test, TheWorldCoinIsPlacedOutsideTheRunEvenWhenFoundAndInItOnlyWhileNot) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN})
        for (int32_t found : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " found " << found);
            build(mode, found);
            // Only the run with the coin already found leaves the coin out; every other mode and
            // flag pair places one coin at (2000, 64).
            const int want = mode == PLAY_MODE_RUN && found ? 0 : 1;
            ASSERT_EQ(t->world_coins.count, want);
            if (want) {
                EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 2000.0f);
                EXPECT_FLOAT_EQ(t->world_coins.box[0].y, 64.0f);
            }
        }
}

TEST_F(Stage42Test, TheCaveRepeatsEveryScreenWidthAndScrollsWithTheLevel) {
    build();
    // A dark blue picture with a red stripe two pixels wide marks where each copy of the cave
    // begins.
    solid_bitmap(BMP_BG_CAVE, 480, 270, al_map_rgb(0, 0, 40));
    al_set_target_bitmap(render->bitmaps[BMP_BG_CAVE]);
    al_draw_filled_rectangle(0, 0, 2, 270, al_map_rgb(255, 0, 0)); // each copy's left edge
    al_set_target_bitmap(render->screen);
    // The copies repeat every 480 px and scroll one to one with the view. 1000 mod 480 is 40, so a
    // copy starts at 440; 3040 mod 480 is 160, so a copy starts at 320.
    const struct {
        float view_x;
        int edge; // a copy's left edge on the screen
    } cases[] = {{0.0f, 0}, {1000.0f, 440}, {3040.0f, 320}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_4_2_draw(t, render);
        EXPECT_EQ(px(render->screen, c.edge, 60, 0), 255);
        EXPECT_EQ(px(render->screen, c.edge + 4, 60, 0), 0);
        EXPECT_EQ(px(render->screen, c.edge + 4, 60, 2), 40);
    }
}
