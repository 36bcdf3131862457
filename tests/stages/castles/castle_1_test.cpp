/*
 * Tests castle 1's layout, lava, exit door and drawing through the shared stage fixture. Each test
 * starts from a fresh castle_1_new and either steps castle_1_tick or calls a draw function onto
 * the fixture's bitmaps, then reads pools, actor statics or pixels. The draw tests stand in
 * solid-colour bitmaps so that a pixel's channels show which layer covers it.
 */
#include "stages/castles/castle_1.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cmath>

#include "actors/actor_exit_door.h"
#include "actors/boss_patroller.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/trigger.h"
#include "frames/frames.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle1Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Every test starts from a freshly built castle; the lava test builds again for its second
        // half.
        build(castle_1_new);
    }
    // The player standing at x on the bridge's far side, past the boss.
    void place_player(float x, float y) {
        // Only the position changes, and the box keeps the player's width and height.
        box_make(&t->player.box, x, y, t->player.box.w, t->player.box.h);
    }
};
} // namespace

TEST_F(Castle1Test, TheTailPlacesTheKnifeJumpersBarsBossDoorAndCoins) {
    ASSERT_EQ(t->thrown_objects.count, 1);
    EXPECT_FLOAT_EQ(t->thrown_objects.box[0].x, 3072.0f);
    EXPECT_FLOAT_EQ(t->thrown_objects.box[0].w, 14.0f);
    EXPECT_FLOAT_EQ(t->thrown_objects.launch_x[0], 3056.0f);
    EXPECT_EQ(t->thrown_objects.sprite[0].anim.getter, frame_bridge_switch);
    EXPECT_EQ(t->thrown_objects.sound[0], SND_KNIFE);
    // Four shell walkers of the layout, then the two jumpers, wait for the view.
    EXPECT_EQ(t->view_triggers.count, 6);
    EXPECT_FLOAT_EQ(t->view_triggers.x[4], 1024.0f);
    EXPECT_FLOAT_EQ(t->view_triggers.x[5], 1216.0f);
    // A line at 1300 is past both jumper triggers at 1024 and 1216, so both spawn.
    triggers_fire(t, &t->view_triggers, 1300.0f);
    EXPECT_EQ(t->flame_jumpers.count, 2);
    ASSERT_EQ(t->fire_bars.count, 12);
    float far_first = 0.0f, far_second = 0.0f;
    // The bars are split by centre: those centred at x 50 form one group and all others the
    // second, and the longest radius in each group must be 70 and 30.
    for (int i = 0; i < 12; i++) {
        float &far = t->fire_bars.centre_x[i] == 50.0f ? far_first : far_second;
        far = std::fmax(far, t->fire_bars.radius[i]);
    }
    EXPECT_FLOAT_EQ(far_first, 70.0f);
    EXPECT_FLOAT_EQ(far_second, 30.0f);
    EXPECT_FLOAT_EQ(boss_patroller_peek().box.x, 2944.0f);
    EXPECT_EQ(boss_patroller_peek().active, 1);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.x, 3488.0f);
    EXPECT_EQ(t->coins.count, 6);
    EXPECT_EQ(t->item_blocks.count, 4);
}

TEST_F(Castle1Test, TheLavaBurnsAFallenPlayerOnceAndTheDoorOpensPastTheBridge) {
    // A box at y 261 lies in the lava; one tick kills and hides the player.
    place_player(400.0f, 261.0f);
    castle_1_tick(t);
    EXPECT_EQ(t->player.dying, 1);
    EXPECT_EQ(t->player.visible, 0) << "it vanishes in the lava";
    const int timer = t->player.death_timer.frames;
    // A second tick must count the same death timer down rather than start a new death.
    castle_1_tick(t);
    EXPECT_LT(t->player.death_timer.frames, timer) << "one death, its timer running on";

    build(castle_1_new);
    place_player(3380.0f, 150.0f);
    int updates = 0;
    // The player is put back at 3380 before every tick so it cannot walk off; 40 updates at 0.05
    // each is a change of 2 in door_value before it reaches -1.
    while (actor_exit_door_peek().door_value > -1.0f && updates < 100) {
        place_player(3380.0f, 150.0f);
        castle_1_tick(t);
        updates++;
    }
    EXPECT_EQ(updates, 40) << "from shut to open at 0.05 an update";
}

// The curtain enters from the right once the view's left edge passes 1733
// and stands at 88 at the hall's end; the first pillar stands at 320.
TEST_F(Castle1Test, CurtainAndPillarsScrollSlowerThanTheHall) {
    // A red curtain 40 wide and green pillars 16 wide, so the red and green channels of one pixel
    // tell which layer covers it.
    solid_bitmap(BMP_CURTAIN, 40, 270, al_map_rgb(200, 0, 0));
    solid_bitmap(BMP_PILLARS, 16, 270, al_map_rgb(0, 200, 0));
    // With the fade at 0 no veil tints the sampled pixels.
    castle_1_fade.alpha = 0.0f;
    // At view 0 the pillar at 320 covers pixel 324 and nothing covers 479; at 1733 pixel 479 is
    // still bare and at 1740 it is red; at 3040 pixel 90 is red and 86 is not, so the curtain's
    // left end is at 88.
    const struct {
        float view_x;
        int x;
        int r, g; // red for the curtain, green for a pillar
    } cases[] = {{0, 324, 0, 200},    {0, 479, 0, 0},     {1733, 479, 0, 0},
                 {1740, 479, 200, 0}, {3040, 90, 200, 0}, {3040, 86, 0, 0}};
    al_set_target_bitmap(render->screen);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.view_x << " at " << c.x);
        // The camera offset is the negative of the view's x.
        t->camera.offset_x[0] = -c.view_x;
        castle_1_draw(t, render);
        EXPECT_EQ(px(render->screen, c.x, 100, 0), c.r);
        EXPECT_EQ(px(render->screen, c.x, 100, 1), c.g);
    }
}

TEST_F(Castle1Test, TheGlowStripTakesGreenAndBlueAlongTheBottomOnly) {
    // A white glow strip drawn into a transparent effect bitmap: row 239 stays empty, and row 255
    // gets no red, full green and blue, and alpha near 200.
    solid_bitmap(BMP_FIRE_GLOW_LIGHT, 480, 30, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->effect);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    castle_1_lights(t, render);
    EXPECT_EQ(px(render->effect, 240, 239, 1), 0) << "above the strip";
    EXPECT_EQ(px(render->effect, 240, 255, 0), 0);
    EXPECT_NEAR(px(render->effect, 240, 255, 1), 255, 1);
    EXPECT_NEAR(px(render->effect, 240, 255, 2), 255, 1);
    EXPECT_NEAR(px(render->effect, 240, 255, 3), 200, 1);
    // The screen is made the target again so later drawing does not land in the effect bitmap.
    al_set_target_bitmap(render->screen);
}
