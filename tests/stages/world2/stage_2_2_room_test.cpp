/*
 * Checks the secret room off stage 2-2: whether its unlock pickup appears, what touching it does,
 * how the pause screen lights its coins, and how the cave brightens with the view. Builds use a
 * profile copy placed at world index 1, stage index 1.
 */
#include "stages/world2/stage_2_2_room.h"

#include <gtest/gtest.h>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/pause.h"
#include "stages/world2/stage_2_2.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room22Test : public StageTest {
  protected:
    // World 2's secret flag sits at PFLAG_SECRET + 1. A nonzero value marks it as found, which
    // hides the pickup.
    game_state *build(int32_t secret = 0) {
        profile copy{};
        copy.world = 1;
        copy.stage = 1;
        copy.flags[PFLAG_SECRET + 1] = secret;
        return StageTest::build(stage_2_2_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room22Test, ThePickupIsOfferedUntilWorldTwosSecretIsFound) {
    build();
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 752.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 160.0f);
    EXPECT_EQ(t->unlock_pickups.flag_index[0], 16);
    build(1);
    EXPECT_EQ(t->unlock_pickups.count, 0);
}

TEST_F(Room22Test, TouchingThePickupShowsTheBannerPlaysTheCueAndMarksTheCopy) {
    build();
    expect_pickup_taken(stage_2_2_room_tick, 16, BMP_WORLD2_UNLOCKED_MSG);
}

TEST_F(Room22Test, ThePauseRowShowsThirteenCoinsOfWhichNineIsNeverLit) {
    build();
    // Numbers 0-8 belong to 2-2's coins and 10-12 to the room's, so number 9 has no coin and stays
    // dark.
    for (int n : {0, 8, 10, 12})
        t->profile.coins[1][1][n] = 1;
    pause_open(t);
    pause_tick(t);
    ASSERT_EQ(pause_s.coin_count, 13);
    for (int n = 0; n < 13; n++) {
        const bool lit = n == 0 || n == 8 || n == 10 || n == 12;
        EXPECT_EQ(pause_s.coin_sprites[n].tint.r == 1.0f, lit) << n;
    }
    // pause_s outlives the test, so it is reset for the tests that follow.
    pause_reset();
}

TEST_F(Room22Test, TheCaveBrightensToAThirdAtTheRightmostView) {
    build();
    solid_bitmap(BMP_BG_CAVE, 480, 270, al_map_rgb(250, 250, 250));
    al_set_target_bitmap(render->screen);
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {328.0f, 41}, {656.0f, 82}};
    // At the rightmost view, 656, the grey of 250 shows at about a third, 82. Halfway, at 328, it
    // shows at 41.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_2_2_room_draw(t, render);
        EXPECT_NEAR(px(render->screen, 470, 5, 0), c.want, 1);
    }
}
