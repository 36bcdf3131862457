/*
 * Tests stage 3-4. The cloud bomber waits at (488, 50), not stepped at all, until the player's
 * right edge is past x 960. From then on it is stepped every tick, even if the player goes back,
 * until a restart makes it dormant again. Other tests check the placed flyers, plant blocks,
 * springboards and run-mode triggers. A draw test checks the slow jungle scroll and the brush
 * pairs, which start lower than 3-1's.
 */
#include "stages/world3/stage_3_4.h"

#include <gtest/gtest.h>

#include "actors/cloud_bomber.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage34Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage_3_4_statics_reset();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 2;
        copy.stage = 3;
        return StageTest::build(stage_3_4_new, mode, &copy);
    }
    // The player held with its right edge at x2, high over the level.
    void hold_player_at(float x2) {
        t->player.box.x = x2 - t->player.box.w;
        t->player.box.y = 40.0f;
        t->player.motion_y.speed = 0.0f;
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage34Test, TheBomberWaitsDormantUntilThePlayerPasses960) {
    build();
    const actor_cloud_bomber_statics &b = actor_cloud_bomber_record();
    EXPECT_FALSE(stage_3_4_bomber_started());
    EXPECT_FLOAT_EQ(b.box.x, 488.0f);
    EXPECT_FLOAT_EQ(b.box.y, 50.0f);
    // The aim timer only counts down while the bomber is stepped, so an unchanged value proves it
    // was never updated.
    const int aim = b.timer[BOMBER_AIM].frames;
    for (int k = 0; k < 400; k++) { // past its first aim, were it stepped
        hold_player_at(960.0f);
        stage_3_4_tick(t);
    }
    EXPECT_FALSE(stage_3_4_bomber_started()) << "960 itself does not start it";
    EXPECT_EQ(b.timer[BOMBER_AIM].frames, aim);
    EXPECT_EQ(b.puffs.count, 0);
    EXPECT_FLOAT_EQ(b.box.x, 488.0f);

    // One pixel past 960 starts it, and the same tick steps it once, so aim - 1. It is placed
    // beyond the view's right edge to fly in.
    hold_player_at(961.0f);
    stage_3_4_tick(t);
    EXPECT_TRUE(stage_3_4_bomber_started());
    EXPECT_EQ(b.timer[BOMBER_AIM].frames, aim - 1) << "stepped in the same frame";
    EXPECT_GT(b.box.x, t->camera.view[0].x2) << "entering from beyond the view";

    hold_player_at(100.0f);
    stage_3_4_tick(t);
    EXPECT_TRUE(stage_3_4_bomber_started()) << "going back does not stop it";
    // Moving the player back to x 100 leaves it running, so the timer has dropped by two.
    EXPECT_EQ(b.timer[BOMBER_AIM].frames, aim - 2);

    // SetUp resets the bomber's statics too, but this checks that the stage restart alone makes it
    // dormant and puts it back at (488, 50).
    build();
    EXPECT_FALSE(stage_3_4_bomber_started()) << "a restart makes it dormant";
    EXPECT_FLOAT_EQ(b.box.x, 488.0f);
    EXPECT_FLOAT_EQ(b.box.y, 50.0f);
}

TEST_F(Stage34Test, SixFlyersTwoPlantBlocksAndTheLayoutsSpringboards) {
    build();
    ASSERT_EQ(t->waypoint_flyers.count, 6);
    // Flyers are placed on the 16 px tile grid: tile (26, 6) is (416, 96), and tile 193 is x 3088.
    EXPECT_FLOAT_EQ(t->waypoint_flyers.box[0].x, 26.0f * 16.0f);
    EXPECT_FLOAT_EQ(t->waypoint_flyers.box[0].y, 6.0f * 16.0f);
    EXPECT_FLOAT_EQ(t->waypoint_flyers.box[5].x, 193.0f * 16.0f);
    EXPECT_EQ(t->springboards.count, 12);
    int plants = 0;
    for (int i = 0; i < t->item_blocks.count; i++)
        if (t->item_blocks.content[i] == item_block_content_plant) {
            plants++;
            EXPECT_EQ(t->item_blocks.coin_number[i], -1) << "no coin number";
        }
    EXPECT_EQ(plants, 2);
}

TEST_F(Stage34Test, TheRunsSmashersFallAt1120AndItsBladesSpringAt1952And2128) {
    build(PLAY_MODE_RUN);
    // In the run the four smashers share the trigger at x 1120, and the two blades follow at 1952
    // and 2128.
    ASSERT_EQ(t->player_triggers.count, 6);
    const float want[] = {1120.0f, 1120.0f, 1120.0f, 1120.0f, 1952.0f, 2128.0f};
    for (int i = 0; i < 6; i++)
        EXPECT_FLOAT_EQ(t->player_triggers.x[i], want[i]) << i;
}

TEST_F(Stage34Test, TheJungleBarelyMovesAndTheBrushPairsStartLowerThanThreeOnes) {
    build();
    solid_bitmap(BMP_BG_JUNGLE, 500, 100, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_BRUSH, 128, 96, al_map_rgb(0, 0, 255));
    al_set_target_bitmap(render->screen);
    const struct {
        float offset_x;
        // The 500 px jungle moves 1/100 of the scroll, so at -3040 it ends near x 470. At offset 0
        // its edge is off the 480 px screen.
        int jungle_end; // the first screen column right of the picture
    } cases[] = {{0.0f, 500}, {-3040.0f, 470}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset_x);
        t->camera.offset_x[0] = c.offset_x;
        stage_3_4_draw(t, render);
        // Above y 155 the green channel shows only the backdrop's 40. From y 155 the white jungle
        // lifts it above 100.
        EXPECT_EQ(px(render->screen, 5, 150, 1), 40) << "the ground above the jungle";
        EXPECT_GT(px(render->screen, 5, 160, 1), 100) << "the jungle from y 155";
        if (c.jungle_end < 480) {
            EXPECT_GT(px(render->screen, c.jungle_end - 2, 160, 1), 100);
            EXPECT_EQ(px(render->screen, c.jungle_end + 1, 160, 1), 40);
        }
        // Here the 96 px brush starts at y -32 and so ends at y 64: y 60 is blue and y 66 is not.
        EXPECT_EQ(px(render->screen, 240, 60, 2), 255) << "the brush from y -32";
        EXPECT_NE(px(render->screen, 240, 66, 2), 255);
    }
    // At the start only the first copy of the first pair covers x 0 to 63:
    // from y -32 here, from y -48 in 3-1.
    t->camera.offset_x[0] = 0.0f;
    stage_3_4_draw(t, render);
    EXPECT_EQ(px(render->screen, 30, 55, 2), 255);
}
