/*
 * Tests stage 3-3. A lift generator launches a lift when its counter runs out and then reloads the
 * counter. A restart rearms it, and a full lift pool stops launches but not the reload. The tests
 * also check the river level and the forest background drawn under its tint.
 */
#include "stages/world3/stage_3_3.h"

#include <gtest/gtest.h>

#include "actors/lifts.h"
#include "actors/liquid.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage33Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // The generator's counter is read through stage_3_3_lift_frames rather than the game
        // state, so it is reset before each test.
        stage_3_3_statics_reset();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 2;
        copy.stage = 2;
        return StageTest::build(stage_3_3_new, mode, &copy);
    }
    // Runs the stage tick until a lift is launched; the runs it took, or -1.
    int ticks_to_next_lift(int limit) {
        // Returns the 1-based tick on which the lift count changed, or -1 if it never changed
        // within limit.
        const int before = t->lifts.count;
        for (int k = 1; k <= limit; k++) {
            stage_3_3_tick(t);
            if (t->lifts.count != before) return k;
        }
        return -1;
    }
};
} // namespace

TEST_F(Stage33Test, TheFirstLiftComesOnTheSeventeenthTickAndThenEvery179) {
    build();
    // A counter of 18 gives the first lift on tick 17. The counter is then reloaded to 180, which
    // gives 179 ticks between later lifts.
    EXPECT_EQ(stage_3_3_lift_frames(), 18);
    EXPECT_EQ(t->lifts.count, 0);
    EXPECT_EQ(ticks_to_next_lift(400), 17);
    EXPECT_FLOAT_EQ(t->lifts.box[0].x, -32.0f);
    EXPECT_EQ(stage_3_3_lift_frames(), 180);
    EXPECT_EQ(ticks_to_next_lift(400), 179);
    EXPECT_EQ(ticks_to_next_lift(400), 179);
    ASSERT_EQ(t->lifts.count, 3);
    // Launched far behind the player, they float on: 179 px apart.
    EXPECT_NEAR(t->lifts.box[0].x - t->lifts.box[1].x, 179.0f, 1.0f);
    EXPECT_NEAR(t->lifts.box[1].x - t->lifts.box[2].x, 179.0f, 1.0f);
    stage_3_3_tick(t); // the newest floats from its first update on
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(t->lifts.box[i].y, 252.0f, 1.01f) << "on the river, bobbing";
}

TEST_F(Stage33Test, ARestartArmsTheGeneratorAgainWithNoLifts) {
    build();
    ASSERT_GT(ticks_to_next_lift(400), 0);
    for (int k = 0; k < 50; k++)
        stage_3_3_tick(t);
    build();
    // After a restart the counter is back at 18 and no old lifts remain, so the first launch again
    // comes on tick 17.
    EXPECT_EQ(stage_3_3_lift_frames(), 18);
    EXPECT_EQ(t->lifts.count, 0);
    EXPECT_EQ(ticks_to_next_lift(400), 17);
}

TEST_F(Stage33Test, AFullLiftPoolPlacesNothingAndKeepsThePeriod) {
    build();
    t->lifts.count = LIFT_MAX;
    // The timer is called with the pool already at LIFT_MAX. It must not add a lift, yet it still
    // reloads the counter to 180.
    stage_3_3_lift_timer(t, 0);
    EXPECT_EQ(t->lifts.count, LIFT_MAX);
    EXPECT_EQ(stage_3_3_lift_frames(), 180);
}

TEST_F(Stage33Test, TheRiverStaysAt260) {
    build();
    // The river level is checked after each of 10000 updates, so any drift from 260 would show.
    for (int k = 0; k < 10000; k++) {
        liquid_update(t);
        ASSERT_FLOAT_EQ(t->liquid_surface.level_y, 260.0f) << k;
    }
}

TEST_F(Stage33Test, TheForestRepeatsEvery256PxAtHalfTheScrollUnderItsTint) {
    build();
    solid_bitmap(BMP_BG_RIVER_FOREST, 200, 100, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    // A white 200 px forest, tinted to red 128 and blue 153, repeats every 256 px at half the
    // scroll. At offset -100 a copy covers x 220. At offsets 0 and -3040, x 220 falls in the gap
    // between copies, where the backdrop reads red 15 and blue 40.
    const struct {
        float offset_x;
        bool forest_at_220; // copies from 256k - offset / 2, 200 wide
    } cases[] = {{0.0f, false}, {-100.0f, true}, {-3040.0f, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset_x);
        t->camera.offset_x[0] = c.offset_x;
        stage_3_3_draw(t, render);
        EXPECT_NEAR(px(render->screen, 100, 50, 0), 128, 1) << "a copy, tinted";
        EXPECT_NEAR(px(render->screen, 100, 50, 2), 153, 1);
        EXPECT_NEAR(px(render->screen, 220, 50, 0), c.forest_at_220 ? 128 : 15, 1);
        EXPECT_NEAR(px(render->screen, 220, 50, 2), c.forest_at_220 ? 153 : 40, 1);
    }
    // The river band near the bottom reads blue 100.
    EXPECT_EQ(px(render->screen, 240, 268, 2), 100) << "the river along the bottom";
}
