/*
 * Tests stage 6-1: a pause slot offered from the first tick but withheld while the bird guide
 * talks, the ice bridge that melts from the start, the snowfall, the trees that fade with the
 * view, and the guide's panel. pause_reset runs in both SetUp and TearDown, so pause state from
 * one test is not seen by the next.
 */
#include "stages/world6/stage_6_1.h"

#include <gtest/gtest.h>

#include "actors/bird_guide.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/pause.h"
#include "stages/world6/ice_world.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage61Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        pause_reset();
    }
    void TearDown() override {
        pause_reset();
        StageTest::TearDown();
    }
    // World 5 is zero-based, so this copy places the player in world 6.
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 5;
        return StageTest::build(stage_6_1_new, mode, &copy);
    }
    // The player held on the ice block under the guide.
    void onto_the_guide() {
        t->player.box.x = 2352.0f;
        t->player.box.y = 96.0f;
        box_refresh(&t->player.box);
    }
    // Clearing the hold after the frame makes the next call a fresh press.
    void press_pause_and_run_a_frame() {
        screen_input::press(t, ACTION_PAUSE);
        frame(t, render);
        t->hold[ACTION_PAUSE] = 0;
    }
};

// What a frozen stage must keep as it was.
struct frozen_look {
    // These are the values a running stage would change: the player's position, the view, and the
    // first melt block's width and timer, plus the snowflake count. Equal values before and after
    // show that the stage stood still.
    float player_x, player_y, view_x, bridge_w;
    int bridge_timer, snowflakes;
};
frozen_look look_of(const game_state *s) {
    return {s->player.box.x,
            s->player.box.y,
            s->camera.view[0].x,
            s->melt_blocks.box[0].w,
            s->melt_blocks.timer[0].frames,
            s->snowflakes.count};
}
} // namespace

TEST_F(Stage61Test, TheFirstTickOffersThePauseWhichTheGuidesTalkTakesAwayUntilItCloses) {
    build();
    EXPECT_EQ(t->tick[PHASE_PAUSED], nullptr) << "the factory leaves it empty";
    frame(t, render);
    EXPECT_EQ(t->tick[PHASE_PAUSED], pause_tick);
    onto_the_guide();
    frame(t, render);
    ASSERT_TRUE(actor_bird_guide_is_talking());
    EXPECT_EQ(t->tick[PHASE_PAUSED], pause_tick) << "this frame's tick ran the level";
    // The input runs before the tick: the frame after the touch still pauses.
    press_pause_and_run_a_frame();
    EXPECT_EQ(t->phase, PHASE_PAUSED);

    // A fresh build: two frames after the touch, the pause slot has been emptied.
    build();
    frame(t, render);
    onto_the_guide();
    frame(t, render);
    frame(t, render);
    EXPECT_EQ(t->tick[PHASE_PAUSED], nullptr);
    const frozen_look before = look_of(t);
    // Each press counts towards the guide's impatience: four stay short of it.
    for (int f = 0; f < 120; f++) {
        if (f % 30 == 0)
            press_pause_and_run_a_frame();
        else
            frame(t, render);
    }
    EXPECT_EQ(t->phase, PHASE_MAIN) << "the pause opens nothing during the talk";
    const frozen_look after = look_of(t);
    EXPECT_EQ(after.player_x, before.player_x);
    EXPECT_EQ(after.player_y, before.player_y);
    EXPECT_EQ(after.view_x, before.view_x);
    EXPECT_EQ(after.bridge_w, before.bridge_w);
    EXPECT_EQ(after.bridge_timer, before.bridge_timer);
    EXPECT_EQ(after.snowflakes, before.snowflakes);

    // The talk is ended by hand. The first press then still finds the slot empty, because input
    // runs before tick. That frame's tick refills the slot, so the second press pauses.
    actor_bird_guide_record().talking = 0; // the talk ends
    press_pause_and_run_a_frame();
    EXPECT_EQ(t->phase, PHASE_MAIN) << "the slot is filled only by this frame's tick";
    EXPECT_EQ(t->tick[PHASE_PAUSED], pause_tick);
    press_pause_and_run_a_frame();
    EXPECT_EQ(t->phase, PHASE_PAUSED);
    EXPECT_FALSE(actor_bird_guide_is_talking()) << "a closed talk does not open again";
}

