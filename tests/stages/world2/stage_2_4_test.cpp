/*
 * Checks stage 2-4's twenty walker emitters, the world coin's placement by mode and found flag,
 * the rise and fall of the sea, and the background layers. Builds use a profile copy at world
 * index 1, stage index 3, with world 2's dragon-coin flag set as each test asks.
 */
#include "stages/world2/stage_2_4.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/liquid.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage24Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL, int32_t coin_found = 0) {
        profile copy{};
        copy.world = 1;
        copy.stage = 3;
        // PFLAG_DRAGON_COIN + 1 holds world 2's coin; a value of 1 marks it as found.
        copy.flags[PFLAG_DRAGON_COIN + 1] = coin_found;
        return StageTest::build(stage_2_4_new, mode, &copy);
    }
};
} // namespace

TEST_F(Stage24Test, TheTwentyEmittersStartTheirTimersFromTheirPeriods) {
    build();
    // Each emit timer starts at its emitter's period, so emitter 1 first fires after 30 frames.
    // Every smoke timer starts at 6.
    const int frames[] = {30, 30, 30, 30, 18, 60,  12,  12, 18, 18,
                          30, 18, 30, 30, 12, 150, 102, 12, 60, 60};
    // Firings left per emitter, in order: emitters 1 and 2 fire five times, and emitters 19 and 20
    // fire once.
    const int counts[] = {5, 5, -1, -1, -1, -1, -1, -1, -1, 20, 20, -1, 3, -1, -1, 2, 2, -1, 1, 1};
    ASSERT_EQ(t->walker_emitters.count, 20);
    for (int i = 0; i < 20; i++) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(t->walker_emitters.emit_timer[i].frames, frames[i]);
        EXPECT_EQ(t->walker_emitters.smoke_timer[i].frames, 6);
        EXPECT_EQ(t->walker_emitters.remaining[i], counts[i]);
    }
    EXPECT_FLOAT_EQ(t->walker_emitters.trigger_x[11], 2352.0f) << "12 fires from behind";
}

TEST_F(Stage24Test, BeforeAnyTriggerTheSpoutsFoamButThrowNoWalkers) {
    build();
    // In 90 frames the player stays inside the first screen, so nothing is triggered, yet the
    // spouts must already foam.
    for (int f = 0; f < 90; f++)
        frame(t, render);
    EXPECT_LT(t->player.box.x2, 480.0f);
    EXPECT_EQ(t->emitted_walkers.count, 0);
    EXPECT_GT(t->foam_dots.count, 0);
}

TEST_F(Stage24Test, TheFirstEmitterRetiresAtItsFirstFiringOnceTheViewIsPast524) {
    build();
    // Once the view is past 524, the first emitter, at x 560, is removed when its 30-frame timer
    // runs out, leaving 19.
    t->camera.view[0].x = 530.0f;
    for (int f = 0; f < 30; f++)
        stage_2_4_tick(t);
    ASSERT_EQ(t->walker_emitters.count, 19);
    for (int i = 0; i < t->walker_emitters.count; i++)
        EXPECT_NE(t->walker_emitters.box[i].x, 560.0f);
}

TEST_F(Stage24Test, TheWorldCoinIsLeftOutOnlyInTheChainedRunOnceFound) {
    const struct {
        int32_t mode, found, placed;
    } cases[] = {{PLAY_MODE_NORMAL, 0, 1},
                 {PLAY_MODE_NORMAL, 1, 1},
                 {PLAY_MODE_NEW_GAME_PLUS, 1, 1},
                 {PLAY_MODE_RUN, 0, 1},
                 {PLAY_MODE_RUN, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.found);
        build(c.mode, c.found);
        ASSERT_EQ(t->world_coins.count, c.placed);
        if (c.placed) {
            EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 3376.0f);
            EXPECT_FLOAT_EQ(t->world_coins.box[0].y, 176.0f);
        }
    }
}

TEST_F(Stage24Test, TheSeaRisesFrom260To240AndBackWithinItsBounds) {
    build();
    stage_2_4_tick(t);
    EXPECT_FLOAT_EQ(t->liquid_surface.level_y, 260.05f) << "it sinks one step first";
    float low = 1e9f, high = -1e9f;
    int top_at = -1;
    // Only liquid_update runs, so the level follows the sea alone. It must stay between 239.89 and
    // 260.05 and first rise past 240 near frame 400.
    for (int f = 1; f < 2000; f++) {
        liquid_update(t);
        const float y = t->liquid_surface.level_y;
        low = std::min(low, y);
        high = std::max(high, y);
        if (top_at < 0 && y < 240.0f) top_at = f;
    }
    EXPECT_GE(low, 239.89f);
    EXPECT_LE(high, 260.05f);
    EXPECT_NEAR(top_at, 400, 5);
}

TEST_F(Stage24Test, DrawKeepsTheCloudsStillAndScrollsTheHillsAtHalfSpeed) {
    build();
    solid_bitmap(BMP_BG_CLOUDS, 480, 100, al_map_rgb(250, 250, 250));
    // The hills picture is 2000 px wide. At half speed an offset of -3400 moves it to -1700, so
    // its right edge falls at column 300; at -3040 it still reaches 480.
    solid_bitmap(BMP_BG_HILLS2, 2000, 100, al_map_rgb(0, 160, 0));
    al_set_target_bitmap(render->screen);
    const struct {
        float offset_x;
        int hills_end; // screen column past the picture's right edge, or 480
    } cases[] = {{0.0f, 480}, {-3040.0f, 480}, {-3400.0f, 300}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset_x);
        t->camera.offset_x[0] = c.offset_x;
        stage_2_4_draw(t, render);
        EXPECT_EQ(px(render->screen, 240, 50, 0), 250) << "the clouds at (0, 0)";
        EXPECT_EQ(px(render->screen, 240, 120, 2), 255) << "the sky between";
        EXPECT_EQ(px(render->screen, c.hills_end - 1, 140, 1), 160);
        if (c.hills_end < 480) {
            // One column past the hills' edge the sky shows through.
            EXPECT_EQ(px(render->screen, c.hills_end + 1, 140, 1), 240);
        }
    }
}
