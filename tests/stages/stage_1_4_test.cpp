/*
 * Checks stage 1-4, a cave stage. The tests cover its pool counts and which coins and blocks take
 * coin numbers. Numbered coins go by x, while the listed blocks carry a negative coin number. They
 * also check the two pit platforms that wait for the player and a backdrop whose brightness
 * follows the view's x, capped at full.
 */
#include "stages/world1/stage_1_4.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/level.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage14Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_1_4_new, mode);
    }
    // Returns the index of the item block at exactly (x, y), or -1 if there is none.
    int block_at(float x, float y) const {
        for (int i = 0; i < t->item_blocks.count; i++)
            if (t->item_blocks.box[i].x == x && t->item_blocks.box[i].y == y) return i;
        return -1;
    }
};
} // namespace

TEST_F(Stage14Test, SetupLaysOutTheCaveAndNumbersOnlyTheLateCoins) {
    build();
    expect_layout_counts(t, "stage_1_4");
    EXPECT_FLOAT_EQ(t->player.box.x, 48.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 176.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 3424.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 192.0f);
    EXPECT_EQ(level_restart_factory(), stage_1_4_new);
    EXPECT_EQ(t->bricks.count, 15);
    EXPECT_EQ(t->flappers.count, 4);
    EXPECT_EQ(t->view_triggers.count, 3);
    EXPECT_EQ(t->item_blocks.count, 14);
    EXPECT_EQ(t->coins.count, 3);
    // Ten numbered coins: world 0, stage 3 totals 10, and coin_index ends at 10.
    EXPECT_EQ(t->coin_index, 10);
    EXPECT_EQ(level_coin_total(0, 3), 10);
    // The coin numbers go by x; the blocks of the file and the late plant
    // and smasher blocks take none.
    const struct {
        float x, y;
        bool block;
    } coins[] = {{240, 128, true},   {528, 144, true},  {800, 192, false}, {880, 112, true},
                 {1776, 208, false}, {2048, 96, true},  {2272, 128, true}, {2912, 96, true},
                 {2928, 96, true},   {3040, 176, false}};
    for (int n = 0; n < 10; n++)
        EXPECT_EQ(coin_number_at(coins[n].x, coins[n].y, coins[n].block), n) << coins[n].x;
    // Each of these blocks must exist, yet carry a negative coin number.
    const struct {
        float x, y;
    } numberless[] = {{2032, 96}, {224, 128},  {256, 128}, {512, 144},
                      {896, 112}, {2288, 128}, {2672, 128}};
    for (const auto &b : numberless) {
        const int i = block_at(b.x, b.y);
        ASSERT_GE(i, 0) << b.x;
        EXPECT_LT(t->item_blocks.coin_number[i], 0) << b.x;
    }
    // One world coin, separate from the ten stage coins, at (3280, 160).
    ASSERT_EQ(t->world_coins.count, 1);
    EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 3280.0f);
    EXPECT_FLOAT_EQ(t->world_coins.box[0].y, 160.0f);
}

TEST_F(Stage14Test, TheTwoPlatformsOverThePitWaitForThePlayerAtTheirMarks) {
    build();
    // Girders (no frame) that drop straight down once the player passes their marks.
    const struct {
        // Both platforms start with no sideways speed and fall at the given vertical speed, 1.5
        // for the first and 6 for the second, once their mark is passed.
        float x, y, trigger_x, speed;
    } want[] = {{1056, 160, 1072, 1.5f}, {1152, 160, 1147.2f, 6}};
    ASSERT_EQ(t->trigger_platforms.count, 2);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(t->trigger_platforms.box[i].x, want[i].x);
        EXPECT_FLOAT_EQ(t->trigger_platforms.box[i].y, want[i].y);
        EXPECT_FLOAT_EQ(t->trigger_platforms.trigger_x[i], want[i].trigger_x);
        EXPECT_FLOAT_EQ(t->trigger_platforms.start_vx[i], 0.0f);
        EXPECT_FLOAT_EQ(t->trigger_platforms.start_vy[i], want[i].speed);
        EXPECT_EQ(t->trigger_platforms.sprite[i].anim.getter, nullptr) << "drawn as a girder";
    }
}

TEST_F(Stage14Test, TheBackdropBrightensToFullAtViewXTwoThousandAndStaysThere) {
    build();
    solid_bitmap(BMP_BG_CAVE, 480, 32, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {1000.0f, 100}, {2000.0f, 200}, {3040.0f, 200}};
    for (const auto &c : cases) {
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_1_4_draw(t, render);
        // At 3040 the tint is 1.52: held to 1, not wrapped round to dark.
        EXPECT_NEAR(px(render->screen, 240, 10, 0), c.want, 1) << c.view_x;
        // The backdrop is 32 pixels tall, so y 40 shows the black the screen was cleared to.
        EXPECT_EQ(px(render->screen, 240, 40, 0), 0) << "cleared to black below it";
    }
}
