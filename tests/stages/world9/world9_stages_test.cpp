// What stages 9-1, 9-2 and 9-5 add to their layouts: 9-1's blades and
// shooters queued on the player's edge, 9-2's seeker blocks, hoppers and
// view-queued chasers and its coins, 9-5's door, blades, fire bars, swings,
// crushers and still liquid.
#include <gtest/gtest.h>

#include <vector>

#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/update.h"
#include "stages/world9/stage_9_5_tower.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_5.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World9StagesTest = StageTest;

profile copy_of(int32_t stage) {
    profile p{};
    p.world = 8;
    p.stage = stage;
    return p;
}

// The x of each queued trigger in queue order, so order as well as values is compared.
std::vector<float> trigger_xs(const trigger_list &l) {
    return std::vector<float>(l.x, l.x + l.count);
}
} // namespace

TEST_F(World9StagesTest, NineOneQueuesItsBladesAlongTheStripThenItsShooters) {
    const profile copy = copy_of(0);
    ASSERT_NE(build(stage_9_1_new, PLAY_MODE_NORMAL, &copy), nullptr);
    std::vector<float> want;
    // Fifteen blades 16 apart, from 2912 to 3136, queued before the five shooters.
    for (int i = 0; i < 15; i++)
        want.push_back(2912.0f + 16.0f * static_cast<float>(i));
    for (float x : {624.0f, 688.0f, 1056.0f, 1344.0f, 2096.0f})
        want.push_back(x);
    EXPECT_EQ(trigger_xs(t->player_triggers), want);
    EXPECT_EQ(t->pipe_plants.count, 4);
    EXPECT_EQ(t->bricks.count, 6);
    ASSERT_EQ(t->coins.count, 1);
    EXPECT_EQ(t->coins.coin_number[0], 0);

    // The first blade springs up only once the right edge is past 2912.
    right_edge_at(2912.0f);
    // Sounds are cleared so sounds_at counts only this tick's.
    t->sounds.count = 0;
    stage_9_1_tick(t);
    EXPECT_EQ(t->trap_blades.count, 0);
    // At exactly 2912 nothing fires; a half pixel past it the first blade does, so the edge must
    // pass the x, not reach it.
    right_edge_at(2912.5f);
    stage_9_1_tick(t);
    ASSERT_EQ(t->trap_blades.count, 1);
    EXPECT_FLOAT_EQ(t->trap_blades.box[0].x, 2918.0f);
    EXPECT_FLOAT_EQ(t->trap_blades.box[0].x2, 2920.0f);
    EXPECT_EQ(sounds_at(SND_KNIFE, 2919.0f), 1) << "at the blade's centre";
    // Twenty triggers minus the first blade and the five shooters, all of whose xs are behind
    // 2912.5, leaves 14.
    EXPECT_EQ(t->player_triggers.count, 14) << "the shooters' triggers are long past";
}

TEST_F(World9StagesTest, NineTwoAddsFourSeekerBlocksAndTenHoppersAndItsChasersComeWithTheView) {
    const profile copy = copy_of(1);
    ASSERT_NE(build(stage_9_2_new, PLAY_MODE_NORMAL, &copy), nullptr);
    EXPECT_EQ(t->climb_cells.count, 10);
    EXPECT_EQ(t->launchers.count, 6);
    EXPECT_EQ(t->pipe_plants.count, 1);
    EXPECT_EQ(t->winged_patrollers.count, 2);
    EXPECT_EQ(t->springboards.count, 1);
    EXPECT_EQ(t->walking_bombs.count, 2);
    ASSERT_EQ(t->item_blocks.count, 4);
    for (int i = 0; i < 4; i++) {
        // Four blocks side by side at 1968, 1984, 2000 and 2016, all at y 32.
        EXPECT_FLOAT_EQ(t->item_blocks.box[i].x, 1968.0f + 16.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(t->item_blocks.box[i].y, 32.0f);
    }
    EXPECT_EQ(t->coin_index, 2) << "the seeker blocks take no coin number";
    const int strengths[] = {30, 30, 25, 25, 35, 35, 5, 5, 10, 30};
    ASSERT_EQ(t->small_hoppers.count, 10);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(t->small_hoppers.strength[i], strengths[i]) << i;
    // The view queue is not sorted by x: 2712 comes before 2120.
    EXPECT_EQ(trigger_xs(t->view_triggers), (std::vector<float>{2712.0f, 2120.0f}));

    // The view's right edge must pass 2120 for the first chaser.
    for (float x2 : {2120.0f, 2120.5f}) {
        box_make(&t->camera.view[0], x2 - 480.0f, 0.0f, 480.0f, 270.0f);
        // The player's edge stays 100 behind, so only the view's right edge crosses 2120.
        right_edge_at(x2 - 100.0f);
        stage_9_2_tick(t);
        EXPECT_EQ(t->chasers.count, x2 > 2120.0f ? 1 : 0) << x2;
    }
}

TEST_F(World9StagesTest, NineTwosCoinsKeepTheirNumbers) {
    expect_coin_numbering(stage_9_2_new, 8, 1, {{1600, 160, false}, {1024, 208, false}}, 0);
}

TEST_F(World9StagesTest, NineFiveBuildsItsDoorBarsSwingsAndCrushersOverAStillLiquid) {
    const profile copy = copy_of(4);
    // Built in the chained run, yet exit_next stays null: the door is the only way on.
    ASSERT_NE(build(stage_9_5_new, PLAY_MODE_RUN, &copy), nullptr);
    EXPECT_EQ(t->exit_next, nullptr);
    EXPECT_FALSE(t->goal.enabled);
    EXPECT_EQ(t->launchers.count, 10);
    EXPECT_EQ(t->perch_blocks.count, 7);
    ASSERT_EQ(t->warp_pipes.count, 1);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3280.0f);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 160.0f);
    EXPECT_EQ(t->warp_pipes.target[0], stage_9_5_tower_new);
    EXPECT_EQ(t->fire_bars.count, 35);
    EXPECT_EQ(t->swing_platforms.count, 2);
    ASSERT_EQ(t->crushers.count, 2);
    EXPECT_EQ(trigger_xs(t->player_triggers),
              (std::vector<float>{1554, 1570, 1586, 1602, 1618, 1634, 1650, 1520, 1520, 1520}));
    bool far_centre = false;
    for (int i = 0; i < t->fire_bars.count; i++)
        far_centre = far_centre || t->fire_bars.centre_x[i] == 1411.199951171875f;
    EXPECT_TRUE(far_centre) << "the slow bar's centre is the float nearest 1411.2";

    // The crushers wait above the level and are not despawned; the liquid
    // never moves; the three floor blades need the edge past 1520.
    right_edge_at(1520.0f);
    for (int f = 0; f < 1000; f++) {
        // The player is held above the level each frame, so nothing the player touches moves the
        // liquid.
        t->player.box.y = -100.0f;
        box_refresh(&t->player.box);
        stage_9_5_tick(t);
        ASSERT_FLOAT_EQ(t->liquid_surface.level_y, 240.0f) << f;
    }
    EXPECT_EQ(t->crushers.count, 2);
    EXPECT_FLOAT_EQ(t->crushers.box[0].y2, -32.0f);
    // No blade sprang, since the edge sits at 1520 and never passes it.
    EXPECT_EQ(t->trap_blades.count, 0);
}
