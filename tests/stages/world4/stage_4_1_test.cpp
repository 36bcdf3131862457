/*
 * Checks stage 4-1 through its factory, its looks function and its draw: where the two segment
 * stacks stand and when the second turns, how the sky and silhouette tint follow the view x, and
 * how fast the distant pyramids scroll. Each test builds the stage with the shared fixture, sets
 * the camera's view and offset by hand, and reads pixels back from the render screen.
 */
#include "stages/world4/stage_4_1.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
using Stage41Test = StageTest;
} // namespace

TEST_F(Stage41Test, TheTwoStacksStandOnTheGroundAndTheSecondTurnsAtItsFirstCheck) {
    build(stage_4_1_new);
    ASSERT_EQ(t->segment_stacks.count, 2);
    const segment_stack_pool &p = t->segment_stacks;
    EXPECT_EQ(p.piece_count[0], 5) << "a head on four";
    EXPECT_EQ(p.piece_count[1], 4) << "a head on three";
    for (int g = 0; g < 2; g++) {
        // The last piece is the bottom one, so its y2 is where the stack meets the ground: index 4
        // in the five-piece stack and 3 in the four-piece one.
        const int bottom = p.piece_count[g] - 1;
        EXPECT_FLOAT_EQ(p.pieces[g].box[bottom].y2, 222.0f) << g;
    }
    // Stack 1 starts with x2 at 926, already past its right bound of 910.4, so the first bounds
    // check must make its acceleration negative.
    EXPECT_FLOAT_EQ(p.pieces[1].box[0].x2, 926.0f) << "past its right bound at the start";
    EXPECT_FLOAT_EQ(p.right_bound[1], 910.4f);
    EXPECT_GT(p.mx[1].accel, 0.0f);
    // At one check every 0.1 s, six frames are 0.1 s of 60 frames per second, so exactly one check
    // has run when the loop ends.
    for (int f = 0; f < 6; f++) // one check every 0.1 s
        frame(t, render);
    EXPECT_LT(p.mx[1].accel, 0.0f) << "turned back left";
    EXPECT_GT(p.mx[0].accel, 0.0f) << "the first is still inside its bounds";
}

TEST_F(Stage41Test, TheSkyTurnsFromPinkToBlueAndTheSilhouettesFadeWithTheView) {
    // The expected values are linear in view_x. Red falls and blue rises by 0.00015 per pixel, so
    // 1000 gives 0.85 and 0.65. The silhouette falls by 0.0003, so 1000 gives 0.7 and 3040 gives
    // 0.088. Green stays at 0.5.
    const struct {
        float view_x;
        float r, b, silhouette;
    } cases[] = {
        {0.0f, 1.0f, 0.5f, 1.0f}, {1000.0f, 0.85f, 0.65f, 0.7f}, {3040.0f, 0.544f, 0.956f, 0.088f}};
    build(stage_4_1_new);
    al_set_target_bitmap(render->screen);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        const stage_4_1_looks k = stage_4_1_looks_at(c.view_x);
        EXPECT_NEAR(k.sky.r, c.r, 1e-6f);
        EXPECT_FLOAT_EQ(k.sky.g, 0.5f);
        EXPECT_NEAR(k.sky.b, c.b, 1e-6f);
        EXPECT_NEAR(k.silhouette, c.silhouette, 1e-6f);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_4_1_draw(t, render);
        // The pyramid pictures start at y 100: the sky alone above them.
        EXPECT_NEAR(px(render->screen, 40, 40, 0), c.r * 255.0f, 1.0f);
        // A green of 0.5 times 255 is 127.5 at every view x.
        EXPECT_NEAR(px(render->screen, 40, 40, 1), 127.5f, 1.0f);
        EXPECT_NEAR(px(render->screen, 40, 40, 2), c.b * 255.0f, 1.0f);
    }
}

TEST_F(Stage41Test, TheDistantPyramidsDriftAtThreeTenthsOfTheScroll) {
    build(stage_4_1_new);
    // Sand under clear silhouettes: only the pyramids' own copies show.
    solid_bitmap(BMP_BG_DESERT_PYRAMIDS, 64, 32, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_DESERT_PYRAMIDS_SILOUETTE, 64, 32, al_map_rgba(0, 0, 0, 0));
    al_set_target_bitmap(render->screen);
    // The copies are 512 px apart and shift by 0.3 of view_x. At 3040 that shift is 912, so the
    // edges fall at -912, -400 and 112.
    const struct {
        float view_x;
        int left_edges[3]; // on the screen; those off it are not looked at
    } cases[] = {{0.0f, {0, 512, 1024}}, {3040.0f, {-912, -400, 112}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_4_1_draw(t, render);
        for (int x : c.left_edges) {
            // An edge is checked only when the pixels on both sides of it lie in the tested range
            // 1..470.
            if (x < 1 || x > 470) continue;
            // Inside a white copy green is above 200, while the sky to the left keeps green near
            // 127, below 140.
            EXPECT_GT(px(render->screen, x + 1, 101, 1), 200) << x;
            EXPECT_LT(px(render->screen, x - 1, 101, 1), 140) << "sky left of " << x;
        }
    }
}
