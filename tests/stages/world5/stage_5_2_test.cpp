/*
 * Stage 5-2 is built with a profile at world index 4 and stage index 1, the same zero-based pair
 * the roads use. The tests then check three things: how the cave background is drawn, when the
 * trap platform over the last pit drops, and which animation the pipe plant and shell walkers
 * take. The drawing is captured with draw_recorder and by reading back screen pixels, and
 * behaviour is driven with put and step.
 */
#include "stages/world5/stage_5_2.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/world5/world5_fixture.h"

namespace {
class Stage52Test : public World5StageTest {
  protected:
    void SetUp() override {
        World5StageTest::SetUp();
        // Both indices are zero-based, so world 4 and stage 1 give 5-2.
        profile copy{};
        copy.world = 4;
        copy.stage = 1;
        build(stage_5_2_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Stage52Test, EightMirroredCavesFromY40LeaveTheTopBlack) {
    solid_bitmap(BMP_BG_CAVE, 640, 288, al_map_rgb(90, 60, 40));
    al_set_target_bitmap(render->screen);
    // The screen is filled white first, so any black read back above y 40 must come from the
    // stage's own draw.
    al_clear_to_color(al_map_rgb(255, 255, 255));
    for (float offset : {0.0f, -100.5f}) {
        SCOPED_TRACE(offset);
        t->camera.offset_x[0] = offset;
        draw_recorder rec;
        stage_5_2_draw(t, render);
        const std::vector<drawn> caves = rec.of(render->bitmaps[BMP_BG_CAVE]);
        ASSERT_EQ(caves.size(), 8u);
        for (int k = 0; k < 8; k++) {
            // The copies are spaced one 480-wide screen apart and follow the offset exactly, with
            // no rounding, so -100.5 stays fractional.
            EXPECT_FLOAT_EQ(caves[k].x, 480.0f * k + offset) << k;
            EXPECT_FLOAT_EQ(caves[k].y, 40.0f);
            EXPECT_EQ(caves[k].flags, ALLEGRO_FLIP_HORIZONTAL);
        }
        EXPECT_EQ(px(render->screen, 240, 20, 0), 0) << "cleared black above the caves";
        EXPECT_EQ(px(render->screen, 5, 39, 1), 0);
    }
}

TEST_F(Stage52Test, TheTrapOverTheLastPitDropsOnlyOnceThePlayerIsPastTheBlockBeforeIt) {
    const trigger_platform_pool &r = t->trigger_platforms;
    ASSERT_GE(r.count, 1);
    EXPECT_FLOAT_EQ(r.box[0].x, 3232.0f);
    EXPECT_FLOAT_EQ(r.box[0].y, 112.0f);
    EXPECT_FLOAT_EQ(r.trigger_x[0], 3224.0f);
    EXPECT_EQ(r.sprite[0].anim.getter, frame_stage_5_2_platform);
    EXPECT_LE(r.sound[0], 0) << "no start sound";
    // On the last block, right edge short of the trigger: it stays.
    put(3224.0f - t->player.box.w - 1.0f, 144.0f);
    for (int f = 0; f < 30; f++)
        step();
    EXPECT_FLOAT_EQ(r.box[0].y, 112.0f);
    EXPECT_EQ(r.my[0].speed, 0.0f);
    // This puts the right edge at 3224.5, just past the trigger.
    put(3224.5f - t->player.box.w, 144.0f);
    const int n = steps_until([&] { return r.box[0].y > 112.0f; }, 20);
    ASSERT_GT(n, 0);
    EXPECT_LE(n, 6);
    EXPECT_FLOAT_EQ(r.my[0].speed, 6.0f);
    EXPECT_FLOAT_EQ(r.my[0].max, 6.0f);
}

TEST_F(Stage52Test, ThePlantTakesTheCaveLookAndTheWalkersWorldFives) {
    ASSERT_EQ(t->pipe_plants.count, 1);
    // The player is held above the level at y -60 so only distance to the plant matters, not
    // contact with it.
    put(t->pipe_plants.base_x[0] - 100.0f, -60.0f); // near enough to wake it
    step();
    EXPECT_EQ(t->pipe_plants.sprite[0].anim.getter, frame_pipe_plant_cave);
    EXPECT_NE(t->lights, nullptr);
    // Carried along above the level until the view's edge reaches a walker.
    for (int f = 0; f < 800 && t->shell_walkers.count < 1; f++) {
        // The player is moved 4 pixels a frame for up to 800 frames until the first walker spawns.
        put(100.0f + 4.0f * f, -60.0f);
        step();
    }
    ASSERT_GT(t->shell_walkers.count, 0);
    EXPECT_EQ(t->shell_walkers.sprite[0].anim.getter, frame_shell_walker_world5);
}
