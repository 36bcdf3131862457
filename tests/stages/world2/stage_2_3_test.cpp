/*
 * Checks stage 2-3's springboards and balloons, the fall into the sea and the restart it leads to,
 * and the mirrored beach behind. The landing tests drop the player a pixel above an object and
 * tick the stage until the player is thrown up or six ticks pass. They then read the sound cues
 * and the balloon and splash counts.
 */
#include "stages/world2/stage_2_3.h"

#include <gtest/gtest.h>

#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage23Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_2_3_new, mode);
    }
    // The player falling onto whatever stands at (x, y).
    void drop_player_onto(float x, float y) {
        t->player.box.x = x + 1.0f;
        t->player.box.y = y - t->player.box.h - 1.0f;
        box_refresh(&t->player.box);
        t->player.motion_y.speed = 2.0f;
    }
};
} // namespace

TEST_F(Stage23Test, ThirtyFourSpringboardsFromTheLayoutAndElevenBalloonsInXOrder) {
    build();
    EXPECT_EQ(t->springboards.count, 34);
    const float xs[] = {672, 688, 704, 848, 960, 1168, 1488, 1664, 1680, 2208, 2272};
    ASSERT_EQ(t->balloons.count, 11);
    for (int i = 0; i < 11; i++)
        EXPECT_FLOAT_EQ(t->balloons.box[i].x, xs[i]) << i;
    EXPECT_FLOAT_EQ(t->balloons.box[9].y, 224.0f);
}

TEST_F(Stage23Test, OnTheLowRowABalloonBurstsUnderThePlayerAndASpringboardThrowsItUp) {
    const struct {
        float x;
        bool balloon;
    } cases[] = {{2176, false}, {2208, true}, {2240, false}, {2272, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        build();
        drop_player_onto(c.x, 224.0f);
        bool thrown = false, burst_cue = false;
        for (int f = 0; f < 6 && !thrown; f++) {
            // Clears the cue list before each tick, so only cues from the stage's own ticks are
            // counted.
            t->sounds.count = 0;
            stage_2_3_tick(t);
            // A negative vertical speed means the player is moving up, which is the springboard's
            // throw.
            thrown |= t->player.motion_y.speed < 0.0f;
            for (int i = 0; i < t->sounds.count; i++)
                burst_cue |= t->sounds.ids[i] == SND_BALLOON;
        }
        EXPECT_EQ(burst_cue, c.balloon);
        EXPECT_EQ(t->balloons.count, c.balloon ? 10 : 11);
        EXPECT_EQ(t->splash_drops.count >= 8, c.balloon);
        EXPECT_EQ(thrown, !c.balloon) << "a balloon gives no bounce";
    }
}

TEST_F(Stage23Test, AFallThroughTheSeaRestartsTheStageWithEveryBalloonBack) {
    build();
    drop_player_onto(688.0f, 208.0f); // bursts the balloon on the way down
    int f = 0;
    // Runs until the player dies, at most 400 frames. The burst balloon must still be missing
    // then.
    for (; f < 400 && !t->player.died; f++)
        frame(t, render);
    ASSERT_EQ(t->player.died, 1) << "the sea does not hold the player";
    EXPECT_LT(t->balloons.count, 11);
    // f restarts at zero, so it counts only the frames from the death to the fade.
    for (f = 0; f < 400 && t->phase != PHASE_FADE_OUT; f++)
        frame(t, render);
    ASSERT_EQ(t->phase, PHASE_FADE_OUT);
    EXPECT_NEAR(f, 180, 2) << "3 s after the death";
    ASSERT_EQ(t->next, stage_2_3_new);
    // Rebuilding from next returns the player to the start point and brings back all eleven
    // balloons.
    build();
    EXPECT_FLOAT_EQ(t->player.box.x, 16.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 176.0f);
    EXPECT_EQ(t->balloons.count, 11);
}

TEST_F(Stage23Test, DrawMirrorsTheBeachAndKeepsItAHundredthOfTheScroll) {
    build();
    // A 64x32 picture, red on the left and blue on the right, so a mirrored draw shows blue first.
    solid_bitmap(BMP_BG_BEACH, 64, 32, al_map_rgb(200, 0, 0));
    al_set_target_bitmap(render->bitmaps[BMP_BG_BEACH]);
    al_draw_filled_rectangle(32, 0, 64, 32, al_map_rgb(0, 0, 200)); // its right half blue
    al_set_target_bitmap(render->screen);
    const struct {
        float offset_x;
        int blue_x, red_x;                          // screen columns inside either half
    } cases[] = {{0.0f, 28, 35}, {-3040.0f, 0, 4}}; // the picture at 0 and at -30.4
    // At offset -3040 the picture moves by -30.4: blue spans -30.4 to 1.6 and red 1.6 to 33.6. So
    // column 0 is blue, 4 is red and 44 is sky.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset_x);
        t->camera.offset_x[0] = c.offset_x;
        stage_2_3_draw(t, render);
        EXPECT_EQ(px(render->screen, 10, 8, 0), 120) << "the sky";
        EXPECT_EQ(px(render->screen, c.blue_x, 30, 2), 200) << "the blue half comes first";
        EXPECT_EQ(px(render->screen, c.red_x, 30, 0), 200);
        EXPECT_EQ(px(render->screen, c.red_x + 40, 30, 0), 120) << "and the sky after it";
    }
}
