/*
 * Tests stage 3-2. The devourer sleeps at x -32 until the player is strictly right of the sign at
 * x 144. Once awake it is placed just inside the view and creeps on by itself. Other tests check
 * the stage's object counts and the temple background's slow scroll.
 */
#include "stages/world3/stage_3_2.h"

#include <gtest/gtest.h>

#include "actors/actor_devourer.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage32Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 2;
        copy.stage = 1;
        return StageTest::build(stage_3_2_new, mode, &copy);
    }
    // Pins the player at x with y 60 and no vertical speed, then refreshes the box so the stage
    // tick sees the moved position.
    void hold_player_at(float x) {
        t->player.box.x = x;
        t->player.box.y = 60.0f;
        t->player.motion_y.speed = 0.0f;
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage32Test, TheDevourerSleepsUntilThePlayerPassesTheSignThenKeepsUpWithTheView) {
    build();
    ASSERT_EQ(t->signs.count, 1);
    EXPECT_FLOAT_EQ(t->signs.box[0].x, 144.0f);
    EXPECT_EQ(t->signs.bitmap[0], BMP_FOREST_TEMPLE_SIGN);
    const actor_devourer_statics &d = actor_devourer_peek();
    // One hundred ticks at exactly 144 prove the wake test is strictly greater than the sign's x.
    for (int k = 0; k < 100; k++) {
        hold_player_at(144.0f);
        stage_3_2_tick(t);
    }
    EXPECT_EQ(d.active, 0) << "x 144 itself does not wake it";
    EXPECT_FLOAT_EQ(d.box.x, -32.0f);
    hold_player_at(144.5f);
    stage_3_2_tick(t);
    EXPECT_EQ(d.active, 1);
    ASSERT_GT(t->camera.view[0].x, 0.0f);
    // On the waking tick it is put 8 px inside the view's left edge and takes its 1 px step in the
    // same tick. After 60 more ticks it is at 9 + 60 past the view's left edge, 1 px a tick.
    EXPECT_NEAR(d.box.x, t->camera.view[0].x + 8.0f + 1.0f, 0.01f)
        << "8 px inside the view, then its 1 px step";
    for (int k = 0; k < 60; k++) {
        hold_player_at(144.5f);
        stage_3_2_tick(t);
    }
    EXPECT_NEAR(d.box.x, t->camera.view[0].x + 9.0f + 60.0f, 0.01f) << "creeping on alone";
    // Rebuilding runs the restart, which must put the devourer back to sleep.
    build();
    EXPECT_EQ(actor_devourer_peek().active, 0) << "asleep again after a restart";
}

TEST_F(Stage32Test, ThePlatformsPatrollersAndPlantsOfTheStage) {
    build();
    ASSERT_EQ(t->trigger_platforms.count, 2);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[1].x, 1648.0f);
    EXPECT_FLOAT_EQ(t->trigger_platforms.trigger_x[1], 1664.0f);
    ASSERT_EQ(t->winged_patrollers.count, 4);
    EXPECT_EQ(t->pipe_plants.count, 5);
    EXPECT_EQ(t->bricks.count, 55);
    EXPECT_EQ(t->walking_bombs.count, 1);
}

TEST_F(Stage32Test, TheTempleBarelyMovesBehindTheLevel) {
    build();
    solid_bitmap(BMP_BG_PIPE_CASTLE, 500, 270, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    for (float offset : {0.0f, -3040.0f}) {
        SCOPED_TRACE(offset);
        t->camera.offset_x[0] = offset;
        stage_3_2_draw(t, render);
        // The 500 px temple, brightness 255, moves only 1/100 of the scroll. At offset -3040 it
        // shifts 30.4 px left and ends near x 470. At offset 0 it runs past the 480 px screen, so
        // there is no right edge to check.
        const int end = offset == 0.0f ? 500 : 470; // -30.4 at the level's end
        EXPECT_EQ(px(render->screen, 5, 5, 0), 100) << "dimmed to 100 over black";
        if (end < 480) {
            EXPECT_EQ(px(render->screen, end - 2, 5, 0), 100);
            EXPECT_EQ(px(render->screen, end + 1, 5, 0), 0);
        }
    }
}