TEST_F(Stage61Test, TheBridgeMeltsFromTheFirstTicksAndTheFartherBlocksWaitForTheView) {
    build();
    ASSERT_EQ(t->melt_blocks.count, 5);
    // Block 0 is the 320-wide bridge. The other four blocks are off in the distance.
    const float widths[] = {320.0f, 16.0f, 48.0f, 48.0f, 16.0f};
    for (int i = 0; i < 5; i++)
        EXPECT_FLOAT_EQ(t->melt_blocks.box[i].w, widths[i]) << i;
    int first = 0;
    for (int f = 1; f <= 30 && !first; f++) {
        frame(t, render);
        if (t->melt_blocks.box[0].w < 320.0f) first = f;
    }
    EXPECT_EQ(first, 5) << "a 6-frame timer fires on the fifth tick";
    EXPECT_FLOAT_EQ(t->melt_blocks.box[0].w, 319.5f);
    // The width loses 0.5 while x gains 0.25, which keeps the block centred. Its starting x was
    // therefore 224.
    EXPECT_FLOAT_EQ(t->melt_blocks.box[0].x, 224.25f) << "a quarter pixel a side";
    // Seventeen more frames take off the next half pixel.
    for (int f = 0; f < 17; f++)
        frame(t, render);
    EXPECT_FLOAT_EQ(t->melt_blocks.box[0].w, 319.0f) << "every 17 ticks after";
    // Blocks 1 to 4 are still at their built widths, because their melt waits for the view to
    // reach them.
    for (int i = 1; i < 5; i++)
        EXPECT_FLOAT_EQ(t->melt_blocks.box[i].w, widths[i]) << "out of view: " << i;
}

TEST_F(Stage61Test, SnowFallsWhileTheStagePlaysAndStandsStillInTheAir) {
    build();
    for (int f = 0; f < 900; f++) {
        t->player.box.x = 64.0f; // kept on the start ledge
        t->player.box.y = 192.0f;
        frame(t, render);
    }
    EXPECT_GT(t->snowflakes.count, 10) << "about one frame in thirty";
    // The upper bound catches snow that falls every frame or piles up without limit.
    EXPECT_LT(t->snowflakes.count, 80);
}

TEST_F(Stage61Test, TheTreesFadeOutAcrossTheStageAndThePanelShowsOnlyWhileTheGuideTalks) {
    build();
    frame(t, render); // the melt blocks' edges are worked out
    solid_bitmap(BMP_BG_TREES, 64, 64, al_map_rgb(0, 120, 0));
    al_set_target_bitmap(render->screen);
    const struct {
        // The tint is 1 minus 0.00035 times view_x. For example, 1000 gives 0.65 and 3040 gives
        // -0.064. The alpha is drawn clamped to 0, and x is -0.01 times view_x, giving -10 and
        // -30.4.
        float view_x, tint, drawn, x;
    } cases[] = {{0.0f, 1.0f, 1.0f, 0.0f},
                 {1000.0f, 0.65f, 0.65f, -10.0f},
                 {3040.0f, -0.064f, 0.0f, -30.4f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        EXPECT_NEAR(ice_trees_fading_out(t), c.tint, 1e-6);
        draw_recorder rec;
        stage_6_1_draw(t, render);
        const std::vector<drawn> trees = rec.of(render->bitmaps[BMP_BG_TREES]);
        ASSERT_EQ(trees.size(), 1u);
        EXPECT_NEAR(trees[0].tint.a, c.drawn, 1e-6) << "drawn clamped";
        EXPECT_FLOAT_EQ(trees[0].x, c.x);
        EXPECT_FLOAT_EQ(trees[0].y, 177.0f);
        EXPECT_EQ(trees[0].flags, 0);
    }
    t->camera.view[0].x = 0.0f;
    t->camera.offset_x[0] = 0.0f;
    stage_6_1_draw(t, render);
    EXPECT_EQ(px(render->screen, 240, 50, 0), 204) << "the sky";
    // While the guide talks, the white panel covers the pixel at 240,50. Talking is cleared
    // afterwards so nothing carries over.
    actor_bird_guide_record().talking = 1;
    stage_6_1_draw(t, render);
    EXPECT_EQ(px(render->screen, 240, 50, 0), 255) << "the white panel";
    actor_bird_guide_record().talking = 0;
}
