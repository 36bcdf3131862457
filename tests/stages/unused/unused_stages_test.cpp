// The four stages that nothing enters, made from their factories: their
// slots and layouts, the queues of A and D, the empty scene of B, and the
// fade, lava and pools of C.
#include <gtest/gtest.h>

#include <cmath>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/trigger.h"
#include "level/level.h"
#include "screens/pause.h"
#include "stages/unused/stage_unused_a.h"
#include "stages/unused/stage_unused_b.h"
#include "stages/unused/stage_unused_c.h"
#include "stages/unused/stage_unused_d.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using UnusedStageTest = StageTest;

// The music file shared by A, B and D; C has one of its own.
constexpr const char *ATHLETIC = "meAndPimbor.ogg";
// NONE is an all-zero light colour for the lit stages; DIM, at 0.1 in every channel, is the colour
// of C's castle.
constexpr color NONE = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// One row per unused stage: its factory looks, plus the layout name and coin count that
// expect_setup checks.
struct unused_row {
    stage_looks looks;
    const char *layout;
    int32_t coins;
};
const unused_row ROWS[] = {
    {{"A", stage_unused_a_new, stage_unused_a_setup, stage_unused_a_draw, stage_unused_a_tick,
      nullptr, ATHLETIC, 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_unused_a",
     1},
    {{"B", stage_unused_b_new, stage_unused_b_setup, stage_unused_b_draw, stage_unused_b_tick,
      nullptr, ATHLETIC, 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_unused_b",
     0},
    {{"C", stage_unused_c_new, stage_unused_c_setup, stage_unused_c_draw, stage_unused_c_tick,
      stage_unused_c_lights, "Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg", 12, 225, DIM, STYLE_CASTLE},
     "stage_unused_c",
     20},
    {{"D", stage_unused_d_new, stage_unused_d_setup, stage_unused_d_draw, stage_unused_d_tick,
      nullptr, ATHLETIC, 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_unused_d",
     0},
};

// Both fields are set, the view at x and the offset at minus x, so the draw sees a camera scrolled
// to x.
void view_at(game_state *g, float x) {
    g->camera.view[0].x = x;
    g->camera.offset_x[0] = -x;
}
} // namespace

TEST_F(UnusedStageTest, EachIsAStateOfItsOwnThatOnlyItsRestartRecreates) {
    for (const unused_row &r : ROWS) {
        expect_factory_looks(r.looks);
        SCOPED_TRACE(r.looks.name);
        expect_setup(r.looks.factory, r.layout, r.coins, false);
        // A null exit_next is what makes the tally fall back to the map.
        EXPECT_EQ(t->exit_next, nullptr) << "the tally leads to the map";
    }
}

TEST_F(UnusedStageTest, TheGrasslandBackdropsDriftWithTheView) {
    const struct {
        state_factory factory;
        void (*draw)(game_state *, render_context *);
    } stages[] = {{stage_unused_a_new, stage_unused_a_draw},
                  {stage_unused_b_new, stage_unused_b_draw},
                  {stage_unused_d_new, stage_unused_d_draw}};
    for (const auto &st : stages)
        for (float x : {0.0f, 3040.0f}) {
            SCOPED_TRACE(x);
            build(st.factory);
            // The backdrops are made transparent, 640 x 288, so their draws are recorded without
            // covering the sky checked below.
            for (int id : {BMP_BG_CLOUDS, BMP_BG_HILLS, BMP_BG_BUSHES})
                solid_bitmap(id, 640, 288, al_map_rgba(0, 0, 0, 0));
            view_at(t, x);
            al_set_target_bitmap(render->screen);
            draw_recorder rec;
            st.draw(t, render);
            const auto clouds = rec.of(render->bitmaps[BMP_BG_CLOUDS]);
            const auto hills = rec.of(render->bitmaps[BMP_BG_HILLS]);
            const auto bushes = rec.of(render->bitmaps[BMP_BG_BUSHES]);
            ASSERT_EQ(clouds.size(), 1u);
            ASSERT_EQ(hills.size(), 1u);
            ASSERT_EQ(bushes.size(), 1u);
            EXPECT_FLOAT_EQ(clouds[0].x, 0.0f);
            // The hills move at 0.005 of the view and the bushes at 0.01, while the clouds stay
            // put. At a view of 3040 that gives -15.2 for the hills and -30.4 for the bushes.
            EXPECT_FLOAT_EQ(hills[0].x, x == 0.0f ? 0.0f : static_cast<float>(0.005 * -3040.0));
            EXPECT_FLOAT_EQ(hills[0].y, 10.0f);
            EXPECT_FLOAT_EQ(bushes[0].x, x == 0.0f ? 0.0f : static_cast<float>(0.01 * -3040.0));
            EXPECT_FLOAT_EQ(bushes[0].y, 164.0f);
            EXPECT_EQ(px(render->screen, 240, 2, 2), 255) << "the sky";
        }
}

TEST_F(UnusedStageTest, ATheShellWalkersComeOutOfTheirPocketAsTheViewReachesThem) {
    build(stage_unused_a_new);
    EXPECT_EQ(t->shell_walkers.count, 0);
    EXPECT_EQ(t->view_triggers.count, 10);
    const struct {
        float edge;
        int walkers;
    } steps[] = {{1064.0f, 0}, {1064.5f, 1}, {1080.0f, 1}, {1081.0f, 3}, {1145.0f, 10}};
    for (const auto &st : steps) {
        triggers_fire(t, &t->view_triggers, st.edge);
        EXPECT_EQ(t->shell_walkers.count, st.walkers) << st.edge;
    }
    // A has a single coin, at (1040, 128).
    expect_coin_numbering(stage_unused_a_new, 0, 0, {{1040, 128, false}}, 0);
    EXPECT_TRUE(t->goal.enabled);
    EXPECT_FLOAT_EQ(t->goal.x, 1168.0f);
}

TEST_F(UnusedStageTest, BWithoutAPlayerPlaysOneCueAndStaysStillWhateverIsHeld) {
    build(stage_unused_b_new);
    // The sound queue is emptied so that only this tick's cues are counted.
    t->sounds.count = 0;
    stage_unused_b_tick(t); // the tick before the fade-in
    ASSERT_EQ(t->sounds.count, 1);
    EXPECT_EQ(t->sounds.ids[0], SND_BALLOON);
    t->sounds.count = 0;
    // The cue plays on one tick only, and a second tick adds nothing.
    stage_unused_b_tick(t);
    EXPECT_EQ(t->sounds.count, 0);
    in.hold(ACTION_RIGHT);
    in.hold(ACTION_JUMP);
    for (int f = 0; f < 120; f++)
        frame(t, render);
    EXPECT_EQ(t->phase, PHASE_MAIN) << "no death, no clear";
    EXPECT_FLOAT_EQ(t->player.box.x, 0.0f);
    EXPECT_FLOAT_EQ(t->camera.view[0].x, 0.0f);
    EXPECT_FLOAT_EQ(t->camera.view[0].y, 0.0f);
    EXPECT_FALSE(t->goal.enabled);
}

TEST_F(UnusedStageTest, CFillsTheLauncherPoolAndPlacesItsBombsCoinsAndQueues) {
    build(stage_unused_c_new);
    // 76 launchers are placed but the pool keeps 64.
    EXPECT_EQ(t->launchers.count, 64) << "12 of 76 refused";
    for (int i = 0; i < t->launchers.count; i++) {
        const box &b = t->launchers.box[i];
        // 85 * 16 = 1360 is column 85's left edge, and a bottom of 208 = 13 * 16 marks a launcher
        // in row 12, which covers 192 to 208.
        EXPECT_FALSE(b.y2 == 208.0f && b.x >= 85 * 16) << "row 12 right of column 84 is missing";
    }
    ASSERT_EQ(t->walking_bombs.count, 200);
    // The first and last of the 200 bombs, at x 2816 and 2944, frame the block they fill.
    EXPECT_FLOAT_EQ(t->walking_bombs.box[0].x, 2816.0f);
    EXPECT_FLOAT_EQ(t->walking_bombs.box[0].y, 0.0f);
    EXPECT_FLOAT_EQ(t->walking_bombs.box[199].x, 2944.0f);
    EXPECT_FLOAT_EQ(t->walking_bombs.box[199].y, 192.0f);
    ASSERT_EQ(t->coins.count, 20);
    for (int n = 0; n < 20; n++)
        EXPECT_EQ(t->coins.coin_number[n], n);
    EXPECT_EQ(t->view_triggers.count, 32);
    EXPECT_EQ(t->player_triggers.count, 17);
    EXPECT_EQ(t->fallers.count, 0);
    frame(t, render);
    // The faller is not created by setup but on the first frame of play.
    EXPECT_EQ(t->fallers.count, 1) << "released as play starts";
}

TEST_F(UnusedStageTest, CFadesInOverAHundredAndOneDrawsWithThePlayerAbove) {
    build(stage_unused_c_new);
    solid_bitmap(BMP_BG_CASTLE, 640, 288, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    // Each draw steps the fade's alpha down by 0.01 before the veil is drawn: one draw leaves
    // 0.99, so a white backdrop reads about 255 * 0.01, near 2.
    EXPECT_FLOAT_EQ(stage_unused_c_fade.alpha, 1.0f);
    stage_unused_c_draw(t, render);
    EXPECT_NEAR(stage_unused_c_fade.alpha, 0.99f, 1e-6f);
    EXPECT_LE(px(render->screen, 100, 40, 0), 4) << "black all but a hundredth";
    for (int d = 2; d <= 100; d++)
        stage_unused_c_draw(t, render);
    // After 100 steps float rounding leaves a tiny positive alpha instead of exactly 0, so the
    // 101st step goes below zero.
    EXPECT_NEAR(stage_unused_c_fade.alpha, 6.7e-7f, 1e-7f);
    stage_unused_c_draw(t, render);
    EXPECT_NEAR(stage_unused_c_fade.alpha, -0.01f, 1e-6f) << "stored as stepped, drawn as 0";
    EXPECT_GE(px(render->screen, 100, 40, 0), 254);
    const float after = stage_unused_c_fade.alpha;
    stage_unused_c_draw(t, render);
    // Once alpha is below zero, a draw neither steps it nor darkens the screen.
    EXPECT_EQ(stage_unused_c_fade.alpha, after) << "the 102nd draws no veil";
    EXPECT_GE(px(render->screen, 100, 40, 0), 254);

    // Every setup starts it again; the pause paints slot 0 and steps it on.
    build(stage_unused_c_new);
    // A fresh build resets the fade to 1.
    EXPECT_FLOAT_EQ(stage_unused_c_fade.alpha, 1.0f);
    pause_open(t);
    pause_draw(t, render);
    // The pause's draw steps the same fade as the stage's own draw.
    EXPECT_NEAR(stage_unused_c_fade.alpha, 0.99f, 1e-6f);
    pause_reset();
}

TEST_F(UnusedStageTest, DHasNoGoalAndItsChaserBlockOverfillsThePool) {
    build(stage_unused_d_new);
    EXPECT_FALSE(t->goal.enabled);
    // D starts the player at x 1136.
    EXPECT_FLOAT_EQ(t->player.box.x, 1136.0f);
    EXPECT_EQ(t->view_triggers.count, 55);
    EXPECT_EQ(t->walking_bombs.count, 5);
    EXPECT_EQ(t->pipe_plants.count, 1);
    const struct {
        float edge;
        int chasers;
    } columns[] = {{2537.0f, 3}, {2553.0f, 16}, {2569.0f, 29}, {2585.0f, 32}, {2601.0f, 32}};
    for (const auto &c : columns) {
        triggers_fire(t, &t->view_triggers, c.edge);
        EXPECT_EQ(t->chasers.count, c.chasers) << c.edge;
    }
    // 52 of the 55 view triggers are gone, including those whose chasers did not fit.
    EXPECT_EQ(t->view_triggers.count, 3) << "the full pool's entries went all the same";
    EXPECT_EQ(t->fast_runners.count, 4);
    EXPECT_EQ(t->volley_throwers.count, 2);
    EXPECT_EQ(t->shell_walkers.count, 1);
}
