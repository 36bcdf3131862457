/*
 * Tests world 6's secret room: the unlock pickup, which is offered only while the world's secret
 * flag is clear, the player's start and the camera, the water that rises and sinks, and the
 * tally's coin percentage. build makes a world-6 profile copy from a secret flag and a count of
 * coins taken, then builds the room in normal mode from that copy.
 */
#include "stages/world6/stage_6_1_room.h"

#include <gtest/gtest.h>

#include "actors/liquid.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/stage_clear.h"
#include "stages/world6/ice_world.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room61Test : public StageTest {
  protected:
    // The secret goes in PFLAG_SECRET + 5 because the world index is zero-based. The coins taken
    // are marked in coins[5][0] from index 0, which are stage 6-1's coins, the ones the room's
    // tally counts.
    game_state *build(int32_t secret = 0, int coins_taken = 0) {
        profile copy{};
        copy.world = 5;
        copy.flags[PFLAG_SECRET + 5] = secret;
        for (int n = 0; n < coins_taken; n++)
            copy.coins[5][0][n] = 1;
        return StageTest::build(stage_6_1_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room61Test, ThePickupOverTheShelfIsOfferedUntilWorldSixsSecretIsFound) {
    build();
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 208.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 112.0f);
    // The pickup carries flag 20. expect_pickup_taken checks that flag with the room's tick and
    // world 6's unlock message picture.
    EXPECT_EQ(t->unlock_pickups.flag_index[0], 20);
    expect_pickup_taken(ice_room_tick, 20, BMP_WORLD6_UNLOCKED_MSG);
    build(1);
    EXPECT_EQ(t->unlock_pickups.count, 0);
}

TEST_F(Room61Test, ThePlayerDropsUnderThePipeAndTheViewFollowsBothWays) {
    build();
    EXPECT_FLOAT_EQ(t->player.box.x, 48.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 96.0f);
    EXPECT_EQ(t->camera.mode[0], CAMERA_KEEP_INSIDE);
    EXPECT_EQ(t->goal.enabled, 1);
    EXPECT_FLOAT_EQ(t->goal.x, 304.0f);
    // With the view at the room's right end, a walk left on the shelf
    // brings it back.
    t->camera.view[0].x = 160.0f;
    box_refresh(&t->camera.view[0]);
    t->player.box.x = 200.0f;
    t->player.box.y = 192.0f;
    box_refresh(&t->player.box);
    in.hold(ACTION_LEFT);
    for (int f = 0; f < 90; f++)
        frame(t, render);
    EXPECT_LT(t->camera.view[0].x, 150.0f);
}

TEST_F(Room61Test, TheWaterRisesAndSinksBetween260And240UnderTheLevel) {
    build();
    EXPECT_FLOAT_EQ(t->liquid_surface.level_y, 260.0f);
    float lowest = 260.0f, highest = 260.0f;
    for (int f = 0; f < 1000; f++) {
        // The player is pinned on the shelf each tick so that only the water's own swing moves
        // level_y. y grows downward, so the lowest level is tracked with max.
        t->player.box.x = 200.0f; // held on the shelf, out of the water
        t->player.box.y = 192.0f;
        ice_room_tick(t);
        lowest = std::max(lowest, t->liquid_surface.level_y);
        highest = std::min(highest, t->liquid_surface.level_y);
    }
    EXPECT_NEAR(highest, 240.0f, 0.11f);
    EXPECT_NEAR(lowest, 260.0f, 0.11f);
    // The trees are filled black, so a room that drew them would darken the sky pixel checked
    // below.
    solid_bitmap(BMP_BG_TREES, 16, 16, al_map_rgb(0, 0, 0)); // drawn by no room
    al_set_target_bitmap(render->screen);
    ice_room_draw(t, render);
    EXPECT_EQ(px(render->screen, 470, 5, 0), 204) << "the sky";
    EXPECT_EQ(px(render->screen, 470, 268, 1), 178) << "the water over the bottom";
}

TEST_F(Room61Test, TheGoalsTallyCountsStageSixOnesCoinsOutOfTen) {
    // The percentage is ten per coin taken out of ten. For example, 3 coins taken gives 30.
    const struct { int taken, percent; } cases[] = {{0, 0}, {3, 30}, {10, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.taken);
        build(0, c.taken);
        EXPECT_EQ(stage_clear_swag_percent(t), c.percent);
    }
}
