#include "stages/world5/stage_5_3.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/coins.h"
#include "actors/fast_runners.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "stages/world5/sunset.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/world5/world5_fixture.h"

namespace {
class Stage53Test : public World5StageTest {
  protected:
    void SetUp() override {
        World5StageTest::SetUp();
        build(stage_5_3_new);
    }
    // Kicked on this frame: moving against its gravity faster than a frame
    // of gravity can have slowed a fresh kick, and not so on the frame before.
    static bool kicked(float before, float after, float gravity, float strength) {
        const float against = gravity > 0.0f ? -after : after;
        const float was = gravity > 0.0f ? -before : before;
        const float fresh = strength - std::fabs(gravity) - 1e-3f;
        return against >= fresh && was < fresh;
    }
};
constexpr int32_t DRAGON_COIN_FLAG_5 = 37;
} // namespace

TEST_F(Stage53Test, TwentySevenPoppersJumpTogetherHalfASecondInThenEveryTwoSeconds) {
    const popper_pool &p = t->poppers;
    ASSERT_EQ(p.count, STAGE_5_3_POPPERS);
    EXPECT_FLOAT_EQ(p.box[0].x, 104.0f);
    EXPECT_FLOAT_EQ(p.box[8].x, 568.0f);
    EXPECT_FLOAT_EQ(p.box[14].x, 760.0f);
    EXPECT_FLOAT_EQ(p.box[15].y, 108.8f);
    EXPECT_FLOAT_EQ(p.box[26].x, 3128.0f);
    EXPECT_FLOAT_EQ(p.my[26].accel, -0.14f);
    for (int i = 0; i < p.count; i++) {
        const bool ceiling = p.my[i].accel < 0.0f;
        EXPECT_EQ(ceiling, i == 15 || i == 16 || i == 17 || i == 25 || i == 26) << i;
        EXPECT_EQ(p.sprite[i].flags, ceiling ? 2 : 0) << "ceiling ones drawn upside down " << i;
    }
    put(16.0f, -200.0f); // held above the level, out of their reach
    std::vector<std::vector<int>> kicks(p.count);
    for (int f = 1; f <= 400; f++) {
        float before[STAGE_5_3_POPPERS];
        for (int i = 0; i < p.count; i++)
            before[i] = p.my[i].speed;
        put(16.0f, -200.0f);
        step();
        ASSERT_EQ(p.count, STAGE_5_3_POPPERS) << "they never despawn";
        for (int i = 0; i < p.count; i++)
            if (kicked(before[i], p.my[i].speed, p.my[i].accel, p.strength[i]))
                kicks[i].push_back(f);
    }
    ASSERT_EQ(kicks[0].size(), 4u);
    // A timer of N frames fires N - 1 ticks after it is set: the 30 frames of
    // 0.5 s on the 29th tick, the 120 of 2 s every 119 after.
    EXPECT_EQ(kicks[0][0], 29);
    EXPECT_EQ(kicks[0][1] - kicks[0][0], 119);
    EXPECT_EQ(kicks[0][2] - kicks[0][1], 119);
    for (int i = 1; i < p.count; i++)
        EXPECT_EQ(kicks[i], kicks[0]) << "popper " << i << " with the first";
}

// The cannon on the pillar at 2864 shoots the player to (3192, 0), above the
// last pillar (3200 to 3232). The launch sets the speeds and the player's own
// limit holds from the same frame's motion on: a jump there and a high
// bounce at walking speed (1.4 px a frame) or, with run held, running speed
// (3.6). Walking, it lands on the floor past the last pillar, short of the
// step at 3360 below the goal; running, it crosses the goal line at 3408 in
// the air.
TEST_F(Stage53Test, TheCannonPipeThrowsThePlayerPastTheLastPillar) {
    const warp_pipe_pool &w = t->warp_pipes;
    EXPECT_FLOAT_EQ(w.box[0].x, 2863.0f);
    EXPECT_FLOAT_EQ(w.box[0].y, 192.0f);
    EXPECT_FLOAT_EQ(w.dest_x[0], 3192.0f);
    EXPECT_FLOAT_EQ(w.dest_y[0], 0.0f);
    EXPECT_FLOAT_EQ(w.launch_vx[0], 10.0f);
    EXPECT_FLOAT_EQ(w.launch_vy[0], -2.0f);
    EXPECT_EQ(w.target[0], nullptr);
    const struct {
        bool run;
        float out_x, vx;
        int frames; // after the player shows again, to the landing or the goal line
        float x;
        bool goal;
    } cases[] = {{false, 3193.4f, 1.4f, 111, 3348.79f, false},
                 {true, 3195.6f, 3.6f, 56, 3397.21f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run ? "run held" : "walking");
        ASSERT_NO_FATAL_FAILURE(fire_cannon(stage_5_3_new, 0, c.run));
        EXPECT_NEAR(t->player.box.x, c.out_x, 0.01f) << "at 3192, then one step of its own";
        EXPECT_NEAR(t->player.box.y, -2.5f, 0.01f);
        EXPECT_FLOAT_EQ(t->player.motion_x.speed, c.vx) << "its own limit, not the launch's 10";
        float top = t->player.box.y;
        const int n = steps_until(
            [&] {
                top = std::min(top, t->player.box.y);
                return t->phase != PHASE_MAIN || t->player.contact.ground != 0;
            },
            300);
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(t->player.dying, 0);
        EXPECT_NEAR(top, -56.25f, 0.01f) << "the bounce's height";
        EXPECT_NEAR(t->player.box.x, c.x, 0.01f);
        EXPECT_GT(t->player.box.x, 3232.0f) << "past the last pillar";
        EXPECT_EQ(t->phase == PHASE_SCRIPTED, c.goal) << "over the goal line";
        if (c.goal) {
            EXPECT_GT(t->player.box.x2, 3408.0f);
        } else {
            EXPECT_FLOAT_EQ(t->player.box.y2, 242.0f) << "on the floor's sunk top below the step";
            step();
            EXPECT_FLOAT_EQ(t->player.box.x2, 3359.0f) << "and against the step";
        }
    }
}

