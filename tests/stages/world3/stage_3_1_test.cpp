/*
 * Tests stage 3-1 as built from a world-index-2 profile. Its perch blocks queue their blade
 * triggers in both normal and run mode, and run mode adds one more trigger at x 3040. Ticking the
 * stage drops leaves from the canopy. The two-copy brush pairs are drawn from a higher start than
 * 3-4's.
 */
#include "stages/world3/stage_3_1.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage31Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 2;
        return StageTest::build(stage_3_1_new, mode, &copy);
    }
};
} // namespace

TEST_F(Stage31Test, EachPerchBlockQueuesItsBladeJustPastItsLeftEdge) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        build(mode);
        ASSERT_EQ(t->perch_blocks.count, 11);
        int blades = 0;
        // Any trigger not at x 3040 counts as a blade. The n-th blade sits at 3074 + 16n, so the
        // 11 blades run from 3074 to 3234, all with their bottom at y 128.
        for (int i = 0; i < t->player_triggers.count; i++)
            if (t->player_triggers.x[i] != 3040.0f) {
                EXPECT_FLOAT_EQ(t->player_triggers.x[i], 3074.0f + 16.0f * blades) << i;
                EXPECT_FLOAT_EQ(t->player_triggers.b[i], 128.0f) << "on the block";
                blades++;
            }
        EXPECT_EQ(blades, 11);
        EXPECT_EQ(t->player_triggers.count, mode == PLAY_MODE_RUN ? 12 : 11)
            << "the run's smasher at 3040";
    }
}

TEST_F(Stage31Test, LeavesFallFromTheCanopyWhileTheStagePlays) {
    build();
    game_srand(3);
    // A leaf is only spawned when the next table value is 0. Filling the table with 0 to 15 from a
    // fixed seed gives roughly one spawn per 16 ticks, so 600 ticks should land between the 10 and
    // 80 bounds.
    for (int32_t &v : t->rng.values)
        v = game_rand() % 16;
    for (int f = 0; f < 600; f++) { // the player held over the branches
        t->player.box.y = 100.0f;
        t->player.motion_y.speed = 0.0f;
        stage_3_1_tick(t);
    }
    const ambient_sprite_pool &p = t->ambient_sprites;
    ASSERT_GT(p.count, 10) << "about one frame in sixteen";
    ASSERT_LT(p.count, 80);
    for (int i = 0; i < p.count; i++) {
        EXPECT_GE(p.box[i].y, 8.0f);
        // The bound allows the highest spawn y plus 600 ticks of falling at 0.08 px each (48 px),
        // with a little float slack.
        EXPECT_LE(p.box[i].y, 24.0f + 600 * 0.08f + 0.01f);
        EXPECT_FLOAT_EQ(p.sprite[i].tint.g, 1.0f);
    }
}

TEST_F(Stage31Test, TheBrushPairsStartHigherThanThreeFoursAndCoverTheTop) {
    build();
    solid_bitmap(BMP_BG_BRUSH, 128, 96, al_map_rgb(0, 0, 255));
    al_set_target_bitmap(render->screen);
    // At the start only the first copy of the first pair covers x 0 to 63,
    // from y -48 here (from -32 in 3-4).
    t->camera.offset_x[0] = 0.0f;
    stage_3_1_draw(t, render);
    // The brush is 96 px tall and pure blue. Starting at y -48, the first copy ends at y 48, so y
    // 40 is blue and y 55 is not. The second copy starts at y -32, so it still covers y 55 at x
    // 100.
    EXPECT_EQ(px(render->screen, 30, 40, 2), 255);
    EXPECT_NE(px(render->screen, 30, 55, 2), 255);
    EXPECT_EQ(px(render->screen, 100, 55, 2), 255) << "the second copy from y -32";
    // At the level's end the first copy starts at -456; x 10 lies under a
    // first copy from y -48 and a second from y -32.
    t->camera.offset_x[0] = -3040.0f;
    stage_3_1_draw(t, render);
    EXPECT_EQ(px(render->screen, 10, 60, 2), 255);
    EXPECT_NE(px(render->screen, 10, 66, 2), 255);
}
