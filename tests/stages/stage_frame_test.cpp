#include "stages/stage_frame.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/color.h"
#include "core/render.h"
#include "tests/stages/stage_fixture.h"

namespace {
using StageFrameTest = StageTest;
} // namespace

TEST(ColorClamp, HoldsARunTimeChannelToZeroToOne) {
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.328f, 0.328f}, {1.0f, 1.0f}, {1.52f, 1.0f}};
    for (const auto &c : cases)
        EXPECT_EQ(color_clamp01(c.in), c.out) << c.in;
}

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
    draw_at(render, BMP_BG_CAVE, 100.0f, 0.0f);
    EXPECT_EQ(px(render->screen, 108, 8, 0), 200);
}
