/*
 * Tests the secret room off 4-3. It checks that the pickup is offered while world 4's secret flag
 * is 0, what touching it does, that coins 8 and 9 are shared with 4-3, the pause screen's coin
 * row, and how the cave darkens with the view x. build writes world 3, stage 2 and the chosen
 * secret and coin values into a zeroed profile copy.
 */
#include "stages/world4/stage_4_3_room.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/pause.h"
#include "stages/world4/stage_4_3.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room43Test : public StageTest {
  protected:
    game_state *build(int32_t secret = 0, bool coins_8_9 = false) {
        profile copy{};
        copy.world = 3;
        copy.stage = 2;
        copy.flags[PFLAG_SECRET + 3] = secret;
        // Both coins get the same value, so a single argument covers the case where 4-3 has
        // already taken them.
        copy.coins[3][2][8] = copy.coins[3][2][9] = coins_8_9;
        return StageTest::build(stage_4_3_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room43Test, ThePickupIsOfferedUntilWorldFoursSecretIsFound) {
    build();
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 288.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 112.0f);
    EXPECT_EQ(t->unlock_pickups.flag_index[0], 18);
    // Any nonzero secret value, 1 or 2, takes the pickup away.
    for (int32_t secret : {1, 2}) {
        build(secret);
        EXPECT_EQ(t->unlock_pickups.count, 0) << secret;
    }
}

TEST_F(Room43Test, TouchingThePickupShowsTheBannerPlaysTheCueAndMarksTheCopy) {
    build();
    expect_pickup_taken(stage_4_3_room_tick, 18, BMP_WORLD4_UNLOCKED_MSG);
}

TEST_F(Room43Test, CoinsEightAndNineAreSharedWithStageFourThree) {
    build(0, true);
    EXPECT_EQ(t->coins.count, 0) << "taken in 4-3 before";
    // Both room coins are left out, yet the coin index still ends at 10, as if numbers 8 and 9 had
    // been handed out.
    EXPECT_EQ(t->coin_index, 10);
    profile copy{};
    copy.world = 3;
    copy.stage = 2;
    copy.coins[3][2][8] = 1;
    StageTest::build(stage_4_3_new, PLAY_MODE_NORMAL, &copy);
    // Coin 8 taken in the room makes 4-3 report its spot at 2528 as -2, while 2544 keeps its
    // number 9.
    EXPECT_EQ(coin_number_at(2528, 64, false), -2) << "taken in the room before";
    EXPECT_EQ(coin_number_at(2544, 64, false), 9);
}

TEST_F(Room43Test, ThePauseRowShowsStageFourThreesTenCoins) {
    build();
    for (int n : {0, 8, 9})
        t->profile.coins[3][2][n] = 1;
    pause_open(t);
    pause_tick(t);
    // The room's pause row shows all ten of 4-3's coins, not just its own two.
    ASSERT_EQ(pause_s.coin_count, 10);
    for (int n = 0; n < 10; n++) {
        const bool lit = n == 0 || n == 8 || n == 9;
        // A coin counts as lit when its tint red is 1.0, and only coins 0, 8 and 9 were set.
        EXPECT_EQ(pause_s.coin_sprites[n].tint.r == 1.0f, lit) << n;
    }
    // pause_s is shared static state, so it is reset before the next test runs.
    pause_reset();
}

TEST_F(Room43Test, TheCaveIsBlackAtTheStartAndBrightensWithTheView) {
    build();
    solid_bitmap(BMP_BG_CAVE, 480, 270, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    // The brightness rises linearly to full at view x 2000. A grey of 200 at half strength (view
    // 1000) gives 100, and view 3040 stays at 200.
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {1000.0f, 100}, {3040.0f, 200}}; // held at full past x 2000
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_4_3_room_draw(t, render);
        EXPECT_NEAR(px(render->screen, 470, 5, 0), c.want, 1);
    }
}
