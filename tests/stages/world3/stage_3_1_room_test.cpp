/*
 * Tests the secret room of stage 3-1. It is built from a profile copy set to world index 2, with
 * world three's secret flag clear or set. The tests check that the unlock pickup is placed only
 * while that flag is clear, and how bright the cave background is as the view moves.
 */
#include "stages/world3/stage_3_1_room.h"

#include <gtest/gtest.h>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room31Test : public StageTest {
  protected:
    game_state *build(int32_t secret = 0) {
        profile copy{};
        copy.world = 2;
        // The secret flag for world index 2; any nonzero value means it is found, and then the
        // room places no pickup.
        copy.flags[PFLAG_SECRET + 2] = secret;
        return StageTest::build(stage_3_1_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room31Test, ThePickupOnTheFifthRingIsOfferedUntilWorldThreesSecretIsFound) {
    build();
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 1040.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 64.0f);
    EXPECT_EQ(t->unlock_pickups.flag_index[0], 17);
    expect_pickup_taken(stage_3_1_room_tick, 17, BMP_WORLD3_UNLOCKED_MSG);
    build(1);
    EXPECT_EQ(t->unlock_pickups.count, 0);
}

TEST_F(Room31Test, TheCaveBrightensWithTheViewAndHoldsAtFullStrength) {
    build();
    solid_bitmap(BMP_BG_CAVE, 480, 270, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    // The cave is solid grey 200, so screen red at x 470 reads its brightness. It climbs 100 for
    // each 1000 px of view from 0 at x 0, reaches 200 by x 2000, and still reads 200 at the
    // level's end, 3040.
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {1000.0f, 100}, {2000.0f, 200}, {3040.0f, 200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        // The draw reads both fields, so the offset is kept as the negative of the view x, as a
        // real camera would have it.
        t->camera.offset_x[0] = -c.view_x;
        stage_3_1_room_draw(t, render);
        EXPECT_NEAR(px(render->screen, 470, 5, 0), c.want, 1);
    }
}
