/*
 * The secret room of 5-3 is checked here: whether its unlock pickup is offered, the tint of the
 * cave background as the view moves, and where its goal accepts the player. Each check rebuilds
 * the room from a profile copy at world index 4 and stage index 2 with a chosen secret flag.
 */
#include "stages/world5/stage_5_3_room.h"

#include <gtest/gtest.h>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/world5/world5_fixture.h"

namespace {
constexpr int32_t WORLD5_SECRET = 19; // PFLAG_SECRET + 4

class Room53Test : public World5StageTest {
  protected:
    // This replaces the fixture's build so that every room starts from the same profile, with only
    // the secret flag varied.
    game_state *build(uint8_t secret = 0) {
        profile copy{};
        copy.world = 4;
        copy.stage = 2;
        copy.flags[WORLD5_SECRET] = secret;
        return StageTest::build(stage_5_3_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room53Test, ThePickupIsOfferedOnlyUntilWorldFivesSecretIsFound) {
    build();
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 672.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 160.0f);
    EXPECT_EQ(t->unlock_pickups.flag_index[0], WORLD5_SECRET);
    expect_pickup_taken(stage_5_3_room_tick, WORLD5_SECRET, BMP_WORLD5_UNLOCKED_MSG);
    // Both nonzero values leave the room without a pickup.
    for (uint8_t found : {1, 2}) {
        build(found);
        EXPECT_EQ(t->unlock_pickups.count, 0) << int(found);
    }
}

TEST_F(Room53Test, TheCaveBrightensWithTheView) {
    build();
    solid_bitmap(BMP_BG_CAVE2, 480, 270, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    for (float view_x : {0.0f, 656.0f}) {
        SCOPED_TRACE(view_x);
        t->camera.view[0].x = view_x;
        t->camera.offset_x[0] = -view_x;
        draw_recorder rec;
        stage_5_3_room_draw(t, render);
        const std::vector<drawn> cave = rec.of(render->bitmaps[BMP_BG_CAVE2]);
        ASSERT_EQ(cave.size(), 1u);
        EXPECT_EQ(cave[0].kind, DRAWN_TINTED);
        EXPECT_FLOAT_EQ(cave[0].x, 0.0f);
        EXPECT_FLOAT_EQ(cave[0].y, 0.0f);
        // At view x 0 the cave is drawn fully dark, and at view x 656 the red and green tint is
        // about 0.328.
        const float k = view_x == 0.0f ? 0.0f : 0.328f;
        EXPECT_NEAR(cave[0].tint.r, k, 1e-6f);
        EXPECT_NEAR(cave[0].tint.g, k, 1e-6f);
        EXPECT_FLOAT_EQ(cave[0].tint.a, 1.0f);
    }
}

TEST_F(Room53Test, TheGoalTakesOnlyAPlayerAboveTheLedgeNotOneInTheHollowUnderIt) {
    const struct {
        float bottom;
        bool ends;
    } cases[] = {{160.0f, false}, {128.0f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bottom);
        build();
        // The right edge lands at 1073.5, and only the bottom changes between the cases: 160 is in
        // the hollow and 128 is above the ledge.
        put(1072.5f - t->player.box.w + 1.0f, c.bottom);
        step();
        // Leaving PHASE_MAIN is taken as the goal having taken the player.
        EXPECT_EQ(t->phase != PHASE_MAIN, c.ends);
    }
}
