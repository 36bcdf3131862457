/*
 * Tests the stage drawing helpers and frame: clamping a colour channel at run time, drawing calls
 * that skip a missing picture and hold their tint to 0 to 1, the ceiling that moves only the
 * player's top, and a frame that may leave its pause tick empty. Drawing tests clear the fixture's
 * screen to a known colour and read pixels back with px.
 */
#include "stages/stage_frame.h"

#include <gtest/gtest.h>

#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/color.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/pause.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using StageFrameTest = StageTest;
} // namespace

// Below 0 gives 0, above 1 gives 1, and values between pass unchanged.
TEST(ColorClamp, HoldsARunTimeChannelToZeroToOne) {
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.328f, 0.328f}, {1.0f, 1.0f}, {1.52f, 1.0f}};
    for (const auto &c : cases)
        EXPECT_EQ(color_clamp01(c.in), c.out) << c.in;
}

// The known background shows that neither call drew anything where the picture is missing.
TEST_F(StageFrameTest, APictureThatFailedToLoadIsSkipped) {
    render->bitmaps[BMP_BG_CAVE] = nullptr;
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(10, 20, 30));
    draw_at(render, BMP_BG_CAVE, 0.0f, 0.0f);
    draw_tinted(render, BMP_BG_CAVE, 0.0f, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(px(render->screen, 5, 5, 0), 10);
    EXPECT_EQ(px(render->screen, 5, 5, 2), 30);
}

TEST_F(StageFrameTest, ATintIsDrawnClampedOnMemoryBitmapsAsOnTheDisplay) {
    solid_bitmap(BMP_BG_CAVE, 16, 16, al_map_rgb(200, 200, 200));
    const struct {
        float v;
        int want;
    } cases[] = {{0.0f, 0}, {0.5f, 100}, {1.0f, 200}, {1.52f, 200}, {-0.25f, 0}};
    al_set_target_bitmap(render->screen);
    for (const auto &c : cases) {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        draw_tinted(render, BMP_BG_CAVE, 0.0f, 0.0f, {c.v, c.v, c.v, 1.0f});
        EXPECT_NEAR(px(render->screen, 8, 8, 0), c.want, 1) << c.v;
        EXPECT_NEAR(px(render->screen, 8, 8, 1), c.want, 1) << c.v;
    }
    // Without a tint, the picture keeps its full 200.
    draw_at(render, BMP_BG_CAVE, 100.0f, 0.0f);
    EXPECT_EQ(px(render->screen, 108, 8, 0), 200);
}

TEST_F(StageFrameTest, TheFlagsAndScaledFormsSkipAMissingPictureAndClampTheirTint) {
    render->bitmaps[BMP_BG_CAVE] = nullptr;
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(10, 20, 30));
    const float src[4] = {0, 0, 16, 16}, dst[4] = {0, 0, 32, 32};
    {
        // The recorder proves that no drawing call was made at all, not just that the screen
        // stayed the same.
        draw_recorder rec;
        draw_flagged(render, BMP_BG_CAVE, 0.0f, 0.0f, ALLEGRO_FLIP_HORIZONTAL);
        draw_tinted_scaled(render, BMP_BG_CAVE, src, dst, {1.0f, 1.0f, 1.0f, 1.0f});
        EXPECT_TRUE(rec.calls.empty());
    }
    EXPECT_EQ(px(render->screen, 5, 5, 0), 10);

    // Red on the left half, blue on the right: mirrored, blue comes first.
    solid_bitmap(BMP_BG_CAVE, 16, 16, al_map_rgb(200, 0, 0));
    al_set_target_bitmap(render->bitmaps[BMP_BG_CAVE]);
    al_draw_filled_rectangle(8, 0, 16, 16, al_map_rgb(0, 0, 200));
    al_set_target_bitmap(render->screen);
    draw_flagged(render, BMP_BG_CAVE, 100.0f, 0.0f, ALLEGRO_FLIP_HORIZONTAL);
    // Mirrored, column 2 of 16 falls in the blue half and column 13 in the red half.
    EXPECT_EQ(px(render->screen, 102, 8, 2), 200);
    EXPECT_EQ(px(render->screen, 113, 8, 0), 200);
    // Stretched to twice its size under a tint beyond 1 held to 1, then a
    // negative one held to 0.
    const float twice[4] = {200, 0, 32, 32};
    // Doubled from 16 to 32, screen x 203 samples source 1.5 (red) and 229 samples 14.5 (blue).
    draw_tinted_scaled(render, BMP_BG_CAVE, src, twice, {1.6f, 1.6f, 1.6f, 1.0f});
    EXPECT_EQ(px(render->screen, 203, 30, 0), 200);
    EXPECT_EQ(px(render->screen, 229, 30, 2), 200);
    draw_tinted_scaled(render, BMP_BG_CAVE, src, twice, {-0.5f, -0.5f, -0.5f, 1.0f});
    EXPECT_EQ(px(render->screen, 203, 30, 0), 0);
}

// -8 is the ceiling: a top above it is pulled down to -8, one at or below it is left alone, and y2
// keeps its old value.
TEST(StageFrame, TheCeilingHoldsOnlyTheTopOfThePlayersBox) {
    const struct {
        float y, want;
    } cases[] = {{-8.0f, -8.0f}, {-8.5f, -8.0f}, {-40.0f, -8.0f}, {-7.9f, -7.9f}, {100.0f, 100.0f}};
    game_state *s = state_alloc();
    ASSERT_NE(s, nullptr);
    for (const auto &c : cases) {
        box_make(&s->player.box, 50.0f, c.y, 12.0f, 16.0f);
        const box before = s->player.box;
        player_clamp_top(s, -8.0f);
        EXPECT_EQ(s->player.box.y, c.want) << c.y;
        EXPECT_EQ(s->player.box.x, 50.0f);
        EXPECT_EQ(s->player.box.y2, before.y2) << "no refresh of its edges";
    }
    state_free(s);
}

TEST(StageFrame, AStageCanLeaveItsPauseTickToItsOwnTick) {
    // The zeroed desc leaves no_pause_tick as the only field set.
    stage_frame_desc d = {};
    for (bool empty : {false, true}) {
        d.no_pause_tick = empty;
        game_state *s = stage_frame_new(&d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->tick[PHASE_PAUSED], empty ? nullptr : pause_tick);
        EXPECT_EQ(s->draw[PHASE_PAUSED], pause_draw) << "the rest of the pause stays";
        EXPECT_EQ(s->input[PHASE_PAUSED], pause_input);
        state_free(s);
    }
}
