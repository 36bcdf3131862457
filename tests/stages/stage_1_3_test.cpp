/*
 * Checks stage 1-3, a sky stage. The tests cover its layout, the numbering of coins and coin
 * blocks in layout order and the four view triggers. They also check that the cloud bomber and
 * storm clouds are set up afresh on every build, clearing any cloud left over from before. A draw
 * test paints one-pixel-wide cloud pictures so each screen column shows where a cloud landed, and
 * checks how camera offsets are rounded.
 */
#include "stages/world1/stage_1_3.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "actors/cloud_bomber.h"
#include "actors/storm_clouds.h"
#include "stages/world1/stage_1_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage13Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_1_3_new, mode);
    }
};
} // namespace

TEST_F(Stage13Test, SetupLaysOutTheSkyWithItsCoinsPlantsAndChasers) {
    build();
    expect_layout_counts(t, "stage_1_3");
    EXPECT_FLOAT_EQ(t->player.box.x, 16.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 208.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 3456.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 80.0f);
    EXPECT_EQ(level_restart_factory(), stage_1_3_new);
    EXPECT_EQ(t->bricks.count, 1);
    // The ten coins and coin blocks take numbers 0 to 9, and world 0, stage 2 totals 10.
    EXPECT_EQ(t->coin_index, 10);
    EXPECT_EQ(level_coin_total(0, 2), 10);
    // The coins and coin blocks number 0 to 9 in the order they are laid out.
    const struct {
        float x, y;
        bool block;
    } order[] = {{624, 80, true},    {1936, 96, false}, {320, 128, false}, {1248, 128, true},
                 {1808, 128, false}, {3296, 144, true}, {3328, 144, true}, {3408, 144, false},
                 {128, 208, false},  {2416, 208, false}};
    for (int n = 0; n < 10; n++)
        EXPECT_EQ(coin_number_at(order[n].x, order[n].y, order[n].block), n) << order[n].x;
    ASSERT_EQ(t->view_triggers.count, 4);
    // The four view triggers are matched by x alone; each x must occur exactly once.
    for (float x : {2232.0f, 584.0f, 1464.0f, 2824.0f}) {
        int found = 0;
        for (int i = 0; i < t->view_triggers.count; i++)
            found += t->view_triggers.x[i] == x;
        EXPECT_EQ(found, 1) << x;
    }
}

TEST_F(Stage13Test, TheBomberAndAFreshSetOfCloudsFollowTheRestart) {
    // A cloud left over from another visit is cleared before the stage's own.
    actor_storm_cloud_add(1.0f, 1.0f);
    build();
    const actor_cloud_bomber_statics &bomber = actor_cloud_bomber_record();
    EXPECT_EQ(bomber.active, 1);
    EXPECT_FLOAT_EQ(bomber.respawn_x, 400.0f);
    EXPECT_EQ(bomber.fast, 1);
    const actor_storm_cloud_statics &c = actor_storm_clouds_record();
    // Thirteen clouds at indices 0 to 12 and the leader at index 13.
    ASSERT_EQ(c.count, 14) << "thirteen clouds and the leader";
    EXPECT_FLOAT_EQ(c.box[2].x, 1374.4f);
    EXPECT_FLOAT_EQ(c.box[2].y, 153.6f);
    EXPECT_FLOAT_EQ(c.box[6].y, 272.0f) << "the seventh sits on the bottom edge";
    EXPECT_EQ(c.leader, 13);
    EXPECT_FLOAT_EQ(c.box[13].x, 3312.0f);
    EXPECT_FLOAT_EQ(c.box[13].y, 112.0f);
}

TEST_F(Stage13Test, DrawFixesTheCloudsToWholePixelsButOne) {
    build();
    // Each picture one pixel wide, so a column tells where it landed.
    solid_bitmap(BMP_BG_PLODDS, 4, 4, al_map_rgb(0, 0, 0));
    for (int id : {BMP_KILLER_CLOUD1, BMP_KILLER_CLOUD2, BMP_KILLER_CLOUD3, BMP_KILLER_CLOUD4,
                   BMP_KILLER_CLOUD5, BMP_KILLER_CLOUD6, BMP_KILLER_CLOUD7, BMP_KILLER_CLOUD8})
        solid_bitmap(id, 1, 4, al_map_rgb(255, 0, 0));
    al_set_target_bitmap(render->screen);
    // ox -1100.5: the cloud at 1104 lands on floor(3.5) = 3; the one at 1976
    // on 875.5, off screen; the plodds at (float)(0.05 * -1100.5) = -55.
    t->camera.offset_x[0] = -1100.5f;
    stage_1_3_draw(t, render);
    EXPECT_EQ(px(render->screen, 3, 17, 0), 255) << "floored";
    EXPECT_EQ(px(render->screen, 4, 17, 1), 240);
    EXPECT_EQ(px(render->screen, 300, 200, 1), 240) << "the sky";
    // ox -1600.5: the one at 1976 stands at 375.5 and covers pixel 375.
    t->camera.offset_x[0] = -1600.5f;
    stage_1_3_draw(t, render);
    EXPECT_EQ(px(render->screen, 375, 58, 0), 255) << "not rounded";
    // At ox -1600.5 clouds at 1632 and 1664 land at 31.5 and 63.5 and are floored to 31 and 63,
    // leaving pixel 32 unpainted.
    EXPECT_EQ(px(render->screen, 31, 113, 0), 255) << "1632 floored to 31";
    EXPECT_EQ(px(render->screen, 63, 113, 0), 255) << "1664 floored to 63";
    EXPECT_EQ(px(render->screen, 32, 113, 0), 200);
}