TEST_F(Stage53Test, TheDragonCoinIsPlacedOutsideTheRunEvenWhenFoundAndInTheRunOnlyWhileNot) {
    const struct {
        int32_t mode;
        uint8_t found;
        int coins;
    } cases[] = {{PLAY_MODE_NORMAL, 0, 1},
                 {PLAY_MODE_NORMAL, 1, 1},
                 {PLAY_MODE_RUN, 0, 1},
                 {PLAY_MODE_RUN, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " found " << int(c.found));
        profile copy{};
        copy.world = 4;
        copy.stage = 2;
        copy.flags[DRAGON_COIN_FLAG_5] = c.found;
        build(stage_5_3_new, c.mode, &copy);
        ASSERT_EQ(t->world_coins.count, c.coins);
        if (c.coins) {
            EXPECT_FLOAT_EQ(t->world_coins.box[0].x, 2296.0f);
            EXPECT_FLOAT_EQ(t->world_coins.box[0].y, 64.0f);
        }
    }
}

TEST_F(Stage53Test, TheCastleDriftsAtAQuarterAndTheCloudsAtThreeQuartersOfTheView) {
    solid_bitmap(BMP_BG_SHADOW_CASTLE, 1240, 100, al_map_rgb(40, 20, 40));
    for (int id : {BMP_BLACK_CLOUD5, BMP_BLACK_CLOUD6, BMP_BLACK_CLOUD7, BMP_BLACK_CLOUD8})
        solid_bitmap(id, 64, 32, al_map_rgb(20, 20, 20));
    al_set_target_bitmap(render->screen);
    const int flags[] = {0, 1, 1, 1, 1, 1, 1, 0};
    for (float offset : {0.0f, -3040.0f, -201.0f}) {
        SCOPED_TRACE(offset);
        t->camera.offset_x[0] = offset;
        draw_recorder rec;
        stage_5_3_draw(t, render);
        EXPECT_EQ(rec.lines().size(), 270u);
        EXPECT_EQ(rec.calls[0].kind, DRAWN_LINE) << "the sky first, no clear";
        const std::vector<drawn> castle = rec.of(render->bitmaps[BMP_BG_SHADOW_CASTLE]);
        ASSERT_EQ(castle.size(), 1u);
        EXPECT_FLOAT_EQ(castle[0].x, 0.25f * offset) << "not floored";
        EXPECT_FLOAT_EQ(castle[0].y, 170.0f);
        std::vector<drawn> clouds;
        for (const drawn &d : rec.calls)
            for (int id : {BMP_BLACK_CLOUD5, BMP_BLACK_CLOUD6, BMP_BLACK_CLOUD7, BMP_BLACK_CLOUD8})
                if (d.bitmap == render->bitmaps[id]) clouds.push_back(d);
        ASSERT_EQ(clouds.size(), 8u);
        const float c = 0.75f * offset;
        for (int k = 0; k < SUNSET_CLOUDS; k++) {
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(clouds[k].x, std::floor(c + SUNSET_CLOUD_ROW[k].x));
            EXPECT_EQ(clouds[k].flags, flags[k]);
        }
        if (offset == -3040.0f) {
            EXPECT_FLOAT_EQ(castle[0].x, -760.0f);
            EXPECT_FLOAT_EQ(clouds[0].x, -2376.0f);
        }
        if (offset == -201.0f) {
            EXPECT_FLOAT_EQ(clouds[1].x, 169.0f) << "-150.75 + 320 rounded down";
        }
    }
}

TEST_F(Stage53Test, APopperRisingThroughTheCannonPipeKillsAPlayerOnItButNotOneInside) {
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside);
        build(stage_5_3_new);
        const box &pipe = t->warp_pipes.box[0];
        put(pipe.x + 8.0f, pipe.y);
        if (inside) in.hold(ACTION_DOWN);
        // Up to just past the popper's first kick, the player kept on the pipe
        // while it stands there.
        for (int f = 0; f < 40 && !t->player.dying; f++) {
            if (!inside) put(pipe.x + 8.0f, pipe.y);
            step();
            in.hold(ACTION_DOWN, false);
        }
        EXPECT_EQ(t->player.dying != 0, !inside);
    }
}
