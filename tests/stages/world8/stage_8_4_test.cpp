// Stage 8-4: the bullets' stretches, cadence and heights across restarts,
// none while dying, the countdown held at 0, and the thunder's flashes and
// claps.
#include "stages/world8/stage_8_4.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/cloud_rider.h"
#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/state.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage84Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage_8_4_statics_reset();
        fresh();
    }
    void TearDown() override {
        stage_8_4_statics_reset();
        StageTest::TearDown();
    }
    // The rider is sent away and the blades are never queued: they would end
    // the long runs below.
    void fresh() {
        profile copy{};
        copy.world = 7;
        copy.stage = 3;
        ASSERT_NE(build(stage_8_4_new, PLAY_MODE_NORMAL, &copy), nullptr);
        actor_cloud_rider_record().active = 0;
        t->player_triggers.count = 0;
    }
    void put_right_edge(float x2) {
        box_make(&t->player.box, x2 - t->player.box.w, 240.0f - t->player.box.h, t->player.box.w,
                 t->player.box.h);
        t->player.motion_x.speed = t->player.motion_y.speed = 0.0f;
    }
    // One tick with the player's right edge at x2; the y of the bullet it
    // fired, or -1. Bullets are cleared so that none reaches the player.
    float tick_at(float x2) {
        put_right_edge(x2);
        t->bullets.count = 0;
        stage_8_4_tick(t);
        if (t->bullets.count == 0) return -1.0f;
        EXPECT_FLOAT_EQ(t->bullets.box[0].x, t->camera.view[0].x2);
        return t->bullets.box[0].y;
    }
};
} // namespace

// The heights go on from the table's position 1 and come round again, a
// restart between them or not.
TEST_F(Stage84Test, TheBulletsComeAtTheTablesHeightsAcrossARestart) {
    const float want[] = {224, 144, 128, 192, 192, 128, 160, 176, 144,
                          192, 208, 192, 176, 224, 192, 192, 224};
    std::vector<float> got;
    const auto collect = [&](size_t n) {
        for (int f = 0; got.size() < n && f < 1000; f++) {
            const float y = tick_at(1300.0f);
            if (y >= 0) got.push_back(y);
        }
    };
    collect(8);
    fresh(); // the restart keeps the countdown and the step
    collect(17);
    ASSERT_EQ(got.size(), 17u);
    for (int k = 0; k < 17; k++)
        EXPECT_FLOAT_EQ(got[k], want[k]) << k;
}

TEST_F(Stage84Test, EachStretchHasItsCadenceAndStrictBounds) {
    const struct {
        float x2;
        int period; // 0: none
    } cases[] = {{1152, 0}, {1153, 30}, {1663, 30}, {1664, 0},
                 {1984, 0}, {1985, 15}, {2463, 15}, {2464, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x2);
        stage_8_4_bullet_countdown = 0;
        std::vector<int> at;
        for (int f = 0; f < 70; f++)
            if (tick_at(c.x2) >= 0) at.push_back(f);
        if (c.period == 0) {
            EXPECT_TRUE(at.empty());
            continue;
        }
        ASSERT_GE(at.size(), 2u);
        EXPECT_EQ(at[0], 0) << "on the first frame in the stretch";
        EXPECT_EQ(at[1] - at[0], c.period);
    }
}

// Outside the stretches the countdown runs down to 0 and stays there; while
// the player dies it stands still and nothing is fired.
TEST_F(Stage84Test, TheCountdownStopsAtZeroAndStandsStillWhileDying) {
    stage_8_4_bullet_countdown = 5;
    for (int f = 0; f < 200; f++)
        tick_at(600.0f);
    EXPECT_EQ(stage_8_4_bullet_countdown, 0);
    stage_8_4_bullet_countdown = 5;
    const int step = stage_8_4_bullet_step;
    put_right_edge(1300.0f);
    t->player.dying = 1;
    for (int f = 0; f < 20; f++) {
        t->bullets.count = 0;
        stage_8_4_tick(t);
        ASSERT_EQ(t->bullets.count, 0);
    }
    EXPECT_EQ(stage_8_4_bullet_countdown, 5);
    EXPECT_EQ(stage_8_4_bullet_step, step);
}

// The sky on screen after each tick: red on eleven frames from the one after
// tick 90, the clap queued in tick 92 at x 0, later flashes 90 to 269 frames
// apart.
TEST_F(Stage84Test, ThunderFlashesRedForElevenFramesAndClapsOnTheLeft) {
    game_srand(11);
    std::vector<int> red_ticks, clap_ticks;
    for (int tick = 1; tick <= 1500; tick++) {
        put_right_edge(200.0f);
        t->sounds.count = 0;
        stage_8_4_tick(t);
        for (int i = 0; i < t->sounds.count; i++)
            if (t->sounds.ids[i] >= SND_THUNDER1 && t->sounds.ids[i] <= SND_THUNDER5) {
                clap_ticks.push_back(tick);
                EXPECT_FLOAT_EQ(t->sounds.xs[i], 0.0f);
            }
        al_set_target_bitmap(render->screen);
        stage_8_4_draw(t, render);
        if (px(render->screen, 20, 5, 0) == 100) red_ticks.push_back(tick);
    }
    ASSERT_GE(red_ticks.size(), 11u);
    EXPECT_EQ(red_ticks[0], 90);
    EXPECT_EQ(red_ticks[10], 100);
    ASSERT_FALSE(clap_ticks.empty());
    EXPECT_EQ(clap_ticks[0], 92);
    std::vector<int> starts = {red_ticks[0]};
    for (size_t i = 1; i < red_ticks.size(); i++)
        if (red_ticks[i] != red_ticks[i - 1] + 1) starts.push_back(red_ticks[i]);
    EXPECT_EQ(red_ticks.size(), 11 * starts.size()) << "every flash 11 frames";
    EXPECT_EQ(clap_ticks.size(), starts.size());
    ASSERT_GE(starts.size(), 4u);
    for (size_t i = 1; i < starts.size(); i++) {
        EXPECT_GE(starts[i] - starts[i - 1], 90);
        EXPECT_LE(starts[i] - starts[i - 1], 269);
    }
}
